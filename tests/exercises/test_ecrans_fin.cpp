// The two end screens: when they come and go, the Bravo animation, their
// sounds.
#include <QImage>
#include <QScreen>
#include <QTest>

#include "Apparence.h"
#include "Banc.h"
#include "EcransFin.h"
#include "FenetreExercice.h"

using apparence::couleur;
using apparence::pixels;

namespace {

class ÉcransFin : public Banc {
 protected:
  // A finished run of the given score (100, or 88 with one question wrong
  // three times and one right at the second try).
  FenêtreExercice* finir(bool bravo) {
    // A window already loaded is kept with its current run, so a second call in one test needs a
    // click on cmdNE first; otherwise it would answer a run that is already finished.
    if (!programme.chargée(QStringLiteral("frmExercice"))) {
      EXPECT_TRUE(exercice::écrireFichExercice(exerciceNuméroté()));
      programme.montrer(QStringLiteral("frmExercice"), exercice::versLignes(exerciceNuméroté()));
    }
    auto* w = programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
    for (int q = 1; q <= 10; ++q) {
      // The answer is built from the item number on screen ("modèle 4" gives "réponse 4"), so it
      // must be read before the answer that moves to the next question.
      const QString juste = QStringLiteral("réponse %1").arg(w->lblVerbe1->text().section(u' ', 1));
      if (!bravo && q == 1) {
        for (int i = 0; i < 3; ++i) répondre(w, QStringLiteral("faux"));
        continue;
      }
      if (!bravo && q == 2) répondre(w, QStringLiteral("faux"));
      répondre(w, juste);
    }
    // Question 1 earns nothing after three wrong answers and question 2 earns 8 at the second try,
    // so the lower score is 0 + 8 + 8 × 10 = 88.
    EXPECT_EQ(w->séance().score(), bravo ? 100 : 88);
    return w;
  }
  static void répondre(FenêtreExercice* w, const QString& texte) {
    w->txtVerbe2->setText(texte);
    QTest::mouseClick(w->cmdValider, Qt::LeftButton);
  }
  QWidget* bravo() { return programme.chargée(QStringLiteral("frmBravo")); }
  QWidget* fin() { return programme.chargée(QStringLiteral("frmFin")); }
};

TEST_F(ÉcransFin, BravoDeLaPremièreÀLaQuatrièmeSecondeAvecSesCadresPuisSesMots) {
  FenêtreExercice* w = finir(true);
  EXPECT_EQ(bravo(), nullptr);
  // top() plays one tick of the timer by hand, so the test counts seconds without waiting for
  // them.
  w->Timer2.top();
  auto* b = dynamic_cast<FenêtreBravo*>(bravo());
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->isVisible());
  EXPECT_TRUE(b->Timer1.active());
  EXPECT_EQ(b->Timer1.intervalle(), 200);
  // Seven flags, the six frames in order and then the words, so that one list comparison checks
  // both what shows and what is still hidden.
  auto visibles = [b] {
    QList<bool> v;
    for (Cadre* c : b->Ligne) v.append(c->isVisible());
    v.append(b->Label1->isVisible());
    return v;
  };
  EXPECT_EQ(visibles(), QList<bool>(7, false));
  // Tick t reveals frame t and leaves the earlier ones up: after tick 2 the list is two true and
  // five false. After tick 6 the words alone are hidden.
  for (int t = 1; t <= 6; ++t) {
    b->Timer1.top();
    EXPECT_EQ(visibles(), QList<bool>(t, true) + QList<bool>(7 - t, false)) << t;
  }
  b->Timer1.top();
  EXPECT_EQ(visibles(), QList<bool>(7, true));
  EXPECT_FALSE(b->Timer1.active());
  // Ticks 2 and 3 must find the same window still up. The fourth unloads it and stops the timer,
  // after which b no longer points to a loaded screen.
  w->Timer2.top();
  w->Timer2.top();
  EXPECT_EQ(bravo(), b);
  EXPECT_TRUE(b->isVisible());
  EXPECT_TRUE(w->Timer2.active());
  w->Timer2.top();
  EXPECT_EQ(bravo(), nullptr);
  EXPECT_FALSE(w->Timer2.active());
  EXPECT_EQ(w->topsBravo(), 4);
  EXPECT_EQ(fin(), nullptr);
}

