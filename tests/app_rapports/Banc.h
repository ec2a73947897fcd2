#pragma once
// The fakes and a program with the teacher's reports registered, in a fresh
// data folder.
#include <memory>
#include <ostream>

#include "DossierTest.h"
#include "Faux.h"
#include "Programme.h"
#include "Rapports.h"

// Readable QString values in test failures.

// A results line as the exercise window records it.
inline QString ligneRésultat(const QString& niveau, int répJ, int aides, int score, const QString& date) {
  const int blancs = niveau.size() == 3 ? 13 : niveau.size() == 4 ? 12
                                                                  : 11;
  return QStringLiteral("   ") + niveau + QString(blancs, QLatin1Char(' ')) +
         QString::number(répJ).rightJustified(2) + QString(13, QLatin1Char(' ')) +
         QString::number(aides).rightJustified(2) + QString(14, QLatin1Char(' ')) +
         QString::number(score).rightJustified(3) + QString(14, QLatin1Char(' ')) + date;
}

class BancRapports : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    enregistrerRapports(programme);
  }
  void TearDown() override {
    programme.fermerTout();
    DossierTest::TearDown();
  }

  // A class and a pupil chosen, the password typed: every menu and button on.
  void choisir(const QString& classe, const QString& élève) {
    programme.état.définirClasse(classe);
    programme.état.définirNomElève(élève);
    for (int i = 0; i < ÉtatProgramme::kNbMenus; ++i) programme.état.activerMenu(ÉtatProgramme::Menu(i), true);
    programme.état.activerBoutonsTemps(true);
  }

  // Whether the main window is enabled (no dialog holds it).
  bool débutActif() const { return !programme.état.débutVerrouillé(); }
  bool boutonsTemps() const { return programme.état.boutonsTemps(); }
  // Enabled states of mnuLectRésultElève and the seven teacher menus, in the
  // order of the menu bar.
  QList<bool> menus() const {
    QList<bool> états;
    for (int i = 0; i < ÉtatProgramme::kNbMenus; ++i) états.append(programme.état.menuActif(ÉtatProgramme::Menu(i)));
    return états;
  }
  static QList<bool> tousÉteints() { return QList<bool>(8, false); }

  Fakes f;
  Programme programme{f.services};
};
