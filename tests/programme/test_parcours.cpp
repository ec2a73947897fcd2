// The whole program with its real windows (only the platform services are
// scripted): a pupil's road from the main window to the results viewer, and
// the design of every window, none of whose controls may stand outside it.
#include <QAction>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "DossierTest.h"
#include "Faux.h"
#include "FenetreConjug.h"
#include "FenetreDebut.h"
#include "FenetreExercice.h"
#include "FenetresApp.h"
#include "ComboSimple.h"
#include "FenetreMotDePasse.h"
#include "FenetresChoix.h"
#include "FenetresConjugaison.h"
#include "FenetresExercices.h"
#include "FichierTexte.h"
#include "Notation.h"
#include "PagesTemps.h"
#include "Programme.h"
#include "RapportVisionneuses.h"

namespace {

class Parcours : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    enregistrerFenêtresApp(programme);
    enregistrerFenêtresExercices(programme);
    enregistrerFenêtresConjugaison(programme);
  }
  void TearDown() override {
    programme.fermerTout();
    programme.décharger(QStringLiteral("frmDébut"));
    QCoreApplication::processEvents();
    DossierTest::TearDown();
  }
  FenêtreDébut* début() {
    programme.montrer(QStringLiteral("frmDébut"));
    return programme.fenêtre<FenêtreDébut>(QStringLiteral("frmDébut"));
  }

  Fakes f;
  Programme programme{f.services};
};

// Every designed control of the window lies inside the area that holds it.
void contrôlesDedans(QWidget* fenêtre, const QString& nom) {
  QWidget* zone = fenêtre;
  if (auto* principale = qobject_cast<QMainWindow*>(fenêtre)) zone = principale->centralWidget();
  ASSERT_NE(zone, nullptr) << nom.toStdString();
  for (QWidget* w : zone->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisible()) continue;
    EXPECT_TRUE(zone->rect().contains(w->geometry()))
        << nom.toStdString() << ": " << w->objectName().toStdString() << " at " << w->geometry().x() << ","
        << w->geometry().y() << " " << w->geometry().width() << "x" << w->geometry().height() << " outside "
        << zone->width() << "x" << zone->height();
  }
}

}  // namespace

TEST_F(Parcours, AucunContrôleNeDépasseDeSaFenêtre) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {QStringLiteral("Zoé")});
  écrire("DEFAUT.txt", {"CM1", QStringLiteral("Zoé")});
  écrire("Infinitif.txt", {"aimer"});
  début();
  const QStringList fenêtres = {"frmDébut", "frmApropos", "frmMotDePasse", "frmEntréeChoixClasse",
                                "frmPrésent", "frmFutur", "frmImparfait", "frmPasSim",
                                "frmPasCom", "frmFutAnt", "frmPluPar", "frmPasAnt",
                                "frmPrésCond", "frmPrésSub", "frmPrésImp", "frmConjug",
                                "frmLecRésElCh", "frmLectRésultElèves"};
  for (const QString& nom : fenêtres) {
    programme.montrer(nom);
    QWidget* w = programme.chargée(nom);
    ASSERT_NE(w, nullptr) << nom.toStdString();
    contrôlesDedans(w, nom);
    if (nom != "frmDébut") programme.décharger(nom);
  }
}

