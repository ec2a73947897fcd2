// The exercise window driven as a pupil would: typed answers, Enter, Esc,
// the help, "Autre élève", and what a finished run leaves behind.
#include <QTest>

#include "Apparence.h"
#include "Banc.h"
#include "FenetreExercice.h"
#include "LimiteTaille.h"

using apparence::couleur;

namespace {

// couleur takes blue in the highest byte and red in the lowest, so 0x0000FF is red and 0xFF0000 is
// blue. A value copied from a web colour would come out with the two swapped.
const QColor kGris = couleur(0xC0C0C0), kRouge = couleur(0x0000FF), kBleu = couleur(0xFF0000);
const QColor kCyan = couleur(0xFFFF00), kBlanc = couleur(0xFFFFFF), kVert = couleur(0x00FF00),
             kMagenta = couleur(0xFF00FF);

// Colours are read from the palette and not from drawn pixels, so these checks depend neither on
// fonts nor on the window being painted.
QColor fondDe(const QWidget* w) { return w->palette().color(QPalette::Window); }
QColor texteDe(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

class Exercice : public Banc {
 protected:
  // Writes the exercise file and also hands the same lines to the window. On a window already
  // loaded this starts a new run in it, so pointers from an earlier call stay valid and show the
  // new run.
  FenêtreExercice* ouvrir(const exercice::DonnéesExercice& d = exerciceNuméroté()) {
    EXPECT_TRUE(exercice::écrireFichExercice(d));
    programme.montrer(QStringLiteral("frmExercice"), exercice::versLignes(d));
    return programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
  }
  // The item number of the sentence on screen ("modèle k").
  static int item(FenêtreExercice* w) { return w->lblVerbe1->text().section(u' ', 1).toInt(); }
  // Valid for the numbered exercise alone, whose model verb ends with its item number. It reads
  // the sentence now on screen, so call it again for each question; on a text without a number,
  // item() gives 0.
  static QString juste(FenêtreExercice* w) { return QStringLiteral("réponse %1").arg(item(w)); }
  // Types the text and presses Enter.
  static void répondre(FenêtreExercice* w, const QString& texte) {
    // setText replaces what the box holds, including a wrong answer left there, so one call is one
    // complete attempt.
    w->txtVerbe2->setText(texte);
    QTest::keyClick(w->txtVerbe2, Qt::Key_Return);
  }
  // The state of a question is spread over two rows: the background of its box here, and the text
  // colour of its number in bande().
  static QList<QColor> boîtes(FenêtreExercice* w) {
    QList<QColor> c;
    for (QLabel* l : w->lblEval) c.append(fondDe(l));
    return c;
  }
  static QList<QColor> bande(FenêtreExercice* w) {
    QList<QColor> c;
    for (QLabel* l : w->Label1) c.append(texteDe(l));
    return c;
  }
  static QList<QColor> fois(int n, const QColor& c) { return QList<QColor>(n, c); }
};

TEST_F(Exercice, UneSérieCommenceÀLaQuestion1AvecLaClasseLÉlèveEtLExercice) {
  FenêtreExercice* w = ouvrir();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Exercice"));
  EXPECT_EQ(w->lblClasse->text(), QStringLiteral("CM1"));
  EXPECT_EQ(w->lblNomElève->text(), QStringLiteral("Julie"));
  EXPECT_EQ(w->lblTypeVerbe->text(), QStringLiteral("Verbes en cer et ger"));
  EXPECT_EQ(w->lblTemps->text(), QStringLiteral("Imparfait"));
  EXPECT_EQ(w->niveau(), QStringLiteral("3.4"));
  // Showing the window initialises the random source once. The draws that follow come from the
  // fake: with none queued it leads to the first item left, so the sentences come in the order 1,
  // 2, 3.
  EXPECT_EQ(f.hasard.initialisations, 1);
  EXPECT_EQ(w->lblGauche1->text(), QStringLiteral("Sujet 1"));
  EXPECT_EQ(w->lblVerbe1->text(), QStringLiteral("modèle 1"));
  EXPECT_EQ(w->lblDroite1->text(), QStringLiteral("fin 1."));
  EXPECT_EQ(w->lblGauche2->text(), QStringLiteral("Sujet 1"));
  EXPECT_EQ(w->lblDroite2->text(), QStringLiteral("fin 1."));
  EXPECT_EQ(w->txtVerbe2->text(), QString());
  // The current question has a red number and a white box; those to come have grey numbers and
  // cyan boxes.
  EXPECT_EQ(bande(w), QList<QColor>{kRouge} + fois(9, kGris));
  EXPECT_EQ(boîtes(w), QList<QColor>{kBlanc} + fois(9, kCyan));
  EXPECT_FALSE(w->cmdAide->isVisible());
  EXPECT_FALSE(w->cmdNE->isVisible());
  EXPECT_TRUE(w->cmdValider->isEnabled());
  for (QLabel* l : std::initializer_list<QLabel*>{w->lblSco, w->lblRépJ, w->lblNbAides}) EXPECT_EQ(l->text(), QStringLiteral("0"));
  EXPECT_FALSE(w->Timer2.active());
  EXPECT_FALSE(w->Timer3.active());
  EXPECT_EQ(w->Timer2.intervalle(), 1000);
  EXPECT_EQ(w->Timer3.intervalle(), 1000);
}

// The draw: each question takes item int(n × r) + 1 of the n items left, and
// the gap closes, so that no sentence comes twice.
struct CasTirage {
  const char* nom;
  double r;
  // Worked for r = 0.5: 15 left gives int(7.5) + 1 = 8, item 8. Then 14 left gives the 8th of
  // those remaining, item 9, since 8 is gone. Then 13 left gives the 7th, item 7, and 12 left the
  // 7th again, now item 10.
  QList<int> items;
  friend void PrintTo(const CasTirage& c, std::ostream* os) { *os << c.nom; }
};

class Tirage : public Exercice, public ::testing::WithParamInterface<CasTirage> {};

TEST_P(Tirage, DixPhrasesDifférentesDansLOrdreDuTirage) {
  for (int i = 0; i < 10; ++i) f.hasard.tirages.push_back(GetParam().r);
  FenêtreExercice* w = ouvrir();
  QList<int> vus;
  for (int q = 1; q <= 10; ++q) {
    // The sentence on screen still counts as left until the window passes to the next: 15 at
    // question 1, 6 at question 10. This is the n that its draw used.
    EXPECT_EQ(w->séance().nbRestants(), 16 - q);
    vus.append(item(w));
    // The right part must belong to the same item as the verb, which shows that closing the gap
    // moves whole sentences and not single fields.
    EXPECT_EQ(w->lblDroite2->text(), QStringLiteral("fin %1.").arg(item(w)));
    répondre(w, juste(w));
  }
  EXPECT_EQ(vus, GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Tirages, Tirage,
                         ::testing::Values(CasTirage{"premier", 0.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                           CasTirage{"dernier", 0.999, {15, 14, 13, 12, 11, 10, 9, 8, 7, 6}},
                                           CasTirage{"milieu", 0.5, {8, 9, 7, 10, 6, 11, 5, 12, 4, 13}}),
                         [](const auto& info) { return std::string(info.param.nom); });

// One run through the marking rules: 10 points at the first try, 8 at the second, 6 after a help,
// none after three wrong answers. The total is 10 + 10 + 8 + 6 + 0 + 0 + 4 × 10 = 74, with six
// answers right at the first try (questions 1, 2 and 7 to 10).
TEST_F(Exercice, ScoreCouleursEtCompteursDUneSérieComplète) {
  FenêtreExercice* w = ouvrir();
  // 1: right at the first try; 2: right in capitals (lower-cased first).
  répondre(w, juste(w));
  EXPECT_EQ(w->lblRépJ->text(), QStringLiteral("1"));
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("10"));
  // The capital É matters here: lower-casing that handled plain letters alone would leave it
  // different from the expected answer.
  répondre(w, QStringLiteral("RÉPONSE 2"));
  // 3: wrong, then right: 8 points, first-try count unchanged.
  répondre(w, QStringLiteral("répons 3"));
  EXPECT_EQ(item(w), 3);
  EXPECT_EQ(fondDe(w->lblEval[2]), kRouge);
  EXPECT_TRUE(w->cmdAide->isVisible());
  // A wrong answer stays in the box for the pupil to correct; the box is emptied on passing to the
  // next question.
  EXPECT_EQ(w->txtVerbe2->text(), QStringLiteral("répons 3"));
  répondre(w, juste(w));
  EXPECT_EQ(w->lblRépJ->text(), QStringLiteral("2"));
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("28"));
  EXPECT_FALSE(w->cmdAide->isVisible());
  // 4: wrong, help (Esc), right: magenta, 6 points, one help.
  répondre(w, QString());
  QTest::keyClick(w->txtVerbe2, Qt::Key_Escape);
  // The infinitive travels to the conjugation window through this file, so the file is checked
  // along with the showing of the window.
  EXPECT_EQ(octets(QStringLiteral("Infinitif.txt")), QByteArray("verbe 4\r\n"));
  ASSERT_NE(conjug, nullptr);
  EXPECT_EQ(conjug->montrée, 1);
  répondre(w, juste(w));
  EXPECT_EQ(fondDe(w->lblEval[3]), kMagenta);
  EXPECT_EQ(w->lblNbAides->text(), QStringLiteral("1"));
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("34"));
  // 5: wrong, help, wrong twice more: red, no points, no help counted.
  répondre(w, QStringLiteral("non"));
  QTest::mouseClick(w->cmdAide, Qt::LeftButton);
  EXPECT_EQ(octets(QStringLiteral("Infinitif.txt")), QByteArray("verbe 5\r\n"));
  // A count of 2 on the same pointer shows that the second help reuses the loaded window; a fresh
  // one would have started again at 1.
  EXPECT_EQ(conjug->montrée, 2);
  répondre(w, QStringLiteral("non"));
  répondre(w, QStringLiteral("non"));
  EXPECT_EQ(item(w), 6);
  // A help enters the counter when its question ends in a right answer. Question 5 used one and
  // was lost, so the count stays at the 1 of question 4.
  EXPECT_EQ(w->lblNbAides->text(), QStringLiteral("1"));
  // 6: a blank inside the answer is wrong, three times over.
  for (int i = 0; i < 3; ++i) répondre(w, juste(w).replace(QStringLiteral(" "), QStringLiteral("  ")));
  // 7 to 10 right at the first try.
  EXPECT_EQ(bande(w), fois(6, kBleu) + QList<QColor>{kRouge} + fois(3, kGris));
  for (int q = 7; q <= 10; ++q) {
    EXPECT_EQ(w->txtVerbe2->text(), QString());
    // insert adds to whatever the box holds, so a leftover from the previous question would make
    // this answer wrong. The click also takes the other way in, the button instead of Enter.
    w->txtVerbe2->insert(juste(w));
    QTest::mouseClick(w->cmdValider, Qt::LeftButton);
  }
  // One past the last question: this is how a finished run shows in the session.
  EXPECT_EQ(w->séance().numQuestion(), 11);
  EXPECT_EQ(boîtes(w), (QList<QColor>{kVert, kVert, kVert, kMagenta, kRouge, kRouge} + fois(4, kVert)));
  EXPECT_EQ(bande(w), fois(10, kBleu));
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("74"));
  EXPECT_EQ(w->lblRépJ->text(), QStringLiteral("6"));
  EXPECT_EQ(w->lblNbAides->text(), QStringLiteral("1"));
  EXPECT_FALSE(w->cmdValider->isEnabled());
  EXPECT_FALSE(w->cmdAide->isVisible());
  EXPECT_TRUE(w->cmdNE->isVisible());
  EXPECT_TRUE(w->Timer3.active());
  EXPECT_FALSE(w->Timer2.active());
  // The row holds the level, the answers right at the first try, the helps, the score and the day.
  // These are the same 6, 1 and 74 as on screen.
  EXPECT_EQ(octets(QStringLiteral("Julie.txt")),
            cp1252({QStringLiteral("   3.4              6              1               74              21/12/2026"), QString()}));
  EXPECT_TRUE(programme.état.menuActif(ÉtatProgramme::Menu::LectRésultElève));
  EXPECT_TRUE(f.messages.vus.isEmpty());
  // Enter on a finished run changes nothing.
  répondre(w, QStringLiteral("réponse 11"));
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("74"));
}