// Once the words are up, the innermost frame still shows whole around them:
// every pixel of its four sides is black.
TEST_F(ÉcransFin, BravoLaisseVoirLeCadreIntérieurEntier) {
  // This window is built directly and never shown. That is why its label is asked isVisibleTo its
  // parent, since isVisible would be false here, and why the picture comes from grab(), which
  // renders a hidden widget too.
  FenêtreBravo b(programme);
  for (int t = 1; t <= 7; ++t) b.Timer1.top();
  ASSERT_TRUE(b.Label1->isVisibleTo(&b));
  const QImage image = b.grab().toImage();
  // The words' box overlaps this frame: in the design's numbers it runs down from 1200 to 2805,
  // the frame from 1200 to 2775. A label painting its whole background would wipe out parts of the
  // top and bottom sides.
  const QRect cadre = b.Ligne[5]->geometry();
  const int bord = b.Ligne[5]->largeurBord();
  int manquants = 0;
  for (int x = cadre.left(); x <= cadre.right(); ++x)
    for (int e = 0; e < bord; ++e)
      for (int y : {cadre.top() + e, cadre.bottom() - e}) manquants += image.pixelColor(x, y) != QColor(Qt::black);
  for (int y = cadre.top(); y <= cadre.bottom(); ++y)
    for (int e = 0; e < bord; ++e)
      for (int x : {cadre.left() + e, cadre.right() - e}) manquants += image.pixelColor(x, y) != QColor(Qt::black);
  EXPECT_EQ(manquants, 0);
  // The words stand inside it, red on the screen's white.
  const QRect mots = b.Label1->geometry();
  EXPECT_EQ(image.pixelColor(mots.left() + 2, mots.center().y()), QColor(Qt::white));
  int rouges = 0;
  // Smoothed letter edges are not the exact red, so the test asks for some pure red pixels on the
  // middle row and not for a given number.
  for (int x = mots.left(); x <= mots.right(); ++x) rouges += image.pixelColor(x, mots.center().y()) == couleur(0x0000FF);
  EXPECT_GT(rouges, 0);
}

// Both screens come up in the middle of the screen, out of the task bar.
TEST_F(ÉcransFin, AuMilieuDeLÉcranEtHorsDeLaBarreDesTâches) {
  FenêtreExercice* w = finir(true);
  w->Timer2.top();
  QTest::mouseClick(w->cmdNE, Qt::LeftButton);
  finir(false);
  w->Timer3.top();
  // The Bravo screen had one tick and stays up through the second run, so both screens are loaded
  // here at once.
  for (QWidget* écran : {bravo(), fin()}) {
    ASSERT_NE(écran, nullptr);
    SCOPED_TRACE(écran->objectName().toStdString());
    EXPECT_EQ(écran->windowType(), Qt::Tool);
    const QPoint milieu = écran->screen()->availableGeometry().center();
    // Halving an odd width or height can shift a centre by one pixel, hence the tolerance.
    EXPECT_LE((écran->frameGeometry().center() - milieu).manhattanLength(), 1);
  }
}

TEST_F(ÉcransFin, FinDeLaPremièreÀLaTroisièmeSeconde) {
  FenêtreExercice* w = finir(false);
  EXPECT_FALSE(w->Timer2.active());
  w->Timer3.top();
  QWidget* écran = fin();
  ASSERT_NE(écran, nullptr);
  EXPECT_TRUE(écran->isVisible());
  w->Timer3.top();
  EXPECT_EQ(fin(), écran);
  w->Timer3.top();
  EXPECT_EQ(fin(), nullptr);
  EXPECT_FALSE(w->Timer3.active());
  EXPECT_EQ(bravo(), nullptr);
}

// Two of the three ticks of the Fin screen have passed when the second run ends. Its end sets the
// count back to 0, so the same screen lasts two more ticks and goes at the third; without that,
// the next tick would close it.
TEST_F(ÉcransFin, UneSérieQuiFinitPendantLÉcranRelanceSonCompte) {
  FenêtreExercice* w = finir(false);
  w->Timer3.top();
  w->Timer3.top();
  QWidget* écran = fin();
  QTest::mouseClick(w->cmdNE, Qt::LeftButton);
  EXPECT_TRUE(w->Timer3.active());  // a new run leaves the timers as they are
  finir(false);
  EXPECT_EQ(w->topsFin(), 0);
  w->Timer3.top();
  w->Timer3.top();
  EXPECT_EQ(fin(), écran);
  w->Timer3.top();
  EXPECT_EQ(fin(), nullptr);
  // The second pupil earns the other screen.
  QTest::mouseClick(w->cmdNE, Qt::LeftButton);
  finir(true);
  EXPECT_TRUE(w->Timer2.active());
  EXPECT_FALSE(w->Timer3.active());
}