TEST_F(Parcours, DuChoixDeLÉlèveAuRésultatLu) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {QStringLiteral("Zoé")});
  écrire("DEFAUT.txt", {"CM1", QStringLiteral("Zoé")});
  FenêtreDébut* d = début();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->lblNomElève->text(), QStringLiteral("Zoé"));
  ASSERT_TRUE(d->cmd[0]->isEnabled());

  // Tense page 1, its first exercise.
  QTest::mouseClick(d->cmd[0], Qt::LeftButton);
  auto* page = programme.fenêtre<PageTemps>(QStringLiteral("frmPrésent"));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->isVisible());
  EXPECT_EQ(page->lblNomElève->text(), QStringLiteral("Zoé"));
  EXPECT_EQ(page->lblClasse->text(), QStringLiteral("CM1"));
  QTest::mouseClick(page->cmd[0], Qt::LeftButton);
  EXPECT_EQ(fichier::lireLignes("FichExercice.txt")->size(), 78);
  EXPECT_EQ(fichier::lirePremièreLigne("FichExercice.txt"), QStringLiteral("1.1"));

  auto* ex = programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
  ASSERT_NE(ex, nullptr);
  ASSERT_TRUE(ex->isVisible());
  EXPECT_EQ(ex->lblTypeVerbe->text(), QStringLiteral("Verbes du premier groupe"));
  EXPECT_EQ(ex->lblTemps->text(), QStringLiteral("Présent de l'indicatif"));
  EXPECT_EQ(ex->lblNomElève->text(), QStringLiteral("Zoé"));

  // The first sentence wrong, then the help: the table opens on its infinitive.
  ex->txtVerbe2->setText(QStringLiteral("tombe"));
  QTest::keyClick(ex->txtVerbe2, Qt::Key_Return);
  ASSERT_TRUE(ex->cmdAide->isVisible());
  QTest::mouseClick(ex->cmdAide, Qt::LeftButton);
  QCoreApplication::processEvents();
  const QString infinitif = ex->séance().phrase().InfinitifPhrase;
  EXPECT_EQ(fichier::lirePremièreLigne("Infinitif.txt"), infinitif);
  auto* conjug = programme.fenêtre<FenêtreConjug>(QStringLiteral("frmConjug"));
  ASSERT_NE(conjug, nullptr);
  EXPECT_TRUE(conjug->isVisible());
  EXPECT_EQ(conjug->lblInfinitif->text(), infinitif);

  for (int i = 0; i < 10; ++i) {
    ex->txtVerbe2->setText(ex->séance().phrase().Réponse);
    QTest::keyClick(ex->txtVerbe2, Qt::Key_Return);
  }
  // Nine right at the first try, one after the help: 9 x 10 + 6.
  const QByteArray ligne = "   1.1" + QByteArray(13, ' ') + " 9" + QByteArray(13, ' ') + " 1" + QByteArray(14, ' ') +
                           " 96" + QByteArray(14, ' ') + "21/12/2026\r\n\r\n";
  EXPECT_EQ(octets(QStringLiteral("Zoé.txt")), ligne);
  EXPECT_TRUE(d->menu(QStringLiteral("mnuLectRésultElève"))->isEnabled());

  // The pupil reads the result without a password.
  d->menu(QStringLiteral("mnuLectRésultElève"))->trigger();
  auto* lecture = programme.fenêtre<frmLecRésElCh>(QStringLiteral("frmLecRésElCh"));
  ASSERT_NE(lecture, nullptr);
  EXPECT_TRUE(lecture->isVisible());
  EXPECT_TRUE(lecture->txtRésultats->toPlainText().contains(QString::fromLatin1(ligne.left(77))));
  EXPECT_FALSE(d->isEnabled());
  QTest::mouseClick(lecture->cmdFermer, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(d->isEnabled());
}

// Types the text where the keyboard focus is, one key a character.
void taper(const QString& texte) {
  // Below U+0100 a key's code is its capital letter.
  for (QChar c : texte)
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()), QString(c),
                        Qt::NoModifier);
}

// True once the window is the active one (a window standing over an active
// one counts as active for Qt's own wait).
bool actif(QWidget* fenêtre) {
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == fenêtre; });
}

// "Autre élève", the new pupil chosen: the keyboard is in the answer box, and
// Enter checks what the new pupil typed (it closed the window before).
TEST_F(Parcours, AprèsAutreÉlèveLeClavierVaÀLaRéponse) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {QStringLiteral("Léo"), QStringLiteral("Zoé")});
  écrire("DEFAUT.txt", {"CM1", QStringLiteral("Zoé")});
  FenêtreDébut* d = début();
  ASSERT_NE(d, nullptr);
  QTest::mouseClick(d->cmd[0], Qt::LeftButton);
  auto* page = programme.fenêtre<PageTemps>(QStringLiteral("frmPrésent"));
  QTest::mouseClick(page->cmd[0], Qt::LeftButton);
  auto* ex = programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
  ASSERT_NE(ex, nullptr);
  ASSERT_TRUE(actif(ex));
  for (int i = 0; i < 10; ++i) {
    ex->txtVerbe2->setText(ex->séance().phrase().Réponse);
    QTest::keyClick(ex->txtVerbe2, Qt::Key_Return);
  }
  ASSERT_TRUE(ex->cmdNE->isVisible());

  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Esc");
    QTest::mouseClick(ex->cmdNE, Qt::LeftButton);
    auto* choix = programme.fenêtre<FenêtreChoixElève>(QStringLiteral("frmEntréeChoixElève"));
    ASSERT_TRUE(choix->isVisible());
    ASSERT_TRUE(actif(choix));
    taper(QStringLiteral("Léo"));
    if (ok)
      QTest::mouseClick(choix->cmdOK, Qt::LeftButton);
    else
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_FALSE(choix->isVisible());
    EXPECT_EQ(ex->lblNomElève->text(), QStringLiteral("Léo"));
    ASSERT_TRUE(actif(ex));
    EXPECT_EQ(QApplication::focusWidget(), ex->txtVerbe2);

    taper(ex->séance().phrase().Réponse);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(ex->isVisible());
    EXPECT_EQ(ex->séance().numQuestion(), 2);
    EXPECT_EQ(ex->lblRépJ->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), ex->txtVerbe2);
    for (int i = 1; i < 10; ++i) {
      ex->txtVerbe2->setText(ex->séance().phrase().Réponse);
      QTest::keyClick(ex->txtVerbe2, Qt::Key_Return);
    }
    ASSERT_TRUE(ex->cmdNE->isVisible());
  }
}