// Which timer a finished run starts, and the sound of each right answer.
struct CasFin {
  const char* nom;
  int fauxTroisFois;  // questions wrong three times
  int secondEssai;    // questions right at the second try
  // Without helps the score is 100 less 10 for a lost question and 2 for a second try: one of each
  // gives 100 - 10 - 2 = 88. The cases 90 and 88 stand on the two sides of the limit of 89.
  int score;
  bool bravo;
  friend void PrintTo(const CasFin& c, std::ostream* os) { *os << c.nom; }
};

class FinDeSérie : public Exercice, public ::testing::WithParamInterface<CasFin> {};

TEST_P(FinDeSérie, BravoAuDessusDe89SinonFin) {
  const CasFin& c = GetParam();
  programme.état.définirSons(true);
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 10; ++q) {
    // The first fauxTroisFois questions are lost, the next secondEssai are right at the second
    // try, and the rest at once. For {1, 1} that is question 1, question 2, then 3 to 10.
    if (q <= c.fauxTroisFois) {
      for (int i = 0; i < 3; ++i) répondre(w, QStringLiteral("faux"));
    } else {
      if (q <= c.fauxTroisFois + c.secondEssai) répondre(w, QStringLiteral("faux"));
      répondre(w, juste(w));
    }
  }
  EXPECT_EQ(w->séance().score(), c.score);
  EXPECT_EQ(w->Timer2.active(), c.bravo);
  EXPECT_EQ(w->Timer3.active(), !c.bravo);
  // A right answer sounds at the second try as well, and a wrong one is silent. The sounds of the
  // end screens are absent because no timer has ticked yet.
  EXPECT_EQ(f.sons.joués, QList<Son>(10 - c.fauxTroisFois, Son::Réponse));
}

