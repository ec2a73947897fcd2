// The two results viewers, driven offscreen.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "Apparence.h"
#include "Banc.h"
#include "RapportVisionneuses.h"

using apparence::couleur;
using apparence::police;

namespace {

// Gathers what a label shows so one EXPECT_EQ can check text, font and colour together. The
// defaulted operator== compares the three members in turn, so one difference is enough to fail.
struct Etiquette {
  QString texte;
  QFont police;
  QColor texteCouleur;
  bool operator==(const Etiquette&) const = default;
};
// Reads the colour from the WindowText role, the one a QLabel draws its text with, and from the
// label's own palette, so colours inherited from the window count too.
Etiquette étiquette(const QLabel* l) {
  return {l->text(), l->font(), l->palette().color(QPalette::WindowText)};
}
// The expected look of a column heading. Both viewers share the font and colour, so only the text
// is passed.
Etiquette colonne(const QString& texte) { return {texte, police("Times New Roman", 12, true), couleur(0xFF0000)}; }

}  // namespace

class VisionneuseElève : public BancRapports {
 protected:
  // Runs the menu command, then looks the window up by name among the loaded ones. The check is an
  // EXPECT because a gtest ASSERT cannot be used in a function that returns a value. The cast
  // yields nullptr when the window is absent or of another type, hence the ASSERT_NE in callers
  // that go on to use it.
  frmLecRésElCh* ouvrir() {
    EXPECT_TRUE(programme.exécuter("mnuLectRésultElève"));
    return dynamic_cast<frmLecRésElCh*>(programme.chargée("frmLecRésElCh"));
  }
  QString a = ligneRésultat("1.4", 9, 0, 90, "24/01/2008");
  QString b = ligneRésultat("2.10", 0, 1, 6, "05/03/2008");
};

