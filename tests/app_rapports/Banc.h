#pragma once
// A stand-in for the main window's controls, the fakes and a program with the
// teacher's reports registered, in a fresh data folder.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <ostream>

#include "DebutFactice.h"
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
    début.remplir(programme.début);
    enregistrerRapports(programme);
  }
  void TearDown() override {
    programme.fermerTout();
    DossierTest::TearDown();
  }

  // A class and a pupil chosen, the password typed: every menu and button on.
  void choisir(const QString& classe, const QString& élève) {
    début.lblClasse.setText(classe);
    début.lblNomElève.setText(élève);
    début.mnuLectRésultElève.setEnabled(true);
    for (QAction& a : début.menus) a.setEnabled(true);
    for (QPushButton& b : début.cmd) b.setEnabled(true);
  }

  bool boutonsTemps() const {
    int actifs = 0;
    for (const QPushButton& b : début.cmd) actifs += b.isEnabled();
    EXPECT_TRUE(actifs == 0 || actifs == 11) << actifs << " boutons actifs";
    return actifs == 11;
  }
  // Enabled states of mnuLectRésultElève and the seven teacher menus, in order.
  QList<bool> menus() const {
    QList<bool> états{début.mnuLectRésultElève.isEnabled()};
    for (const QAction& a : début.menus) états.append(a.isEnabled());
    return états;
  }
  static QList<bool> tousÉteints() { return QList<bool>(8, false); }

  Fakes f;
  DébutFactice début;
  Programme programme{f.services};
};