// gtest accepts only ASCII letters, digits and underscores in these names, so the accented case
// gets a plain one. The std::string makes == compare the text and not the two pointers.
INSTANTIATE_TEST_SUITE_P(Scores, FinDeSérie,
                         ::testing::Values(CasFin{"cent", 0, 0, 100, true}, CasFin{"quatreVingtDix", 1, 0, 90, true},
                                           CasFin{"quatreVingtHuit", 1, 1, 88, false},
                                           CasFin{"zéro", 10, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.nom) == "zéro" ? "zero" : info.param.nom; });

TEST_F(Exercice, SansLeSonRienNEstJouéEtLeCocherEnCoursDeSérieRendLaRéponseSuivanteAudible) {
  FenêtreExercice* w = ouvrir();
  répondre(w, juste(w));
  EXPECT_TRUE(f.sons.joués.isEmpty());
  // Turned on with the window already open: the setting must be read at the moment of each answer,
  // not copied when the run starts.
  programme.état.définirSons(true);
  répondre(w, juste(w));
  EXPECT_EQ(f.sons.joués, QList<Son>{Son::Réponse});
}

TEST_F(Exercice, LesMajusculesNeComptentQuAuPrésentDeLImpératif) {
  exercice::DonnéesExercice impératif = exerciceNuméroté(QStringLiteral("11.1"), QStringLiteral("Impératif présent"));
  for (auto& p : impératif.phrases)
    p = {QString(), QStringLiteral("(parler)"), QStringLiteral("Parle"), QStringLiteral("parler"),
         QStringLiteral("moins fort, s'il te plaît.")};
  FenêtreExercice* w = ouvrir(impératif);
  répondre(w, QStringLiteral("parle"));
  EXPECT_EQ(fondDe(w->lblEval[0]), kRouge);
  répondre(w, QStringLiteral("Parle"));
  EXPECT_EQ(fondDe(w->lblEval[0]), kVert);
  // The lower-case attempt counted as a real mistake, so the right answer that follows earns 8 and
  // not 10.
  EXPECT_EQ(w->séance().score(), 8);

  exercice::DonnéesExercice présent = exerciceNuméroté(QStringLiteral("1.1"), QStringLiteral("Présent de l'indicatif"));
  // All the sentences are made alike, so the test holds whichever one is drawn.
  présent.phrases.fill(phraseTombent());
  w = ouvrir(présent);
  répondre(w, QStringLiteral("Tombent"));
  EXPECT_EQ(fondDe(w->lblEval[0]), kVert);
  EXPECT_EQ(w->séance().score(), 10);
}

