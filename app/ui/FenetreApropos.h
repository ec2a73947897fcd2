#pragma once
// frmApropos, the About box. Enter and Esc both press OK.
#include "Dialogue.h"

class QLabel;
class QPushButton;

class FenêtreApropos : public Dialogue {
 public:
  explicit FenêtreApropos(Programme& programme);

  QLabel* Label1 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QPushButton* cmdOK = nullptr;

 protected:
  void reject() override;
};
