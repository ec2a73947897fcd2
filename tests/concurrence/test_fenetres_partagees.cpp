// The whole program, with its real windows, on a data folder that another
// real program writes at the same time, as on a classroom's shared folder:
// each pupil gets the exercise clicked and the table asked for, and no window
// waits longer than fichier::kAttenteVerrou for a lock that a stopped program
// keeps.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ComboSimple.h"
#include "DossierTest.h"
#include "Ecrivain.h"
#include "Faux.h"
#include "FenetreConjug.h"
#include "FenetreDebut.h"
#include "FenetreExercice.h"
#include "FenetresApp.h"
#include "FenetresChoix.h"
#include "FenetresConjugaison.h"
#include "FenetresExercices.h"
#include "FichierTexte.h"
#include "PagesTemps.h"
#include "Programme.h"

namespace {

class FenêtresPartagées : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    écrire("CLASSES.txt", {"CM1"});
    écrire("ELEVESCM1.txt", {QStringLiteral("Zoé")});
    écrire("DEFAUT.txt", {"CM1", QStringLiteral("Zoé")});
    enregistrerFenêtresApp(programme);
    enregistrerFenêtresExercices(programme);
    enregistrerFenêtresConjugaison(programme);
    programme.montrer(QStringLiteral("frmDébut"));
    début = programme.fenêtre<FenêtreDébut>(QStringLiteral("frmDébut"));
    ASSERT_NE(début, nullptr);
    QTest::mouseClick(début->cmd[0], Qt::LeftButton);
    page = programme.fenêtre<PageTemps>(QStringLiteral("frmPrésent"));
    ASSERT_NE(page, nullptr);
  }
  void TearDown() override {
    programme.fermerTout();
    programme.décharger(QStringLiteral("frmDébut"));
    QCoreApplication::processEvents();
    DossierTest::TearDown();
  }
  // Clicks exercise n of the page; the exercise window it opens.
  FenêtreExercice* exercice(int n) {
    QTest::mouseClick(page->cmd[n - 1], Qt::LeftButton);
    return programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
  }
  // A wrong answer, then the help: the table it opens.
  FenêtreConjug* aide(FenêtreExercice* ex) {
    ex->txtVerbe2->setText(QStringLiteral("xxx"));
    QTest::keyClick(ex->txtVerbe2, Qt::Key_Return);
    QTest::mouseClick(ex->cmdAide, Qt::LeftButton);
    QCoreApplication::processEvents();
    return programme.fenêtre<FenêtreConjug>(QStringLiteral("frmConjug"));
  }
  static void finir(FenêtreExercice* ex) {
    while (ex->cmdValider->isEnabled()) {
      ex->txtVerbe2->setText(ex->séance().phrase().Réponse);
      QTest::keyClick(ex->txtVerbe2, Qt::Key_Return);
    }
  }

  Fakes f;
  Programme programme{f.services};
  FenêtreDébut* début = nullptr;
  PageTemps* page = nullptr;
};

}  // namespace

// Another program hands over exercise 3.1 and the verb "finir" without end:
// every click on exercise 1.1 opens 1.1, and every help shows the sentence's
// own verb.
TEST_F(FenêtresPartagées, ChaqueClicOuvreLExerciceCliquéQuoiQuÉcriveUnAutreProgramme) {
  Ecrivain autre({"remises", "3.1", "finir"});
  ASSERT_TRUE(autre.prêt());
  for (int clic = 0; clic < 24; ++clic) {
    SCOPED_TRACE(clic);
    FenêtreExercice* ex = exercice(1);
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->niveau(), QStringLiteral("1.1"));
    EXPECT_EQ(ex->lblTypeVerbe->text(), QStringLiteral("Verbes du premier groupe"));
    EXPECT_EQ(ex->lblTemps->text(), QStringLiteral("Présent de l'indicatif"));
    const QString infinitif = ex->séance().phrase().InfinitifPhrase;
    FenêtreConjug* table = aide(ex);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->lblInfinitif->text(), infinitif);
    EXPECT_EQ(table->état().Infinitif, infinitif);
  }
  EXPECT_EQ(f.messages.vus, QList<MessageVu>());
}