TEST_F(Exercice, LaPartieDroiteQuiDépasseraitPasseÀLaLigneSuivante) {
  exercice::DonnéesExercice d = exerciceNuméroté();
  d.phrases[0] = {QStringLiteral("Je"), QStringLiteral("taillais"), QStringLiteral("taillerai"), QStringLiteral("tailler"),
                  QStringLiteral("mon crayon à papier.")};
  // Filler letters, since the length alone matters here: 44 on the left and 15 for the verb leave
  // no room on the line for 59 more.
  d.phrases[1] = {QString(44, u'g'), QString(15, u'v'), QStringLiteral("r"), QStringLiteral("v"), QString(59, u'd')};
  FenêtreExercice* w = ouvrir(d);
  auto place = [](QWidget* c) { return c->pos(); };
  using apparence::pixels;
  // The expected places fit 200 a character plus 100 for the left part, starting from 200: "Je"
  // puts the verb at 200 + 500 = 700, the 44 letters at 200 + 8900 = 9100, and an empty part at
  // 300, as the next test checks.
  EXPECT_EQ(place(w->lblGauche1), QPoint(pixels(200), pixels(3720)));
  EXPECT_EQ(place(w->lblVerbe1), QPoint(pixels(700), pixels(3720)));
  EXPECT_EQ(place(w->lblDroite1), QPoint(pixels(2350), pixels(3720)));
  EXPECT_EQ(place(w->lblGauche2), QPoint(pixels(200), pixels(4920)));
  EXPECT_EQ(place(w->txtVerbe2), QPoint(pixels(700), pixels(4920)));
  EXPECT_EQ(place(w->lblDroite2), QPoint(pixels(4650), pixels(4920)));
  répondre(w, QStringLiteral("taillerai"));
  EXPECT_EQ(place(w->lblVerbe1), QPoint(pixels(9100), pixels(3720)));
  // The right part goes back to the left margin, 440 lower, in both lines: 3720 becomes 4160 and
  // 4920 becomes 5360. The verb and the answer box stay on their own line.
  EXPECT_EQ(place(w->lblDroite1), QPoint(pixels(200), pixels(4160)));
  EXPECT_EQ(place(w->txtVerbe2), QPoint(pixels(9100), pixels(4920)));
  EXPECT_EQ(place(w->lblDroite2), QPoint(pixels(200), pixels(5360)));
  // The answer box keeps its size whatever the answer's length, so its width gives the pupil no
  // hint.
  EXPECT_EQ(w->txtVerbe2->size(), QSize(pixels(3855), pixels(375)));
}

// An imperative sentence opens on the verb: its empty left part takes no
// room, so no coloured sliver shows before the verb or the answer box.
TEST_F(Exercice, UnePartieGaucheVideNePrendAucunePlace) {
  exercice::DonnéesExercice d = exerciceNuméroté(QStringLiteral("11.1"), QStringLiteral("Impératif présent"));
  d.phrases.fill({QString(), QStringLiteral("(parler)"), QStringLiteral("Parle"), QStringLiteral("parler"),
                  QStringLiteral(" moins fort.")});
  d.phrases[1] = phraseTombent();
  FenêtreExercice* w = ouvrir(d);
  EXPECT_EQ(w->lblGauche1->width(), 0);
  EXPECT_EQ(w->lblGauche2->width(), 0);
  EXPECT_EQ(w->lblVerbe1->pos(), QPoint(apparence::pixels(300), apparence::pixels(3720)));
  EXPECT_EQ(w->txtVerbe2->pos(), QPoint(apparence::pixels(300), apparence::pixels(4920)));
  // An empty right part takes no room either.
  d.phrases.fill({QStringLiteral("Nous"), QStringLiteral("marcherons"), QStringLiteral("marchons"),
                  QStringLiteral("marcher"), QString()});
  w = ouvrir(d);
  EXPECT_EQ(w->lblDroite1->width(), 0);
  EXPECT_EQ(w->lblDroite2->width(), 0);
  d.phrases[0] = {QString(), QStringLiteral("(parler)"), QStringLiteral("Parle"), QStringLiteral("parler"),
                  QStringLiteral(" moins fort.")};
  d.phrases[1] = phraseTombent();
  w = ouvrir(d);
  // The next sentence has a left part again: its label is sized to it.
  répondre(w, QStringLiteral("Parle"));
  EXPECT_EQ(w->lblGauche1->text(), QStringLiteral("Les feuilles mortes"));
  // Comparing with sizeHint catches a label left at the zero width of the sentence before, which
  // would hold the right text and show nothing.
  EXPECT_EQ(w->lblGauche1->size(), w->lblGauche1->sizeHint());
  EXPECT_EQ(w->lblGauche2->size(), w->lblGauche2->sizeHint());
}

// The two counters show "10" whole, not clipped to the width of "0".
TEST_F(Exercice, LesCompteursAffichentDixEnEntier) {
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 10; ++q) répondre(w, juste(w));
  EXPECT_EQ(w->lblRépJ->text(), QStringLiteral("10"));
  EXPECT_EQ(w->lblRépJ->size(), w->lblRépJ->sizeHint());
  QTest::mouseClick(w->cmdNE, Qt::LeftButton);
  // Back to "0", the label must shrink again; the size follows the text both ways.
  EXPECT_EQ(w->lblRépJ->size(), w->lblRépJ->sizeHint());
  for (int q = 1; q <= 10; ++q) {
    // Wrong, help, right: this earns 6 points and counts one help, so ten such questions bring the
    // help counter to two digits and the score to 60.
    répondre(w, QStringLiteral("faux"));
    QTest::mouseClick(w->cmdAide, Qt::LeftButton);
    répondre(w, juste(w));
  }
  EXPECT_EQ(w->lblNbAides->text(), QStringLiteral("10"));
  EXPECT_EQ(w->lblNbAides->size(), w->lblNbAides->sizeHint());
  // The label grows from a fixed corner, so the longer number does not move it.
  EXPECT_EQ(w->lblNbAides->pos(), QPoint(apparence::pixels(10560), apparence::pixels(6165)));
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("60"));
}

// The window gives the answer box the focus on passing to the next question
// and when the help is used, wherever the click left it.
TEST_F(Exercice, LeFocusRevientÀLaCaseDeRéponse) {
  FenêtreExercice* w = ouvrir();
  w->txtVerbe2->setText(juste(w));
  QTest::mouseClick(w->cmdValider, Qt::LeftButton);
  // focusWidget() gives the child that last asked for the focus within the window. hasFocus()
  // would also need the window to be the active one, which a test run cannot count on.
  EXPECT_EQ(w->focusWidget(), w->txtVerbe2);
  w->txtVerbe2->setText(QStringLiteral("faux"));
  QTest::mouseClick(w->cmdValider, Qt::LeftButton);
  // Puts the focus elsewhere first; otherwise the check after the help would pass even if the help
  // did nothing about it.
  w->cmdFermer->setFocus();
  QTest::mouseClick(w->cmdAide, Qt::LeftButton);
  EXPECT_EQ(w->focusWidget(), w->txtVerbe2);
}