// The dialogs stand over the window that opens them, so that the task bar
// shows only the program's own windows.
TEST_F(Parcours, LesDialoguesSeTiennentAuDessusDeLeurOuvreur) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {QStringLiteral("Zoé")});
  écrire("DEFAUT.txt", {"CM1", QStringLiteral("Zoé")});
  FenêtreDébut* d = début();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(actif(d));
  for (const char* nom : {"frmApropos", "frmMotDePasse", "frmEntréeChoixClasse", "frmEntréeChoixElève",
                          "frmLecRésElCh", "frmLectRésultElèves"}) {
    SCOPED_TRACE(nom);
    programme.montrer(QString::fromUtf8(nom));
    QWidget* w = programme.chargée(QString::fromUtf8(nom));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), d->windowHandle());
    programme.décharger(QString::fromUtf8(nom));
    QCoreApplication::processEvents();
  }
  // The pupil dialog that "Autre élève" opens stands over the exercise window.
  QTest::mouseClick(d->cmd[0], Qt::LeftButton);
  QTest::mouseClick(programme.fenêtre<PageTemps>(QStringLiteral("frmPrésent"))->cmd[0], Qt::LeftButton);
  auto* ex = programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
  ASSERT_TRUE(actif(ex));
  for (int i = 0; i < 10; ++i) {
    ex->txtVerbe2->setText(ex->séance().phrase().Réponse);
    QTest::keyClick(ex->txtVerbe2, Qt::Key_Return);
  }
  QTest::mouseClick(ex->cmdNE, Qt::LeftButton);
  QWidget* choix = programme.chargée(QStringLiteral("frmEntréeChoixElève"));
  ASSERT_NE(choix, nullptr);
  EXPECT_EQ(choix->windowHandle()->transientParent(), ex->windowHandle());
}

// A window's colour paints the window and its labels, not its text boxes,
// lists or buttons: those keep white fields with black text and the system's
// button face.
TEST_F(Parcours, LaCouleurDUneFenêtreNeTeintNiSesChampsNiSesBoutons) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {QStringLiteral("Zoé")});
  écrire("DEFAUT.txt", {"CM1", QStringLiteral("Zoé")});
  FenêtreDébut* d = début();
  ASSERT_NE(d, nullptr);
  const QPalette système = QApplication::palette();
  const auto champBlanc = [&](QWidget* w, const char* quoi) {
    EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::white)) << quoi;
    EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::black)) << quoi;
  };
  const auto boutonSystème = [&](QPushButton* b, const char* quoi) {
    EXPECT_EQ(b->palette().color(QPalette::Button), système.color(QPalette::Button)) << quoi;
  };
  boutonSystème(d->cmd[0], "tense button");

  QTest::mouseClick(d->cmd[0], Qt::LeftButton);
  QTest::mouseClick(programme.fenêtre<PageTemps>(QStringLiteral("frmPrésent"))->cmd[0], Qt::LeftButton);
  auto* ex = programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
  champBlanc(ex->txtVerbe2, "txtVerbe2");
  boutonSystème(ex->cmdValider, "cmdValider");
  // A label with no colour of its own takes the window's.
  EXPECT_EQ(ex->lblConsigne->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));

  for (const char* nom : {"frmEntréeChoixClasse", "frmEntréeChoixElève"}) {
    programme.montrer(QString::fromUtf8(nom));
    auto* choix = programme.fenêtre<DialogueChoix>(QString::fromUtf8(nom));
    ASSERT_NE(choix, nullptr) << nom;
    EXPECT_NE(choix->palette().color(QPalette::Window), QColor(Qt::white)) << nom;
    champBlanc(choix->Combo1->edit(), nom);
    champBlanc(choix->Combo1->liste(), nom);
    boutonSystème(choix->cmdOK, nom);
    programme.décharger(QString::fromUtf8(nom));
  }
  programme.montrer(QStringLiteral("frmMotDePasse"));
  auto* mdp = programme.fenêtre<FenêtreMotDePasse>(QStringLiteral("frmMotDePasse"));
  ASSERT_NE(mdp, nullptr);
  champBlanc(mdp->txtMotDePasse, "txtMotDePasse");
  boutonSystème(mdp->cmdOK, "cmdOK");
  boutonSystème(mdp->cmdAnnuler, "cmdAnnuler");
}