// Other programs stopped while they hold the locks of the two hand-off files
// (a laptop put to sleep, say): the exercise and the table open at once all
// the same.
TEST_F(FenêtresPartagées, UneRemiseTenueParUnProgrammeArrêtéNeRetardeRien) {
  écrire("FichExercice.txt", {"3.1"});
  écrire("Infinitif.txt", {"finir"});
  Ecrivain exercices({"verrou", "FichExercice.txt"});
  Ecrivain infinitifs({"verrou", "Infinitif.txt"});
  ASSERT_TRUE(exercices.prêt() && infinitifs.prêt());
  ASSERT_TRUE(exercices.arrêté() && infinitifs.arrêté());
  QElapsedTimer montre;
  montre.start();
  FenêtreExercice* ex = exercice(1);
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->niveau(), QStringLiteral("1.1"));
  const QString infinitif = ex->séance().phrase().InfinitifPhrase;
  FenêtreConjug* table = aide(ex);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->lblInfinitif->text(), infinitif);
  EXPECT_LT(montre.elapsed(), 1000);
  EXPECT_EQ(f.messages.vus, QList<MessageVu>());
}

// A stopped program holds the lock of the pupil's results file, then of the
// class's list: the result and the new pupil are each refused with their
// message once kAttenteVerrou has passed, nothing is changed, and the windows
// go on.
TEST_F(FenêtresPartagées, UnVerrouTenuParUnProgrammeArrêtéDonneSonMessageÀTemps) {
  const QByteArray ancien = cp1252({"   1.1", QString()});
  écrireOctets(QStringLiteral("Zoé.txt"), ancien);
  FenêtreExercice* ex = exercice(1);
  ASSERT_NE(ex, nullptr);
  for (int q = 1; q < 10; ++q) {
    ex->txtVerbe2->setText(ex->séance().phrase().Réponse);
    QTest::keyClick(ex->txtVerbe2, Qt::Key_Return);
  }
  {
    Ecrivain arrêté({"verrou", QStringLiteral("Zoé.txt")});
    ASSERT_TRUE(arrêté.prêt() && arrêté.arrêté());
    QElapsedTimer montre;
    montre.start();
    finir(ex);
    EXPECT_GE(montre.elapsed(), fichier::kAttenteVerrou.count() - 20);
    EXPECT_LT(montre.elapsed(), fichier::kAttenteVerrou.count() + 1500);
  }
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("Le résultat n'a pas pu être enregistré !"))});
  EXPECT_EQ(octets(QStringLiteral("Zoé.txt")), ancien);
  ASSERT_TRUE(ex->cmdNE->isVisible());

  // "Autre élève", a new pupil added and OK while the list is held.
  f.messages.vus.clear();
  QTest::mouseClick(ex->cmdNE, Qt::LeftButton);
  auto* choix = programme.fenêtre<FenêtreChoixElève>(QStringLiteral("frmEntréeChoixElève"));
  ASSERT_NE(choix, nullptr);
  ASSERT_TRUE(choix->isVisible());
  choix->Combo1->définirTexte(QStringLiteral("Tom"));
  QTest::mouseClick(choix->cmdAjouter, Qt::LeftButton);
  choix->Combo1->définirTexte(QStringLiteral("Tom"));
  {
    Ecrivain arrêté({"verrou", "ELEVESCM1.txt"});
    ASSERT_TRUE(arrêté.prêt() && arrêté.arrêté());
    QElapsedTimer montre;
    montre.start();
    QTest::mouseClick(choix->cmdOK, Qt::LeftButton);
    EXPECT_GE(montre.elapsed(), fichier::kAttenteVerrou.count() - 20);
    EXPECT_LT(montre.elapsed(), fichier::kAttenteVerrou.count() + 1500);
  }
  EXPECT_EQ(f.messages.vus,
            QList<MessageVu>{erreurVue(QStringLiteral("La liste des élèves n'a pas pu être enregistrée !"))});
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({QStringLiteral("Zoé")}));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({"CM1"}));
  // Tom, whom no list holds, is not the exercise's pupil: the dialog stays
  // and shows the list as it is.
  QCoreApplication::processEvents();
  EXPECT_TRUE(choix->isVisible());
  EXPECT_EQ(choix->Combo1->éléments(), QStringList{QStringLiteral("Zoé")});
  EXPECT_EQ(ex->lblNomElève->text(), QStringLiteral("Zoé"));
  // The windows go on: once the list is free, Tom is added and his run
  // recorded.
  f.messages.vus.clear();
  choix->Combo1->définirTexte(QStringLiteral("Tom"));
  QTest::mouseClick(choix->cmdAjouter, Qt::LeftButton);
  choix->Combo1->définirTexte(QStringLiteral("Tom"));
  QTest::mouseClick(choix->cmdOK, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(choix->isVisible());
  EXPECT_EQ(ex->lblNomElève->text(), QStringLiteral("Tom"));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Tom", QStringLiteral("Zoé")}));
  finir(ex);
  EXPECT_EQ(f.messages.vus, QList<MessageVu>());
  EXPECT_TRUE(existe(QStringLiteral("Tom.txt")));
}