TEST_F(Exercice, AutreÉlèveRecommenceLeMêmeExerciceEtOuvreLeChoixDeLÉlève) {
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 10; ++q) répondre(w, juste(w));
  // Another program sharing the folder has written another exercise
  // meanwhile: the new run is of the window's own.
  ASSERT_TRUE(exercice::écrireFichExercice(exerciceNuméroté(QStringLiteral("3.5"))));
  // Changed before the click, to tell apart what the new run takes again from the program and what
  // the window keeps from its opening.
  programme.état.définirClasse(QStringLiteral("CM2"));
  QTest::mouseClick(w->cmdNE, Qt::LeftButton);
  ASSERT_NE(choixElève, nullptr);
  EXPECT_EQ(choixElève->montrée, 1);
  // Still 1: "Autre élève" goes on with the random source as it is, while a page showing the
  // window initialises it again.
  EXPECT_EQ(f.hasard.initialisations, 1);
  EXPECT_EQ(w->niveau(), QStringLiteral("3.4"));
  EXPECT_EQ(w->lblClasse->text(), QStringLiteral("CM1"));  // not copied again
  EXPECT_EQ(item(w), 1);
  EXPECT_EQ(w->séance().nbRestants(), 15);
  // Numbers 2 to 10 are still to come: grey again, not the blue of the run
  // that ended.
  EXPECT_EQ(bande(w), QList<QColor>{kRouge} + fois(9, kGris));
  EXPECT_EQ(boîtes(w), QList<QColor>{kBlanc} + fois(9, kCyan));
  for (QLabel* l : std::initializer_list<QLabel*>{w->lblSco, w->lblRépJ, w->lblNbAides}) EXPECT_EQ(l->text(), QStringLiteral("0"));
  EXPECT_TRUE(w->cmdValider->isEnabled());
  EXPECT_FALSE(w->cmdNE->isVisible());
  EXPECT_FALSE(w->cmdAide->isVisible());
  // The first run scored 100: its Bravo timer goes on through the new run.
  EXPECT_TRUE(w->Timer2.active());

  // The pupil dialog lists the pupils of the class now current.
  écrire(QStringLiteral("ELEVESCM2.txt"), {QStringLiteral("Paul")});
  // This is how the pupil dialog hands over its choice. The run has already started by then, so
  // the new name must apply to the run in progress.
  w->recevoirElève(QStringLiteral("Paul"));
  répondre(w, QStringLiteral("faux"));
  répondre(w, juste(w));
  for (int q = 2; q <= 10; ++q) répondre(w, juste(w));
  // One question at the second try: 8 + 9 × 10 = 98, with nine right at the first try. Julie's
  // file below must still hold the one row of her own run.
  EXPECT_EQ(octets(QStringLiteral("Paul.txt")),
            cp1252({QStringLiteral("   3.4              9              0               98              21/12/2026"), QString()}));
  EXPECT_EQ(octets(QStringLiteral("Julie.txt")),
            cp1252({QStringLiteral("   3.4             10              0              100              21/12/2026"), QString()}));
}

TEST_F(Exercice, AutreÉlèveRejoueLExerciceReçuQuoiQuÉcriveUnAutreProgramme) {
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 10; ++q) répondre(w, juste(w));
  exercice::DonnéesExercice autre = exerciceNuméroté(QStringLiteral("1.7"), QStringLiteral("Présent"));
  for (exercice::Phrase& p : autre.phrases) p = phraseTombent();
  // Here the file differs in level, tense and sentences, so a window that read it again on the
  // click would betray itself in one of the three checks below.
  écrire(QStringLiteral("FichExercice.txt"), exercice::versLignes(autre));
  QTest::mouseClick(w->cmdNE, Qt::LeftButton);
  EXPECT_EQ(w->niveau(), QStringLiteral("3.4"));
  EXPECT_EQ(w->lblTemps->text(), QStringLiteral("Imparfait"));
  EXPECT_EQ(w->lblVerbe1->text(), QStringLiteral("modèle 1"));
  w->recevoirElève(QStringLiteral("Paul"));
  for (int q = 1; q <= 10; ++q) répondre(w, juste(w));
  EXPECT_EQ(octets(QStringLiteral("Paul.txt")),
            cp1252({QStringLiteral("   3.4             10              0              100              21/12/2026"), QString()}));
}

// A run belongs to the pupil it started for and checks against the tense it
// was handed: the class and pupil cleared meanwhile (a new class chosen in the
// main window), or a caption changed on screen, change neither.
TEST_F(Exercice, LaSérieGardeLÉlèveEtLeTempsQuElleAReçus) {
  FenêtreExercice* w = ouvrir();
  programme.état.définirClasse(QString());
  programme.état.définirNomElève(QString());
  w->lblNomElève->setText(QStringLiteral("Paul"));
  // With this caption, a window that took its tense from the label would demand exact capitals,
  // and the upper-case answers below would all be wrong.
  w->lblTemps->setText(exercice::kTempsImpératif);
  // Not the imperative: the capital of the typed answer does not count.
  for (int q = 1; q <= 10; ++q) répondre(w, juste(w).toUpper());
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("100"));
  EXPECT_EQ(octets(QStringLiteral("Julie.txt")),
            cp1252({QStringLiteral("   3.4             10              0              100              21/12/2026"), QString()}));
  // Paul is in the class's list, so a result filed under the name on screen would have been
  // accepted and written. The missing file proves that the caption was not used.
  EXPECT_FALSE(existe(QStringLiteral("Paul.txt")));
  EXPECT_TRUE(programme.état.menuActif(ÉtatProgramme::Menu::LectRésultElève));
}