TEST_F(ÉcransFin, LesSonsDesÉcransSeulementQuandLeSonEstCoché) {
  FenêtreExercice* w = finir(true);
  w->Timer2.top();
  EXPECT_TRUE(f.sons.joués.isEmpty());
  // With the first tick above, these make four: the screen is unloaded and its timer stopped
  // before the run with sound begins.
  for (int i = 0; i < 3; ++i) w->Timer2.top();
  programme.état.définirSons(true);
  QTest::mouseClick(w->cmdNE, Qt::LeftButton);
  finir(true);
  w->Timer2.top();
  w->Timer2.top();  // a tick that finds the screen up plays nothing more
  EXPECT_EQ(f.sons.joués, QList<Son>(10, Son::Réponse) + QList<Son>{Son::Bravo});
  f.sons.joués.clear();
  QTest::mouseClick(w->cmdNE, Qt::LeftButton);
  finir(false);
  w->Timer3.top();
  // Nine answer sounds for ten questions: the one missed three times plays none, the one right at
  // the second try does.
  EXPECT_EQ(f.sons.joués, QList<Son>(9, Son::Réponse) + QList<Son>{Son::Fin});
}

TEST_F(ÉcransFin, DessinDesDeuxÉcrans) {
  FenêtreBravo b(programme);
  EXPECT_EQ(b.windowTitle(), QStringLiteral("Bravo !"));
  EXPECT_TRUE(b.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(b.size(), QSize(pixels(7545), pixels(4065)));
  EXPECT_EQ(b.palette().color(QPalette::Window), QColor(Qt::white));
  struct Trait {
    QRect place;
    int bord;
    QColor couleur;
  };
  // Going inward, each frame starts 240 further in and loses 480 in width and height (7455 to
  // 6975, 3975 to 3495), while its border thins by one, from 8 to 3.
  const QList<Trait> attendus{{apparence::rect(0, 0, 7455, 3975), 8, b.palette().color(QPalette::WindowText)},
                              {apparence::rect(240, 240, 6975, 3495), 7, couleur(0x0000FF)},
                              {apparence::rect(480, 480, 6495, 3015), 6, couleur(0x00C000)},
                              {apparence::rect(720, 720, 6015, 2535), 5, couleur(0xFF0000)},
                              {apparence::rect(960, 960, 5535, 2055), 4, couleur(0xFF00FF)},
                              {apparence::rect(1200, 1200, 5055, 1575), 3, couleur(0x000000)}};
  ASSERT_EQ(b.Ligne.size(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(b.Ligne[i]->geometry(), attendus[i].place) << i;
    EXPECT_EQ(b.Ligne[i]->largeurBord(), attendus[i].bord) << i;
    EXPECT_EQ(b.Ligne[i]->couleur(), attendus[i].couleur) << i;
  }
  EXPECT_EQ(b.Label1->text(), QStringLiteral("Bravo !"));
  EXPECT_EQ(b.Label1->font(), apparence::police(QStringLiteral("Times New Roman"), 72));
  EXPECT_EQ(b.Label1->palette().color(QPalette::WindowText), couleur(0x0000FF));
  EXPECT_EQ(b.Label1->geometry(), apparence::rect(1440, 1200, 4575, 1605));

  FenêtreFin fin(programme);
  EXPECT_EQ(fin.windowTitle(), QStringLiteral("Fin"));
  EXPECT_TRUE(fin.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(fin.size(), QSize(pixels(1830), pixels(1215)));
  EXPECT_EQ(fin.palette().color(QPalette::Window), couleur(0x00C000));
  EXPECT_EQ(fin.lblFin->text(), QStringLiteral("Fin"));
  EXPECT_EQ(fin.lblFin->font(), apparence::police(QStringLiteral("Times New Roman"), 48));
  EXPECT_EQ(fin.lblFin->palette().color(QPalette::WindowText), couleur(0x0000FF));
  EXPECT_EQ(fin.lblFin->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(fin.lblFin->geometry(), apparence::rect(68, 60, 1695, 1095));
}

}  // namespace
