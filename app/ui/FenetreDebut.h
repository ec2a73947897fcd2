#pragma once
// frmDébut, the start-up window and the program's only permanent window: the
// 11 tense buttons, the current class and pupil, the sound switch and the menu
// bar from which every command of the pupil records starts. It shows the
// program's state (ÉtatProgramme) and follows its changes. Closing it ends
// the program and closes every other window.
#include <QMainWindow>
#include <array>

#include "Legende.h"
#include "Programme.h"

class QAction;
class QLabel;
class QPushButton;

class FenêtreDébut : public QMainWindow {
 public:
  explicit FenêtreDébut(Programme& programme);
  ~FenêtreDébut() override;

  Légende* lblTitre = nullptr;
  Légende* lblNomElève = nullptr;
  Légende* lblClasse = nullptr;
  std::array<QPushButton*, 11> cmd{};
  std::array<QLabel*, 11> lblTemps{};
  QPushButton* cmdQuitter = nullptr;

  // The menus by their names (objectName).
  QAction* menu(const QString& nom) const;

  // The procedures of the window.
  void LireElèveDéfaut();
  void Conjuguer();

 protected:
  void closeEvent(QCloseEvent* événement) override;
  void showEvent(QShowEvent* événement) override;

 private:
  QAction* action(QMenu* menu, const QString& nom, const QString& texte);
  void créerMenus();
  void créerContrôles();
  void choisirClasse();
  void choisirElève();
  void mettreElèveDéfaut();
  void enleverElèveDéfaut();
  // The class, the pupil, the sound switch, the menus and buttons that are on
  // and whether a dialog holds the window, as the program's state has them.
  void montrerÉtat();

  Programme& programme_;
  // The menus of ÉtatProgramme::Menu, in its order.
  std::array<QAction*, ÉtatProgramme::kNbMenus> menusÉtat_{};
  QAction* mnuSons_ = nullptr;
  int suivi_ = -1;
  bool centrée_ = false;
};