TEST_F(Exercice, AutreÉlèveSansClasseLeDitAuLieuDOuvrirLeChoixDeLÉlève) {
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 10; ++q) répondre(w, juste(w));
  programme.état.définirClasse(QString());
  QTest::mouseClick(w->cmdNE, Qt::LeftButton);
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("Vous n'avez pas choisi la classe !"))});
  EXPECT_EQ(choixElève, nullptr);
  // The refusal concerns the dialog alone: the new run has started all the same and stands at
  // question 1.
  EXPECT_EQ(w->séance().numQuestion(), 1);
}

TEST_F(Exercice, UneNouvelleSérieÀChaqueFoisQuUnePageMontreLaFenêtre) {
  FenêtreExercice* w = ouvrir();
  répondre(w, juste(w));
  répondre(w, QStringLiteral("faux"));
  // The window is shown again in the middle of question 2, with one mistake made. Neither the
  // points, the mistake nor the colours of the abandoned run may pass into the new one.
  FenêtreExercice* w2 = ouvrir(exerciceNuméroté(QStringLiteral("3.5")));
  EXPECT_EQ(w2, w);
  EXPECT_EQ(f.hasard.initialisations, 2);
  EXPECT_EQ(w->niveau(), QStringLiteral("3.5"));
  EXPECT_EQ(w->séance().numQuestion(), 1);
  EXPECT_EQ(w->séance().nbErreurs(), 0);
  EXPECT_EQ(item(w), 1);
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("0"));
  EXPECT_EQ(bande(w), QList<QColor>{kRouge} + fois(9, kGris));
  EXPECT_EQ(boîtes(w), QList<QColor>{kBlanc} + fois(9, kCyan));
}

struct CasÉchec {
  const char* nom;
  // Also the stem of the results file: "CLASSES" would lead to CLASSES.txt, a file of the program
  // itself, and the empty name to a bare ".txt".
  const char* élève;
  bool dossier;  // the results file is a folder
  friend void PrintTo(const CasÉchec& c, std::ostream* os) { *os << c.nom; }
};

class RésultatNonEnregistré : public Exercice, public ::testing::WithParamInterface<CasÉchec> {};

TEST_P(RésultatNonEnregistré, UneErreurEtLeMenuResteCommeIlÉtait) {
  programme.état.définirNomElève(QString::fromUtf8(GetParam().élève));
  if (GetParam().dossier) {
    // A folder under the name of the results file makes opening that file for writing fail, while
    // the pupil and the class list remain in order.
    ASSERT_TRUE(QDir().mkdir(QString::fromUtf8(GetParam().élève) + QStringLiteral(".txt")));
  }
  écrire(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 10; ++q) répondre(w, juste(w));
  // The names "CLASSES" and "" are not in the class's list either, yet the general message is
  // expected and not the one about the list. The name must therefore be refused before the list is
  // consulted.
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("Le résultat n'a pas pu être enregistré !"))});
  EXPECT_FALSE(programme.état.menuActif(ÉtatProgramme::Menu::LectRésultElève));
  // The class list must come through byte for byte, with no result row added to it.
  EXPECT_EQ(octets(QStringLiteral("CLASSES.txt")), cp1252({QStringLiteral("CM1")}));
  // A failed recording does not hold up the end of the run: the next pupil can take over and the
  // Bravo screen will still come.
  EXPECT_TRUE(w->cmdNE->isVisible());
  EXPECT_TRUE(w->Timer2.active());
}

INSTANTIATE_TEST_SUITE_P(Échecs, RésultatNonEnregistré,
                         ::testing::Values(CasÉchec{"fichierDuProgramme", "CLASSES", false},
                                           CasÉchec{"sansNom", "", false}, CasÉchec{"dossier", "Julie", true}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The teacher deleted the pupil on another machine while the run went on:
// no results file comes back for a pupil that no list names.
TEST_F(Exercice, UnElèveRetiréDeLaListePendantLaSérieNeRetrouvePasDeFichier) {
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 9; ++q) répondre(w, juste(w));
  // Rewritten between the ninth and the tenth answer: the list has to be read when the result is
  // recorded, since at the opening it still named Julie.
  écrire(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Paul")});
  répondre(w, juste(w));
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral(
                                "Ton résultat n'a pas été enregistré : ton nom n'est pas dans la liste des élèves de "
                                "la classe CM1 !"))});
  EXPECT_FALSE(existe(QStringLiteral("Julie.txt")));
  EXPECT_FALSE(programme.état.menuActif(ÉtatProgramme::Menu::LectRésultElève));
  EXPECT_TRUE(w->cmdNE->isVisible());
  EXPECT_TRUE(w->Timer2.active());
}

TEST_F(Exercice, UnPremierRésultatQuiNePeutÊtreÉcritNeLaissePasDeFichier) {
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 9; ++q) répondre(w, juste(w));
  {
    // Nothing can be written, as on a full disk.
    LimiteTaille limite(0);
    // If the limit did not take hold, the write would succeed and the checks below would say
    // nothing about a full disk.
    ASSERT_TRUE(limite.active());
    répondre(w, juste(w));
  }
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("Le résultat n'a pas pu être enregistré !"))});
  // Creating a file can succeed where writing to it fails, so an empty Julie.txt could be left
  // behind; it must be gone or never appear.
  EXPECT_FALSE(existe(QStringLiteral("Julie.txt")));
  EXPECT_FALSE(programme.état.menuActif(ÉtatProgramme::Menu::LectRésultElève));
}

