#pragma once
// frmMotDePasse: the teacher types the password; a right one enables the
// teacher menus for one operation. One try per opening.
#include "Dialogue.h"

class QLabel;
class QLineEdit;
class QPushButton;

class FenêtreMotDePasse : public Dialogue {
 public:
  // The settings file holding the password's hash.
  FenêtreMotDePasse(Programme& programme, QString fichierRéglages);

  QLabel* lblMotDePasse = nullptr;
  QLineEdit* txtMotDePasse = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdAnnuler = nullptr;

  // The text typed when OK was last pressed (emptied by Annuler).
  QString mdp() const { return MDP; }

 protected:
  void ouvrir() override;
  void reject() override;

 private:
  void ok();
  void annuler();
  QString fichierRéglages_;
  QString MDP;
};