TEST_F(VisionneuseElève, MontreLeFichierEntierDeLElèveChoisi) {
  // Each element is one line of the file, so every result is followed by an empty line, as the
  // expected texts below rely on.
  écrire("Léa.txt", {a, "", b, ""});
  choisir("CM1", "Léa");
  programme.état.activerMenu(ÉtatProgramme::Menu::LectRésultElèves, true);
  frmLecRésElCh* v = ouvrir();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->windowTitle(), "Résultats de Léa     CM1");
  EXPECT_EQ(v->Elève, "Léa");
  EXPECT_EQ(v->NomClasse, "CM1");
  // The four lines each keep their line end: a, empty, b, empty gives a + "\n\n" + b + "\n\n".
  // Dropping the last line end would fail here.
  EXPECT_EQ(v->txtRésultats->toPlainText(), a + "\n\n" + b + "\n\n");
  EXPECT_EQ(v->txtRésultats->font(), police("Courier New", 9.75));
  EXPECT_EQ(v->txtRésultats->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The box must keep the application's normal background although the window around it has its
  // own colour.
  EXPECT_EQ(v->txtRésultats->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  EXPECT_EQ(étiquette(v->lblNiveau), colonne("Niveau "));
  EXPECT_EQ(étiquette(v->lblRépJustes), colonne("Nombre de réponses justes au premier essai"));
  EXPECT_EQ(étiquette(v->lblAides), colonne("Nombre d'aides"));
  EXPECT_EQ(étiquette(v->lblScore), colonne("Score sur 100"));
  EXPECT_EQ(étiquette(v->lblDate), colonne("Date"));
  EXPECT_EQ(v->cmdFermer->text(), "&Fermer");
  EXPECT_EQ(v->cmdFermer->font(), police("Times New Roman", 15.75));
  EXPECT_EQ(v->palette().color(QPalette::Window), couleur(0x80FF80));
  EXPECT_FALSE(v->windowFlags() & Qt::WindowCloseButtonHint);
  // The main window waits; no menu changes (no password needed).
  EXPECT_FALSE(débutActif());
  EXPECT_TRUE(v->cmdFermer->isEnabled());
  // The parentheses of QList<bool>(8, true) matter: they build eight entries that are all true,
  // where braces would list two values.
  EXPECT_EQ(menus(), (QList<bool>(8, true)));

  // What is typed in the box is never saved.
  v->txtRésultats->appendPlainText("effacé");
  v->cmdFermer->click();
  EXPECT_FALSE(v->isVisible());
  EXPECT_TRUE(débutActif());
  // Compares the raw bytes, so a rewrite of the file with the same text in another encoding would
  // fail as well.
  EXPECT_EQ(octets("Léa.txt"), cp1252({a, "", b, ""}));
}

TEST_F(VisionneuseElève, SansFichierLaBoîteResteVide) {
  écrire("Léa.txt", {a, ""});
  écrire("DEFAUT.txt", {"CM1", "DEFAUT"});
  // Three ways to have nothing to show: Paul has no file, DEFAUT has one whose content must still
  // not appear, and the empty name selects no pupil.
  for (const QString élève : {"Paul", "DEFAUT", ""}) {
    choisir("CM1", élève);
    frmLecRésElCh* v = ouvrir();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Résultats de " + élève + "     CM1");
    EXPECT_EQ(v->txtRésultats->toPlainText(), "");
    // Each round closes its viewer and so gives back its lock; the count of 1 at the end of the
    // test depends on it.
    v->cmdFermer->click();
  }
  // Opened again for another pupil, it starts afresh.
  choisir("CE2", "Léa");
  // The class changes to CE2 but Léa.txt is still the file read: the pupil's name picks the file,
  // while the class appears in the title.
  frmLecRésElCh* v = ouvrir();
  EXPECT_EQ(v->windowTitle(), "Résultats de Léa     CE2");
  EXPECT_EQ(v->txtRésultats->toPlainText(), a + "\n\n");
  EXPECT_EQ(programme.état.verrous(), 1);
}

TEST_F(VisionneuseElève, UneLigneTropLongueRevientALaLigneSansBarreHorizontale) {
  const QString longue = QString(150, QLatin1Char('x'));
  écrire("Léa.txt", {a, "", longue, ""});
  choisir("CM1", "Léa");
  frmLecRésElCh* v = ouvrir();
  ASSERT_NE(v, nullptr);
  // Lets pending show and resize events run, so the line counts below are taken at the box's real
  // width.
  QApplication::processEvents();
  QTextDocument* document = v->txtRésultats->document();
  // Four lines, each with its line end, make five blocks: the last one is the empty block after
  // the final line end. Block 0 is the results line and block 2 the long one.
  ASSERT_EQ(document->blockCount(), 5);
  // A results line fits the box on one line; a longer line wraps at its edge.
  EXPECT_EQ(document->findBlockByNumber(0).layout()->lineCount(), 1);
  EXPECT_GT(document->findBlockByNumber(2).layout()->lineCount(), 1);
  EXPECT_FALSE(v->txtRésultats->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(v->txtRésultats->verticalScrollBar()->isVisible());
}

TEST_F(VisionneuseElève, LesContrôlesSontAuxPlacesDuDessin) {
  choisir("CM1", "Léa");
  frmLecRésElCh* v = ouvrir();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->size(), QSize(apparence::pixels(11235), apparence::pixels(4560)));
  // Expected places in the design's units; apparence::rect converts them to the pixels that
  // geometry() reports, relative to the parent.
  const std::pair<QWidget*, QRect> places[] = {
      {v->lblNiveau, apparence::rect(960, 600, 855, 375)},
      {v->lblRépJustes, apparence::rect(2280, 360, 1815, 855)},
      {v->lblAides, apparence::rect(4560, 480, 975, 615)},
      {v->lblScore, apparence::rect(6480, 480, 855, 615)},
      {v->lblDate, apparence::rect(8880, 720, 975, 255)},
      {v->txtRésultats, apparence::rect(690, 1320, 9855, 1815)},
      {v->cmdFermer, apparence::rect(4890, 3600, 1455, 495)},
  };
  for (const auto& [contrôle, place] : places) EXPECT_EQ(contrôle->geometry(), place) << contrôle->metaObject()->className();
}

TEST_F(VisionneuseElève, EchapFerme) {
  choisir("CM1", "Léa");
  frmLecRésElCh* v = ouvrir();
  // The key goes to the window itself, not to the button, and must release the lock just as a
  // click on Fermer does.
  QTest::keyClick(v, Qt::Key_Escape);
  EXPECT_FALSE(v->isVisible());
  EXPECT_TRUE(débutActif());
  EXPECT_EQ(programme.état.verrous(), 0);
}

class VisionneuseElèves : public BancRapports {
 protected:
  frmLectRésultElèves* ouvrir() {
    EXPECT_TRUE(programme.exécuter("mnuLectRésultElèves"));
    return dynamic_cast<frmLectRésultElèves*>(programme.chargée("frmLectRésultElèves"));
  }
  // The base set-up comes first, then the files. Four pupils cover the cases: Léa has several
  // levels, Paul has no file, Zoé has a single other level and CLASSES is refused.
  void SetUp() override {
    BancRapports::SetUp();
    écrire("ELEVESCM1.txt", {"Léa", "Paul", "Zoé", "CLASSES"});
    // The 1.10 line sits between two 1.1 lines, so a search that only compared the start of the
    // line would wrongly pick it up for level 1.1.
    écrire("Léa.txt", {l11a, "", l110, "", l11b, ""});
    écrire("Zoé.txt", {l12, ""});
    écrire("CLASSES.txt", {l11a});  // a refused name: shown, never read
  }
  QString l11a = ligneRésultat("1.1", 9, 0, 90, "24/01/2008");
  QString l110 = ligneRésultat("1.10", 5, 2, 50, "25/01/2008");
  QString l11b = ligneRésultat("1.1", 10, 0, 100, "26/01/2008");
  QString l12 = ligneRésultat("1.2", 4, 1, 40, "26/01/2008");
};

TEST_F(VisionneuseElèves, ListeLesLignesDuNiveauPourChaqueElève) {
  choisir("CM1", "Léa");
  frmLectRésultElèves* v = ouvrir();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->windowTitle(), "Lecture des résultats des élèves pour le niveau choisi");
  // Unlike the single-pupil viewer, this one leaves just the first of the eight menus enabled
  // while it is open. The outer parentheses keep the macro from splitting the braced list at its
  // commas.
  EXPECT_EQ(menus(), (QList<bool>{true, false, false, false, false, false, false, false}));
  EXPECT_FALSE(débutActif());

  // This label is a prompt, not a heading: it takes the window's own text colour, so it is
  // compared with that instead of going through colonne.
  EXPECT_EQ(étiquette(v->lblNiveau), (Etiquette{"Tapez le niveau (Ex : 1.4) :", police("Times New Roman", 12, true),
                                                v->palette().color(QPalette::WindowText)}));
  EXPECT_EQ(v->lblNiveau->palette().color(QPalette::Window), couleur(0xC0FFFF));
  EXPECT_EQ(étiquette(v->Label1), colonne("Niveau"));
  EXPECT_EQ(étiquette(v->lblNbRepJ), colonne("Nombre de réponses justes au premier essai"));
  EXPECT_EQ(étiquette(v->Label2), colonne("Nombre d'aides"));
  EXPECT_EQ(étiquette(v->lblScore), colonne("Score"));
  EXPECT_EQ(étiquette(v->lblDate), colonne("Date"));
  EXPECT_EQ(v->txtNiveau->font(), police("Times New Roman", 20.25, true));
  EXPECT_EQ(v->txtNiveau->palette().color(QPalette::Text), couleur(0x0000FF));
  EXPECT_EQ(v->lstRésultElèves->font(), police("Courier New", 11.25));
  EXPECT_EQ(v->lstRésultElèves->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  EXPECT_EQ(v->cmdAfficher->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(v->palette().color(QPalette::Window), couleur(0x00C000));
  EXPECT_EQ(v->cmdAfficher->toolTip(), "Cliquez ici pour afficher les résultats des élèves.");
  EXPECT_EQ(v->cmdFermer->toolTip(), "Cliquez ici pour quitter les résultats de tous les élèves.");
  for (QPushButton* b : {v->cmdAfficher, v->cmdEffacer, v->cmdFermer})
    EXPECT_EQ(b->font(), police("Times New Roman", 14.25)) << b->text().toStdString();

  v->txtNiveau->setText("1.1");
  v->cmdAfficher->click();
  // For each pupil in list order: the name, the matching lines in file order, then an empty row.
  // Level 1.1 gives Léa l11a and l11b but skips l110; the others have no match and keep just their
  // name and separator.
  const QStringList bloc = {"Léa", l11a, l11b, "", "Paul", "", "Zoé", "", "CLASSES", ""};
  EXPECT_EQ(v->rangées(), bloc);
  // Enter presses Afficher: each click appends another block.
  QTest::keyClick(v->txtNiveau, Qt::Key_Return);
  EXPECT_EQ(v->rangées(), bloc + bloc);
  // Effacer empties the list but leaves the typed level, ready for another search.
  v->cmdEffacer->click();
  EXPECT_EQ(v->rangées(), QStringList());
  EXPECT_EQ(v->txtNiveau->text(), "1.1");

  v->txtNiveau->setText("1.10");
  v->cmdAfficher->click();
  // The reverse case: 1.10 finds l110 alone and neither of the 1.1 lines.
  EXPECT_EQ(v->rangées(), (QStringList{"Léa", l110, "", "Paul", "", "Zoé", "", "CLASSES", ""}));

  v->cmdFermer->click();
  EXPECT_FALSE(v->isVisible());
  EXPECT_TRUE(débutActif());

  // It opens again with an empty list and an empty level.
  choisir("CM1", "Léa");
  v = ouvrir();
  EXPECT_EQ(v->rangées(), QStringList());
  EXPECT_EQ(v->txtNiveau->text(), "");
  EXPECT_EQ(menus(), (QList<bool>{true, false, false, false, false, false, false, false}));
  QTest::keyClick(v, Qt::Key_Escape);
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(programme.état.verrous(), 0);
}

TEST_F(VisionneuseElèves, LesContrôlesSontAuxPlacesDuDessin) {
  choisir("CM1", "Léa");
  frmLectRésultElèves* v = ouvrir();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->size(), QSize(apparence::pixels(11910), apparence::pixels(7920)));
  const std::pair<QWidget*, QRect> places[] = {
      {v->lblNiveau, apparence::rect(3960, 690, 2775, 375)},
      {v->txtNiveau, apparence::rect(6977, 600, 975, 585)},
      {v->Label1, apparence::rect(840, 1680, 975, 375)},
      {v->lblNbRepJ, apparence::rect(2400, 1440, 2055, 855)},
      {v->Label2, apparence::rect(4440, 1680, 2055, 375)},
      {v->lblScore, apparence::rect(7080, 1680, 975, 375)},
      {v->lblDate, apparence::rect(9840, 1680, 975, 375)},
      {v->lstRésultElèves, apparence::rect(615, 2400, 10680, 3120)},
      {v->cmdAfficher, apparence::rect(2528, 6480, 1335, 615)},
      {v->cmdEffacer, apparence::rect(5288, 6480, 1335, 615)},
      {v->cmdFermer, apparence::rect(8048, 6480, 1335, 615)},
  };
  for (const auto& [contrôle, place] : places) EXPECT_EQ(contrôle->geometry(), place) << contrôle->metaObject()->className();
}

TEST_F(VisionneuseElèves, UnNiveauQuAucuneLigneNePorteNeListeQueLesNoms) {
  choisir("CM1", "");
  frmLectRésultElèves* v = ouvrir();
  // The level must match exactly: a leading space is not trimmed, an empty level does not match
  // everything, and neither "1" nor "1.1." stands for 1.1.
  for (const QString niveau : {" 1.1", "9.9", "", "1.1.", "1"}) {
    // Afficher appends, so without this each round would also find the rows of the one before.
    v->cmdEffacer->click();
    v->txtNiveau->setText(niveau);
    v->cmdAfficher->click();
    EXPECT_EQ(v->rangées(), (QStringList{"Léa", "", "Paul", "", "Zoé", "", "CLASSES", ""})) << niveau.toStdString();
  }
}

TEST_F(VisionneuseElèves, SansClasseOuSansListeRienNEstAjouté) {
  // No class chosen, then two classes for which the fixture writes no pupil list; it writes one
  // for CM1 only.
  for (const QString classe : {"", "CM2", "CLASSES"}) {
    choisir(classe, "");
    frmLectRésultElèves* v = ouvrir();
    v->txtNiveau->setText("1.1");
    v->cmdAfficher->click();
    EXPECT_EQ(v->rangées(), QStringList()) << classe.toStdString();
    v->cmdFermer->click();
  }
  // A missing class or list is passed over silently, with no message to the user.
  EXPECT_TRUE(f.messages.vus.isEmpty());
}

// The list lays out one row for all: the rows stand where laying out each
// of them (names, results lines, empty separators, a wide line) puts them.
TEST_F(VisionneuseElèves, LesRangéesSontÀLaPlaceQueLeurTexteLeurDonne) {
  écrire("Paul.txt", {ligneRésultat("1.1", 10, 0, 100, "26/01/2008") + QString(80, 'x'), ""});
  choisir("CM1", "");
  frmLectRésultElèves* v = ouvrir();
  v->txtNiveau->setText("1.1");
  v->cmdAfficher->click();
  QListWidget* liste = v->lstRésultElèves;
  // Léa gives 4 rows (name, two lines, separator), Paul 3 with his wide line, Zoé 2 and CLASSES 2,
  // hence 11.
  ASSERT_EQ(liste->count(), 11);
  const auto places = [&] {
    QList<QRect> p;
    for (int i = 0; i < liste->count(); ++i) p.append(liste->visualItemRect(liste->item(i)));
    return p;
  };
  // Must hold first: if the list were not in uniform mode, both measurements would come from the
  // same layout and the comparison would prove nothing.
  ASSERT_TRUE(liste->uniformItemSizes());
  const QList<QRect> uniformes = places();
  const int finUniforme = liste->verticalScrollBar()->maximum();
  liste->setUniformItemSizes(false);
  // Forces the layout at once, so the rectangles read next belong to the row-by-row mode.
  liste->doItemsLayout();
  const QList<QRect> uneÀUne = places();
  for (int i = 0; i < liste->count(); ++i) {
    // Corner and height are compared but not width, which may differ between the two modes.
    EXPECT_EQ(uniformes[i].topLeft(), uneÀUne[i].topLeft()) << i;
    EXPECT_EQ(uniformes[i].height(), uneÀUne[i].height()) << i;
  }
  // An equal scroll range shows that the end of the list is reached at the same place too.
  EXPECT_EQ(finUniforme, liste->verticalScrollBar()->maximum());
}

// Every row can be seen whole: the list is as wide as its widest row (a long
// name, a results line with its date, a line longer than the list), as a
// list that lays out each row would be, and no row is drawn narrower than
// its text needs, so none is cut or ends in "…".
TEST_F(VisionneuseElèves, ChaqueRangéeSeVoitEntière) {
  const QString long_ = "Marie-Éléonore de La Tour d'Auvergne-Lauragais";
  écrire("ELEVESCM1.txt", {"Léa", long_, "Paul"});
  écrire(long_ + ".txt", {ligneRésultat("1.1", 10, 0, 100, "30/12/2026"), ""});
  écrire("Paul.txt", {ligneRésultat("1.1", 10, 0, 100, "26/01/2008") + QString(80, 'x'), ""});
  choisir("CM1", "");
  frmLectRésultElèves* v = ouvrir();
  QListWidget* liste = v->lstRésultElèves;
  // The list is not cleared between rounds: the first adds 6 rows (three names and their
  // separators), the second 10 more, so the width must grow after a narrower layout has already
  // been made.
  for (const QString niveau : {"1.4", "1.1"}) {  // a first block of names only, then the long rows
    v->txtNiveau->setText(niveau);
    v->cmdAfficher->click();
    QListWidget témoin;  // lays out each row
    témoin.setFont(liste->font());
    // Same font and same geometry as the real list, so that their scroll ranges can be compared
    // directly.
    témoin.setGeometry(liste->geometry());
    témoin.addItems(v->rangées());
    témoin.show();
    QApplication::processEvents();
    liste->doItemsLayout();
    témoin.doItemsLayout();
    EXPECT_EQ(liste->horizontalScrollBar()->maximum(), témoin.horizontalScrollBar()->maximum()) << niveau.toStdString();
    for (int i = 0; i < liste->count(); ++i)
      EXPECT_GE(liste->visualItemRect(liste->item(i)).width(), témoin.sizeHintForIndex(témoin.model()->index(i, 0)).width())
          << liste->item(i)->text().toStdString();
  }
  // Guards against an empty success: if no row overflowed, both maximums would be 0 and the
  // equality above would hold without testing anything.
  EXPECT_GT(liste->horizontalScrollBar()->maximum(), 500);
}

// When the program closes its windows with the viewers open (the main window
// closing), each viewer closes as its "Fermer" closes it: nothing holds the
// main window any more.
TEST_F(BancRapports, LesVisionneusesOuvertesSeFermentAvecLeProgramme) {
  choisir("CM1", "Léa");
  ASSERT_TRUE(programme.exécuter("mnuLectRésultElève"));
  ASSERT_TRUE(programme.exécuter("mnuLectRésultElèves"));
  // Both viewers are open together and each holds its own lock, so the main window stays inactive
  // until both are gone.
  EXPECT_EQ(programme.état.verrous(), 2);
  // Closing must go through each viewer's own release: emptying the list of windows alone would
  // leave the count at 2.
  programme.fermerTout();
  EXPECT_TRUE(programme.fenêtresChargées().isEmpty());
  EXPECT_EQ(programme.état.verrous(), 0);
  EXPECT_TRUE(débutActif());
}