TEST_F(Exercice, FermerArrêteLesMinuteriesEtRetireLÉcranDeFin) {
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 10; ++q) répondre(w, juste(w));
  w->Timer2.top();
  QWidget* bravo = programme.chargée(QStringLiteral("frmBravo"));
  ASSERT_NE(bravo, nullptr);
  EXPECT_TRUE(bravo->isVisible());
  QTest::mouseClick(w->cmdFermer, Qt::LeftButton);
  // The timer and the end screen go during the click itself, but the window goes with the posted
  // events. So w may be read here, and no longer after traiter() below.
  EXPECT_FALSE(w->Timer2.active());
  EXPECT_EQ(programme.chargée(QStringLiteral("frmBravo")), nullptr);
  traiter();
  EXPECT_EQ(programme.chargée(QStringLiteral("frmExercice")), nullptr);
  // A run closed before its end leaves no trace.
  w = ouvrir();
  répondre(w, juste(w));
  QTest::mouseClick(w->cmdFermer, Qt::LeftButton);
  traiter();
  // Still the single row of the finished run: the second window was closed after one answer and
  // added none.
  EXPECT_EQ(octets(QStringLiteral("Julie.txt")),
            cp1252({QStringLiteral("   3.4             10              0              100              21/12/2026"), QString()}));
}

TEST_F(Exercice, SansFichierLaFenêtreGardeCeQuElleAvait) {
  FenêtreExercice* w = ouvrir();
  ASSERT_TRUE(QFile::remove(QStringLiteral("FichExercice.txt")));
  // Shown without lines and with the file gone, the window has no new exercise to take, so it
  // starts a run of the one it holds.
  programme.montrer(QStringLiteral("frmExercice"));
  EXPECT_EQ(w->niveau(), QStringLiteral("3.4"));
  EXPECT_EQ(w->lblTemps->text(), QStringLiteral("Imparfait"));
  // The pool is the whole exercise again: a new run never repeats a sentence.
  QList<int> vus;
  for (int q = 1; q <= 10; ++q) {
    vus.append(item(w));
    répondre(w, juste(w));
  }
  // The extra parentheses are needed because the macro would take the commas inside the braces as
  // separators between its arguments.
  EXPECT_EQ(vus, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace

namespace {

// The design of the window: captions, fonts, colours and places.
TEST_F(Exercice, DessinDeLaFenêtre) {
  FenêtreExercice* w = ouvrir();
  using apparence::police;
  using apparence::rect;
  const QString times = QStringLiteral("Times New Roman");
  // One row of the expected design. A control with a fixed box fills place and leaves coin empty;
  // one that is sized to its text does the reverse, as its size depends on the fonts installed.
  struct Contrôle {
    QWidget* w;
    QString texte;
    QFont police;
    QRect place;  // empty: sized to its text, only the place is checked
    QPoint coin;
  };
  // Labels and buttons share no text() in a common base class, so the type is found at run time;
  // another kind of widget gives an empty text.
  auto texte = [](QWidget* c) {
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* b = qobject_cast<QPushButton*>(c)) return b->text();
    return QString();
  };
  const QList<Contrôle> attendus{
      {w->lblTitre, QStringLiteral("TEMPIRA"), police(times, 36), {}, {3360, 360}},
      {w->lblNomElève, QStringLiteral("Julie"), police(times, 18.75, true), rect(360, 1680, 3975, 495), {}},
      {w->lblClasse, QStringLiteral("CM1"), police(times, 18.75, true), rect(4620, 1680, 1815, 495), {}},
      {w->lblTypeVerbe, QStringLiteral("Verbes en cer et ger"), police(times, 18), rect(6720, 1680, 4455, 495), {}},
      {w->lblConsigne,
       QStringLiteral("Ecris le verbe de la phrase au temps suivant, puis clique sur Valider (ou appuie sur la touche Entrée)."),
       police(times, 14.25, false, false, true),
       {},
       {360, 2640}},
      {w->lblTemps, QStringLiteral("Imparfait"), police(times, 24), rect(6720, 2640, 4455, 615), {}},
      {w->cmdValider, QStringLiteral("&Valider"), police(QStringLiteral("MS Sans Serif"), 13.5), rect(3600, 6120, 1575, 495), {}},
      {w->cmdAide, QStringLiteral("&Aide"), police(QStringLiteral("MS Sans Serif"), 13.5), rect(5400, 6120, 1095, 495), {}},
      {w->cmdNE, QStringLiteral("Autre élève"), police(times, 14.25, true), rect(5400, 6000, 1095, 735), {}},
      {w->cmdFermer, QStringLiteral("&Fermer"), police(QStringLiteral("MS Sans Serif"), 13.5), rect(6720, 6120, 1575, 495), {}},
      {w->lblRépJ, QStringLiteral("0"), police(times, 18, true), {}, {2760, 6240}},
      {w->lblAides, QStringLiteral("Aides :"), police(times, 14.25), {}, {9600, 6210}},
      {w->lblNbAides, QStringLiteral("0"), police(times, 18, true), {}, {10560, 6165}},
      {w->lblScore, QStringLiteral("SCORE"), police(times, 18, true, true), {}, {9600, 6960}},
      {w->lblSco, QStringLiteral("0"), police(times, 24, true), rect(9120, 7560, 975, 615), {}},
      {w->lblSur100, QStringLiteral("sur 100"), police(times, 15.75, true, true), {}, {10320, 7680}},
  };
  for (const Contrôle& c : attendus) {
    SCOPED_TRACE(c.texte.toStdString());
    EXPECT_EQ(texte(c.w), c.texte);
    EXPECT_EQ(c.w->font(), c.police);
    // A default QRect has no size and is not valid, which marks the rows with a corner only. Their
    // numbers are still in design units and are converted here, while rect() has already done so
    // for the others.
    if (c.place.isValid())
      EXPECT_EQ(c.w->geometry(), c.place);
    else
      EXPECT_EQ(c.w->pos(), QPoint(apparence::pixels(c.coin.x()), apparence::pixels(c.coin.y())));
  }
  // Its box reaches the count beside it and holds two lines: the caption is
  // drawn smaller there, whole.
  EXPECT_EQ(w->lblRépJPremEs->text(), QStringLiteral("Nombre de réponses justes au premier essai :"));
  // The font used for drawing is asked for, not font(), because this label picks a smaller one to
  // fit its box.
  EXPECT_EQ(w->lblRépJPremEs->policeDessin(), police(times, 12, true));
  EXPECT_EQ(w->lblRépJPremEs->geometry(), rect(360, 6000, 2400, 615));
  EXPECT_TRUE(w->lblRépJPremEs->wordWrap());
  EXPECT_EQ(w->cmdNE->toolTip(), QStringLiteral("Cliquez ici pour changer d'élève et garder la même activité."));
  EXPECT_EQ(w->palette().color(QPalette::Window), couleur(0xC0FFFF));
  EXPECT_EQ(w->size(), QSize(apparence::pixels(11850), apparence::pixels(8535)));
  EXPECT_EQ(texteDe(w->lblTitre), kRouge);
  EXPECT_EQ(fondDe(w->lblTitre), couleur(0xE0E0E0));
  EXPECT_EQ(fondDe(w->lblClasse), couleur(0xC0E0FF));
  EXPECT_EQ(fondDe(w->lblTypeVerbe), couleur(0xC0FFC0));
  EXPECT_EQ(texteDe(w->lblConsigne), kBleu);
  EXPECT_EQ(fondDe(w->lblSco), kBlanc);
  EXPECT_EQ(fondDe(w->lblDroite2), couleur(0xFFFFC0));
  for (QLabel* l : std::initializer_list<QLabel*>{w->lblTitre, w->lblNomElève, w->lblClasse, w->lblTypeVerbe, w->lblTemps, w->lblSco, w->lblEval[0]})
    EXPECT_EQ(l->frameShape(), QFrame::Box);
  for (QLabel* l : {w->lblNomElève, w->lblClasse, w->lblTypeVerbe, w->lblTemps, w->lblSco, w->Label1[0]})
    EXPECT_EQ(l->alignment(), Qt::AlignCenter);
  EXPECT_EQ(w->Label1[0]->font(), police(times, 20.25, true));
  EXPECT_EQ(texteDe(w->lblNomElève), kBleu);
  EXPECT_EQ(fondDe(w->lblNomElève), couleur(0xFFC0C0));
  EXPECT_EQ(fondDe(w->lblTemps), couleur(0x00FFFF));
  EXPECT_EQ(fondDe(w->lblVerbe1), couleur(0xC0C0FF));
  EXPECT_EQ(fondDe(w->lblGauche1), couleur(0xFFFFC0));
  EXPECT_EQ(texteDe(w->lblRépJ), kRouge);
  EXPECT_EQ(texteDe(w->lblNbAides), couleur(0xC000C0));
  EXPECT_EQ(texteDe(w->lblScore), couleur(0x008000));
  EXPECT_EQ(texteDe(w->lblSur100), couleur(0x0040C0));
  EXPECT_EQ(w->lblVerbe1->font(), police(QStringLiteral("Courier New"), 15.75, true));
  EXPECT_EQ(w->txtVerbe2->font(), police(QStringLiteral("Courier New"), 15.75, true));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(w->Label1[i]->text(), QString::number(i + 1));
    // Number and box share one centre line: 420 + 495 / 2 and 360 + 615 / 2 both give 667.5, and
    // both rows advance by 840. Changing one width means moving its start as well.
    EXPECT_EQ(w->Label1[i]->geometry(), rect(420 + 840 * i, 6960, 495, 495));
    EXPECT_EQ(w->lblEval[i]->geometry(), rect(360 + 840 * i, 7560, 615, 615));
  }
}

TEST_F(Exercice, EntréeAppuieSurLeBoutonQuiALeFocus) {
  FenêtreExercice* w = ouvrir();
  for (int q = 1; q <= 10; ++q) répondre(w, juste(w));
  // The key is sent to the button itself: Enter must press the focused button and not fall back on
  // Valider, which the finished run has disabled.
  w->cmdNE->setFocus();
  QTest::keyClick(w->cmdNE, Qt::Key_Return);
  EXPECT_EQ(w->séance().numQuestion(), 1);
  ASSERT_NE(choixElève, nullptr);
  EXPECT_EQ(choixElève->montrée, 1);
  // Esc does nothing while the help is hidden.
  QTest::keyClick(w->txtVerbe2, Qt::Key_Escape);
  EXPECT_FALSE(existe(QStringLiteral("Infinitif.txt")));
}

}  // namespace

