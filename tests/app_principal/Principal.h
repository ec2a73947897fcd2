#pragma once
// The program with its main window on the scripted fakes, in a fresh data
// folder; the pages and the conjugation table are stand-ins that record what
// the main window asks of them.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <memory>
#include <ostream>

#include "DossierTest.h"
#include "Faux.h"
#include "FenetreDebut.h"
#include "Programme.h"

// The verb lists of the look-up tests, in the current folder: "clore" and
// "éclore" excluded, lists for a, c, l, s and é ("clore" is in the c list too).
void écrireListesDeVerbes();
void PrintTo(const MessageVu& vu, std::ostream* os);

// A window of another subsystem: counts how often it was started and keeps
// the pupil written into it.
class FenêtreTémoin : public QWidget, public Redémarrable, public ReçoitElève {
 public:
  void démarrer() override { ++démarrages; }
  void recevoirElève(const QString& nom) override { élève = nom; }
  int démarrages = 0;
  QString élève;
};

class Principal : public DossierTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A default pupil that a start restores: "DEFAUT.txt" with the class on the
  // class list and the pupil, when there is one, on the class's list.
  static void élèveParDéfaut(const QString& classe, const QString& élève);
  // Loads and shows the main window (its load reads "DEFAUT.txt").
  FenêtreDébut* démarrer();
  QAction* menu(const QString& nom) const { return début_->menu(nom); }
  // The enabled states of the eight result and default-pupil menus, in the
  // order of the menu bar, as a string of 0 and 1.
  QString étatMenus() const;
  // 1 when all 11 tense buttons are enabled, 0 when all are disabled, "?" for a mix.
  QString étatBoutons() const;
  FenêtreTémoin* témoin(const QString& nom) { return dynamic_cast<FenêtreTémoin*>(p_->chargée(nom)); }
  QStringList commandesExécutées;

  Fakes f_;
  std::unique_ptr<Programme> p_;
  FenêtreDébut* début_ = nullptr;
};