// The help on a sentence whose verb the table leaves unconjugated says so
// instead of opening a blank table; the help still counts as used.
TEST_F(Exercice, LAideSurUnVerbeSansTableLeDit) {
  exercice::DonnéesExercice d = exerciceNuméroté();
  // All the sentences get the same infinitive, so the help meets it whichever one is drawn.
  for (auto& p : d.phrases) p.InfinitifPhrase = QStringLiteral("advenir");
  FenêtreExercice* w = ouvrir(d);
  répondre(w, QStringLiteral("faux"));
  QTest::mouseClick(w->cmdAide, Qt::LeftButton);
  EXPECT_EQ(f.messages.vus,
            QList<MessageVu>{erreurVue(QStringLiteral("Ce verbe existe, mais n'est pas conjugué par ce logiciel. "))});
  // The infinitive is not written either, so a conjugation window opened later cannot pick up a
  // verb that it has no table for.
  EXPECT_FALSE(existe(QStringLiteral("Infinitif.txt")));
  EXPECT_EQ(programme.chargée(QStringLiteral("frmConjug")), nullptr);
  répondre(w, juste(w));
  // The help is counted when the right answer comes, as for a verb that has its table.
  EXPECT_EQ(w->lblNbAides->text(), QStringLiteral("1"));
}
