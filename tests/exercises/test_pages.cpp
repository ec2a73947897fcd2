// The 11 tense pages: captions and layout, the exercise buttons and their
// hand-off, the focus rule, the conjugation button and the way back.
#include <QSet>
#include <QTest>
#include <QToolTip>

#include "Apparence.h"
#include "Banc.h"
#include "FenetreExercice.h"
#include "PagesTemps.h"

using apparence::couleur;
using apparence::pixels;

namespace {

// Fixture shared by the page tests. Banc supplies what they drive and read: programme, the test
// catalogue exercices, the fakes in f, and conjug, which stays null until the conjugation table is
// first opened.
class Pages : public Banc {
 protected:
  // Shows the window by name, then fetches it under the same name as a PageTemps. Opening a second
  // page leaves the first one loaded, so a test may hold several of these pointers at once.
  PageTemps* page(const QString& nom) {
    programme.montrer(nom);
    return programme.fenêtre<PageTemps>(nom);
  }
};

// One row per page. The strings are UTF-8 and hold accents, so the tests pass them through
// QString::fromUtf8 before comparing. légende is the window title and titre the heading in Label1;
// they differ on the last two pages, such as "Présent du subjonctif" against "Subjonctif présent".
struct CasPage {
  const char* nom;
  const char* légende;
  const char* titre;
  int boutons;
  const char* retour;  // tooltip of cmdRetour
  // GoogleTest finds this friend by argument lookup and prints the page name in failure messages
  // instead of the raw bytes of the struct.
  friend void PrintTo(const CasPage& c, std::ostream* os) { *os << c.nom; }
};

// TEST_P needs the parameter interface beside the fixture; each row then runs with a fixture, and
// so a program, of its own.
class UnePage : public Pages, public ::testing::WithParamInterface<CasPage> {};

// The class and pupil expected here are not set by this test: they come from the bench, and the
// page copies them when it opens.
TEST_P(UnePage, LégendesBoutonsEtÉtiquettes) {
  const CasPage& c = GetParam();
  PageTemps* p = page(QString::fromUtf8(c.nom));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->windowTitle(), QString::fromUtf8(c.légende));
  EXPECT_EQ(p->Label1->text(), QString::fromUtf8(c.titre));
  EXPECT_EQ(p->Label1->font(), apparence::police(QStringLiteral("Times New Roman"), 27.75));
  EXPECT_EQ(p->Label1->palette().color(QPalette::WindowText), couleur(0xFF0000));
  EXPECT_EQ(p->lblTitre->text(), QStringLiteral("TEMPIRA"));
  EXPECT_EQ(p->palette().color(QPalette::Window), couleur(0xC0C0FF));
  EXPECT_EQ(p->size(), QSize(pixels(11850), pixels(8535)));
  EXPECT_EQ(p->lblClasse->text(), QStringLiteral("CM1"));
  EXPECT_EQ(p->lblNomElève->text(), QStringLiteral("Julie"));
  // These two must stop the test on failure, because the loop below indexes both lists up to
  // c.boutons - 1.
  ASSERT_EQ(p->cmd.size(), c.boutons);
  ASSERT_EQ(p->descriptions.size(), c.boutons);
  // n counts from one, as captions, object names and level codes do, while the lists count from
  // zero: n = 10 reads cmd[9], which must be named "cmd10" and show "10".
  for (int n = 1; n <= c.boutons; ++n) {
    QPushButton* b = p->cmd[n - 1];
    EXPECT_EQ(b->text(), QString::number(n));
    EXPECT_EQ(b->objectName(), QStringLiteral("cmd%1").arg(n));
    EXPECT_EQ(b->toolTip(), QStringLiteral("Clique ici pour passer à l'exercice."));
    EXPECT_EQ(b->size(), QSize(pixels(495), pixels(405)));
    // A level code is the page's number, a dot and the button's number, so the fifth button of
    // page 3 is "3.5". The same code is the key into the exercise catalogue.
    EXPECT_EQ(p->niveau(n), QStringLiteral("%1.%2").arg(p->description().numéro).arg(n));
    // This compares the label with the page's own table, so it proves only that each row reaches
    // the right label. The wording itself is checked in LesSoixanteSeptDescriptions.
    EXPECT_EQ(p->descriptions[n - 1]->text(), p->description().exercices[n - 1].description);
    EXPECT_EQ(p->descriptions[n - 1]->palette().color(QPalette::Window), couleur(0xC0FFFF));
  }
  EXPECT_EQ(p->cmdConjug->text(), QStringLiteral("&Voir la conjugaison d'un verbe"));
  EXPECT_EQ(p->cmdConjug->toolTip(), QStringLiteral("Clique ici pour voir la conjugaison d'un verbe que tu choisiras."));
  EXPECT_EQ(p->cmdRetour->text(), QStringLiteral("&Retour à la page principale"));
  EXPECT_EQ(p->cmdRetour->toolTip(), QString::fromUtf8(c.retour));
  EXPECT_EQ(p->cmdConjug->size(), QSize(pixels(2775), pixels(855)));
  // The Label2 member is null except on frmPrésImp. It is not to be confused with description
  // labels whose object name is "Label2", as for level 2.7. The name goes through std::string
  // because comparing two const char* would compare addresses.
  EXPECT_EQ(p->Label2 != nullptr, std::string(c.nom) == "frmPrésImp");
}

// The two tooltips differ only in the final full stop, which frmPasSim, frmPrésSub and frmPrésImp
// have. The comparison is exact, so they can't be merged into one.
const char* kRetour = "Clique ici pour revenir à la page de départ";
const char* kRetourPoint = "Clique ici pour revenir à la page de départ.";

// Rows follow the page numbers, and the tests are named page1 to page11 from the index, since a
// GoogleTest name may not hold the accents of the form names. The button counts add up to the 67
// levels checked further down.
INSTANTIATE_TEST_SUITE_P(
    LesOnze, UnePage,
    ::testing::Values(CasPage{"frmPrésent", "Présent de l'indicatif", "Présent de l'indicatif", 12, kRetour},
                      CasPage{"frmFutur", "Futur simple", "Futur simple", 10, kRetour},
                      CasPage{"frmImparfait", "Imparfait", "Imparfait", 10, kRetour},
                      CasPage{"frmPasSim", "Passé simple", "Passé simple", 6, kRetourPoint},
                      CasPage{"frmPasCom", "Passé composé", "Passé composé", 7, kRetour},
                      CasPage{"frmFutAnt", "Futur antérieur", "Futur antérieur", 3, kRetour},
                      CasPage{"frmPluPar", "Plus-que-parfait", "Plus-que-parfait", 3, kRetour},
                      CasPage{"frmPasAnt", "Passé antérieur", "Passé antérieur", 1, kRetour},
                      CasPage{"frmPrésCond", "Conditionnel présent", "Conditionnel présent", 5, kRetour},
                      CasPage{"frmPrésSub", "Présent du subjonctif", "Subjonctif présent", 5, kRetourPoint},
                      CasPage{"frmPrésImp", "Présent de l'impératif", "Impératif présent", 5, kRetourPoint}),
    [](const auto& info) { return "page" + std::to_string(info.index + 1); });

// A set drops duplicates, so codes.size() can equal total only if no code occurs twice. The codes
// must remain strings: read as numbers, 1.1 and 1.10 would be the same level.
TEST_F(Pages, SoixanteSeptCodesDeNiveauTousDifférents) {
  QSet<QString> codes;
  int total = 0;
  for (const DescriptionPage& d : descriptionsPages()) {
    for (int n = 1; n <= d.nbBoutons(); ++n) codes.insert(QStringLiteral("%1.%2").arg(d.numéro).arg(n));
    total += d.nbBoutons();
  }
  EXPECT_EQ(total, 67);
  EXPECT_EQ(codes.size(), 67);
  EXPECT_TRUE(codes.contains(QStringLiteral("1.10")));
  EXPECT_TRUE(codes.contains(QStringLiteral("11.5")));
}

// Spot checks of places that leave the regular layout, or of single rows worked out by hand.
// Positions are given in twips and go through pixels(), so expected and actual values are rounded
// alike.
TEST_F(Pages, PlacesParticulièresDuDessin) {
  PageTemps* p1 = page(QStringLiteral("frmPrésent"));
  EXPECT_EQ(p1->cmd[0]->pos(), QPoint(pixels(480), pixels(2400)));
  // The tenth button ends the regular column: 2400 + 9 * 600 = 7800 twips. Its label sits 45
  // lower, at 7845, which lines the text up with the taller button.
  EXPECT_EQ(p1->cmd[9]->pos(), QPoint(pixels(480), pixels(2400 + 9 * 600)));
  EXPECT_EQ(p1->descriptions[9]->pos(), QPoint(pixels(1200), pixels(2400 + 9 * 600 + 45)));
  // Buttons 11 and 12 leave the column for the right-hand side of the page, so no row formula
  // gives their places; DessinDUnePage leaves them out and relies on the checks here.
  EXPECT_EQ(p1->cmd[10]->pos(), QPoint(pixels(8400), pixels(4155)));
  EXPECT_EQ(p1->cmd[11]->pos(), QPoint(pixels(8400), pixels(5925)));
  // In the column a label starts 45 twips below the top of its button; this one starts 315 above
  // it (4155 - 3840).
  EXPECT_EQ(p1->descriptions[10]->geometry().topLeft(), QPoint(pixels(9120), pixels(3840)));
  EXPECT_EQ(p1->descriptions[11]->width(), pixels(2370));
  EXPECT_TRUE(p1->descriptions[11]->wordWrap());
  EXPECT_EQ(p1->cmdConjug->font(), apparence::police(QStringLiteral("Times New Roman"), 15.75));
  EXPECT_EQ(p1->cmdRetour->pos(), QPoint(pixels(8760), pixels(7320)));

  PageTemps* p5 = page(QStringLiteral("frmPasCom"));
  // This page's class label starts at 9578 twips, where the other pages have 9585. The difference
  // belongs to the design and must not be evened out.
  EXPECT_EQ(p5->lblClasse->geometry(), apparence::rect(9578, 1440, 1815, 495));
  EXPECT_EQ(p5->lblNomElève->geometry(), apparence::rect(5220, 1440, 3975, 495));
  EXPECT_EQ(p5->cmdConjug->font(), apparence::police(QStringLiteral("MS Sans Serif"), 13.5));
  EXPECT_EQ(p5->descriptions[6]->objectName(), QStringLiteral("lblPassComp7"));

  PageTemps* p8 = page(QStringLiteral("frmPasAnt"));
  // The only button of this page is placed by itself; its label keeps the usual offsets, 840 to
  // the right (4358 - 3518) and 45 down (4725 - 4680).
  EXPECT_EQ(p8->cmd[0]->pos(), QPoint(pixels(3518), pixels(4680)));
  EXPECT_EQ(p8->descriptions[0]->pos(), QPoint(pixels(4358), pixels(4725)));

  PageTemps* p9 = page(QStringLiteral("frmPrésCond"));
  // The title is at 3360 here and at 3375 on the other pages.
  EXPECT_EQ(p9->lblTitre->pos(), QPoint(pixels(3360), pixels(600)));
  EXPECT_EQ(p9->cmd[4]->pos(), QPoint(pixels(840), pixels(3240 + 4 * 720)));

  PageTemps* p11 = page(QStringLiteral("frmPrésImp"));
  // Label2 is null on the other pages, so a failure must stop the test before the pointer is used.
  ASSERT_NE(p11->Label2, nullptr);
  EXPECT_EQ(p11->Label2->text(), QStringLiteral("N'oublie pas de taper la majuscule au début de chaque phrase !"));
  EXPECT_EQ(p11->Label2->geometry(), apparence::rect(8880, 4395, 2295, 975));
  EXPECT_EQ(p11->Label2->palette().color(QPalette::Window), couleur(0xFFFF00));
}

// The places of each page's design (twips), independent of the page table.
struct CasDessin {
  const char* nom;
  // Top left corners only; the sizes of these two labels are not part of this table.
  QPoint titre, label1;
  // The name and class labels share one top, nomHaut. The name's left edge, 5220, is the same on
  // every page, so only the class label's left edge is stored.
  int nomHaut, classeGauche;
  // Row i, counted from zero, has its button at premierHaut + i * pas and its label 45 lower. On
  // frmFutur the third row is 2400 + 2 * 600 = 3600 for the button and 3645 for the label.
  int boutonsGauche, premierHaut, pas, labelsGauche;
  QPoint conjug, retour;
  friend void PrintTo(const CasDessin& c, std::ostream* os) { *os << c.nom; }
};

class DessinDUnePage : public Pages, public ::testing::WithParamInterface<CasDessin> {};

TEST_P(DessinDUnePage, PlacesDuDessin) {
  const CasDessin& c = GetParam();
  PageTemps* p = page(QString::fromUtf8(c.nom));
  ASSERT_NE(p, nullptr);
  auto px = [](QPoint t) { return QPoint(pixels(t.x()), pixels(t.y())); };
  EXPECT_EQ(p->lblTitre->pos(), px(c.titre));
  EXPECT_EQ(p->Label1->pos(), px(c.label1));
  EXPECT_EQ(p->lblNomElève->geometry(), apparence::rect(5220, c.nomHaut, 3975, 495));
  EXPECT_EQ(p->lblClasse->geometry(), apparence::rect(c.classeGauche, c.nomHaut, 1815, 495));
  // frmPrésent has twelve buttons, but only the first ten stand in the column; on the other pages
  // the column holds them all.
  const int colonne = std::string(c.nom) == "frmPrésent" ? 10 : int(p->cmd.size());
  for (int i = 0; i < colonne; ++i) {
    const int haut = c.premierHaut + i * c.pas;
    // The streamed i + 1 makes a failure name the button by its caption rather than by its list
    // index.
    EXPECT_EQ(p->cmd[i]->geometry(), apparence::rect(c.boutonsGauche, haut, 495, 405)) << i + 1;
    EXPECT_EQ(p->descriptions[i]->pos(), px({c.labelsGauche, haut + 45})) << i + 1;
  }
  EXPECT_EQ(p->cmdConjug->geometry(), apparence::rect(c.conjug.x(), c.conjug.y(), 2775, 855));
  EXPECT_EQ(p->cmdRetour->geometry(), apparence::rect(c.retour.x(), c.retour.y(), 2775, 855));
}

// Written out by hand rather than derived from descriptionsPages(), so that a wrong entry there
// shows up. The first three pages stack the two large buttons at one left edge; the others put
// them side by side at one height. Labels start 840 twips right of their buttons, but 720 on
// frmPrésent. A step of 0 suits frmPasAnt, which has a single row.
INSTANTIATE_TEST_SUITE_P(
    LesOnze, DessinDUnePage,
    ::testing::Values(CasDessin{"frmPrésent", {3375, 240}, {465, 1485}, 1560, 9585, 480, 2400, 600, 1200, {8760, 2400}, {8760, 7320}},
                      CasDessin{"frmFutur", {3375, 240}, {465, 1485}, 1560, 9585, 840, 2400, 600, 1680, {8400, 2760}, {8400, 4560}},
                      CasDessin{"frmImparfait", {3375, 240}, {465, 1485}, 1560, 9585, 840, 2400, 600, 1680, {8280, 2760}, {8280, 4440}},
                      CasDessin{"frmPasSim", {3375, 360}, {465, 1605}, 1680, 9585, 1200, 2520, 720, 2040, {2438, 7080}, {6638, 7080}},
                      CasDessin{"frmPasCom", {3375, 240}, {480, 1365}, 1440, 9578, 720, 2160, 720, 1560, {2258, 7200}, {6818, 7200}},
                      CasDessin{"frmFutAnt", {3375, 600}, {480, 2085}, 2160, 9585, 1800, 3360, 1200, 2640, {2258, 6960}, {6818, 6960}},
                      CasDessin{"frmPluPar", {3375, 600}, {480, 2085}, 2160, 9585, 1800, 3360, 1200, 2640, {2258, 6960}, {6818, 6960}},
                      CasDessin{"frmPasAnt", {3375, 840}, {480, 2445}, 2520, 9585, 3518, 4680, 0, 4358, {2258, 6600}, {6818, 6600}},
                      CasDessin{"frmPrésCond", {3360, 600}, {465, 2085}, 2160, 9585, 840, 3240, 720, 1680, {2318, 7080}, {6758, 7080}},
                      CasDessin{"frmPrésSub", {3375, 480}, {465, 1845}, 1920, 9585, 1200, 3000, 840, 2040, {2438, 7200}, {6638, 7200}},
                      CasDessin{"frmPrésImp", {3375, 480}, {465, 1845}, 1920, 9585, 1200, 3000, 840, 2040, {2438, 7200}, {6638, 7200}}),
    [](const auto& info) { return "page" + std::to_string(info.index + 1); });

// Every description label by level code: its name and caption.
TEST_F(Pages, LesSoixanteSeptDescriptions) {
  // Object names repeat between pages: lblPassComp1 occurs on pages 5 to 8 and lblFutur1 on pages
  // 2 and 9. Only the level code tells the rows apart.
  struct Description {
    const char* niveau;
    const char* nom;
    const char* légende;
  };
  // The order counts: pages by number, then buttons by number, so 1.10 comes after 1.9 and not
  // after 1.1. Captions are compared character for character; the blank before the comma in 9.2 is
  // part of the expected text.
  const Description attendues[] = {
      {"1.1", "lblPrésent1", "Ecrire les verbes du premier groupe (er) au présent de l'indicatif."},
      {"1.2", "lblPrésent2", "Ecrire les verbes avoir et être au présent de l'indicatif."},
      {"1.3", "lblPrésent3", "Ecrire les verbes du deuxième groupe au présent de l'indicatif."},
      {"1.4", "lblPrésent4", "Ecrire les verbes en cer et ger au présent de l'indicatif."},
      {"1.5", "lblPrésent5", "Ecrire les verbes eler, ener, eter, ever au présent de l'indicatif."},
      {"1.6", "lblPrésent6", "Ecrire les verbes en ier, uer et yer au présent de l'indicatif."},
      {"1.7", "lblPrésent7", "Ecrire les verbes aller, faire et dire au présent de l'indicatif."},
      {"1.8", "lblPrésent8", "Ecrire les verbes du 3e groupe en ir au présent de l'indicatif."},
      {"1.9", "lblPrésent9", "Ecrire les verbes du 3e groupe en dre au présent de l'indicatif."},
      {"1.10", "lblPrésent10", "Ecrire les verbes du 3e groupe en tre au présent de l'indicatif."},
      {"1.11", "lblPrésent11", "Ecrire les verbes du 3e groupe en oir au présent de l'indicatif."},
      {"1.12", "lblPrésent12", "Ecrire les verbes du 3e groupe en ire et ivre au présent de l'indicatif."},
      {"2.1", "lblFutur1", "Ecrire les verbes du premier groupe (er) au futur simple."},
      {"2.2", "lblFutur2", "Ecrire les verbes avoir et être au futur simple."},
      {"2.3", "lblFutur3", "Ecrire les verbes du deuxième groupe au futur simple."},
      {"2.4", "lblFutur4", "Ecrire les verbes en eler, ener, eter, ever au futur simple."},
      {"2.5", "lblFutur5", "Ecrire les verbes en ier, uer et en yer au futur simple."},
      {"2.6", "lblFutur6", "Ecrire les verbes aller et faire au futur simple."},
      {"2.7", "Label2", "Ecrire les verbes du troisième groupe en ir et ire au futur simple."},
      {"2.8", "Label3", "Ecrire les verbes du troisième groupe en oir et oire au futur simple."},
      {"2.9", "Label4", "Ecrire les verbes du troisième groupe en dre au futur simple."},
      {"2.10", "Label5", "Ecrire les verbes du troisième groupe en tre au futur simple."},
      {"3.1", "lblImparfait1", "Ecrire les verbes du premier groupe (er) à l'imparfait."},
      {"3.2", "lblImparfait2", "Ecrire les verbes avoir et être à l'imparfait."},
      {"3.3", "lblImparfait3", "Ecrire les verbes du deuxième groupe à l'imparfait."},
      {"3.4", "lblImparfait4", "Ecrire les verbes en cer et ger à l'imparfait."},
      {"3.5", "lblImparfait5", "Ecrire les verbes en ier, uer et en yer à l'imparfait."},
      {"3.6", "lblImparfait6", "Ecrire les verbes aller et faire à l'imparfait."},
      {"3.7", "Label2", "Ecrire les verbes du troisième groupe en ir et ire à l'imparfait."},
      {"3.8", "Label3", "Ecrire les verbes du troisième groupe en oir et oire à l'imparfait."},
      {"3.9", "Label4", "Ecrire les verbes du troisième groupe en dre à l'imparfait."},
      {"3.10", "Label5", "Ecrire les verbes du troisième groupe en tre à l'imparfait."},
      {"4.1", "lblPassSim1", "Ecrire les verbes du premier groupe (er) au passé simple."},
      {"4.2", "lblPassSim2", "Ecrire les verbes avoir et être au passé simple."},
      {"4.3", "lblPassSim3", "Ecrire les verbes en ir (2e et 3e groupe) au passé simple."},
      {"4.4", "lblPassSim4", "Ecrire les verbes en cer et ger au passé simple."},
      {"4.5", "lblPassSim5", "Ecrire les verbes en aire, ire, oir, oire, ure au passé simple."},
      {"4.6", "lblPassSim6", "Ecrire les verbes en dre et tre au passé simple."},
      {"5.1", "lblPassComp1", "Ecrire les verbes du premier groupe au passé composé (auxiliaire avoir)."},
      {"5.2", "lblPassComp2", "Ecrire les verbes avoir et être au passé composé."},
      {"5.3", "lblPassComp3", "Ecrire les verbes du deuxième groupe au passé composé."},
      {"5.4", "lblPassComp4", "Ecrire les verbes du troisième groupe en dre et tre au passé composé."},
      {"5.5", "lblPassComp5", "Ecrire les verbes du 3e groupe en ir, ire, oir et oire au passé composé (auxiliaire avoir)."},
      {"5.6", "lblPassComp6", "Ecrire les verbes en er au passé composé (auxiliaire être)."},
      {"5.7", "lblPassComp7", "Ecrire les verbes du 3e groupe en ir au passé composé (auxiliaire être)."},
      {"6.1", "lblPassComp1", "Ecrire les verbes conjugués avec l'auxiliaire avoir au futur antérieur."},
      {"6.2", "lblPassComp2", "Ecrire les verbes conjugués avec l'auxiliaire être au futur antérieur."},
      {"6.3", "lblPassComp3", "Choisir entre le passé composé et le futur antérieur."},
      {"7.1", "lblPassComp1", "Ecrire les verbes conjugués avec l'auxiliaire avoir au plus-que-parfait."},
      {"7.2", "lblPassComp2", "Ecrire les verbes conjugués avec l'auxiliaire être au plus-que-parfait."},
      {"7.3", "lblPassComp3", "Choisir entre le passé composé et le plus-que-parfait."},
      {"8.1", "lblPassComp1", "Ecrire les verbes au passé antérieur."},
      {"9.1", "lblFutur1", "Ecrire les verbes du 1er et du 2e groupe au présent du conditionnel."},
      {"9.2", "lblFutur2", "Ecrire les verbes avoir, être , aller et faire au présent du conditionnel."},
      {"9.3", "lblFutur3", "Ecrire les verbes en eler, ener, eter, ever, ier, uer, ouer, et yer au présent du conditionnel."},
      {"9.4", "lblFutur4", "Ecrire les verbes du troisième groupe au présent du conditionnel."},
      {"9.5", "Label2", "Choisir entre le futur simple et le présent du conditionnel."},
      {"10.1", "lblPrésSub1", "Ecrire les verbes du premier groupe au présent du subjonctif."},
      {"10.2", "lblPrésSub2", "Ecrire les verbes avoir, être, aller, faire et dire au présent du subjonctif."},
      {"10.3", "lblPrésSub3", "Ecrire les verbes du 2e groupe au présent du subjonctif."},
      {"10.4", "lblPrésSub4", "Ecrire les verbes du 3e groupe en dre et tre au présent du subjonctif."},
      {"10.5", "lblPrésSub5", "Ecrire les verbes du 3e groupe en ir, ire, oir, oire au présent du subjonctif."},
      {"11.1", "lblPrésImp1", "Ecrire les verbes du premier groupe au présent de l'impératif."},
      {"11.2", "lblPrésImp2", "Ecrire les verbes avoir, être, aller, faire et dire au présent de l'impératif."},
      {"11.3", "lblPrésImp3", "Ecrire les verbes du 2e groupe au présent de l'impératif."},
      {"11.4", "lblPrésImp4", "Ecrire les verbes en cer, ger, ier, ouer et yer au présent de l'impératif."},
      {"11.5", "lblPrésImp5", "Ecrire les verbes du troisième groupe au présent de l'impératif."},
  };
  QStringList vues;
  for (const DescriptionPage& d : descriptionsPages()) {
    PageTemps* p = page(d.nom);
    // Each label becomes one "level|name|caption" string. The loop runs over the labels the page
    // really has, so an extra or missing one changes the list instead of going unnoticed.
    for (int n = 1; n <= int(p->descriptions.size()); ++n) vues << p->niveau(n) + u'|' + p->descriptions[n - 1]->objectName() + u'|' + p->descriptions[n - 1]->text();
  }
  QStringList attendu;
  for (const Description& a : attendues)
    attendu << QString::fromUtf8(a.niveau) + u'|' + QString::fromUtf8(a.nom) + u'|' + QString::fromUtf8(a.légende);
  // One comparison of the whole lists catches missing, extra, renamed and misplaced labels
  // together.
  EXPECT_EQ(vues, attendu);
}

// Follows an exercise from the button to the window: the level is looked up in exercices, the data
// is written to FichExercice.txt, and the exercise window loads it. The second half repeats this
// while an exercise is already under way.
TEST_F(Pages, UnBoutonDExerciceÉcritLeFichierEtOuvreLaFenêtreDExercice) {
  exercice::DonnéesExercice d = exerciceNuméroté(QStringLiteral("3.5"), QStringLiteral("Imparfait"));
  exercices[QStringLiteral("3.5")] = d;
  exercices[QStringLiteral("1.1")] = exerciceNuméroté(QStringLiteral("1.1"), QStringLiteral("Présent de l'indicatif"));
  page(QStringLiteral("frmPrésent"))->cmd[0]->click();
  auto* w = programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->niveau(), QStringLiteral("1.1"));
  // Answering one question moves the session to question 2. Without this step the later check for
  // question 1 would hold even if the second exercise reset nothing.
  w->txtVerbe2->setText(QStringLiteral("réponse 1"));
  w->cmdValider->click();
  EXPECT_EQ(w->séance().numQuestion(), 2);

  // Exercise 5 of page 3 while the window runs 1.1: question 1 of 3.5.
  PageTemps* p3 = page(QStringLiteral("frmImparfait"));
  QTest::mouseClick(p3->cmd[4], Qt::LeftButton);
  // The file is compared byte by byte with the lines of d in Windows-1252, so both the encoding of
  // the accents and the line ends count.
  EXPECT_EQ(octets(QStringLiteral("FichExercice.txt")), cp1252(exercice::versLignes(d)));
  EXPECT_EQ(p3->données, d);
  // w was fetched before the second click and is read again here on purpose: the window already
  // open must be the one that takes the new exercise.
  EXPECT_EQ(w->niveau(), QStringLiteral("3.5"));
  EXPECT_EQ(w->lblTemps->text(), QStringLiteral("Imparfait"));
  EXPECT_EQ(w->séance().numQuestion(), 1);
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("0"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(f.messages.vus.isEmpty());
}

// The focus goes back to cmd1 after every exercise button but the cmd1s,
// frmFutur.cmd10 and frmPrésCond.cmd5.
struct CasFocus {
  // bouton counts from one. versCmd1 tells whether the focus must return to the first button or
  // stay on the one clicked; for button 1 both mean the same widget, so those rows only check that
  // the focus ends there.
  const char* page;
  int bouton;
  bool versCmd1;
  friend void PrintTo(const CasFocus& c, std::ostream* os) { *os << c.page << c.bouton; }
};

class Focus : public Pages, public ::testing::WithParamInterface<CasFocus> {};

TEST_P(Focus, RetourDuFocusSurLePremierBouton) {
  const CasFocus& c = GetParam();
  PageTemps* p = page(QString::fromUtf8(c.page));
  // The level has to be in the catalogue first. An absent one ends in a message with no exercise
  // window, and the last check would have no window to read.
  exercices[p->niveau(c.bouton)] = exerciceNuméroté(p->niveau(c.bouton));
  // A simulated mouse click goes through Qt's focus handling, so the clicked button can take the
  // focus; click() would fire the action without that.
  QTest::mouseClick(p->cmd[c.bouton - 1], Qt::LeftButton);
  // focusWidget() of the page gives the child that holds or would regain its focus, so the answer
  // does not depend on which window is active once the exercise window has opened.
  EXPECT_EQ(p->focusWidget(), c.versCmd1 ? p->cmd[0] : p->cmd[c.bouton - 1]);
  EXPECT_EQ(programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"))->niveau(), p->niveau(c.bouton));
}

// Each exception is set against a button that follows the rule: 5 and 2 on frmPrésCond, 10 and 9
// on frmFutur. Button 5 of frmPrésImp shows that staying put is not a general rule for the last
// button of a page.
INSTANTIATE_TEST_SUITE_P(Boutons, Focus,
                         ::testing::Values(CasFocus{"frmPrésCond", 5, false}, CasFocus{"frmPrésCond", 2, true},
                                           CasFocus{"frmFutur", 10, false}, CasFocus{"frmFutur", 9, true},
                                           CasFocus{"frmPrésent", 1, false}, CasFocus{"frmPrésent", 12, true},
                                           CasFocus{"frmPasAnt", 1, false}, CasFocus{"frmPrésImp", 5, true}),
                         [](const auto& info) { return "cas" + std::to_string(info.index); });

// Nothing is put into exercices here, so cmd[2], level 2.3, finds no data. The button must stop at
// the message, before the file is written or the window loaded.
TEST_F(Pages, ExerciceAbsentDuCatalogue) {
  PageTemps* p = page(QStringLiteral("frmFutur"));
  p->cmd[2]->click();
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("Cet exercice n'est pas disponible !"))});
  EXPECT_FALSE(existe(QStringLiteral("FichExercice.txt")));
  EXPECT_EQ(programme.chargée(QStringLiteral("frmExercice")), nullptr);
}

TEST_F(Pages, UnFichierDExerciceQuiNePeutPasÊtreÉcritArrêteLeBouton) {
  exercices[QStringLiteral("2.3")] = exerciceNuméroté(QStringLiteral("2.3"));
  // A directory with the file's name makes opening it for writing fail, whatever rights the test
  // runs with. The exercise itself is in the catalogue, so the write is the only step that can
  // fail.
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("FichExercice.txt")));
  page(QStringLiteral("frmFutur"))->cmd[2]->click();
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("L'exercice n'a pas pu être préparé !"))});
  EXPECT_EQ(programme.chargée(QStringLiteral("frmExercice")), nullptr);
}

// The typed word must reach Infinitif.txt unchanged, blanks and capital included, followed by CR
// LF.
TEST_F(Pages, VoirLaConjugaisonÉcritLInfinitifTelQuIlEstTapé) {
  PageTemps* p = page(QStringLiteral("frmPasSim"));
  // The fake dialog hands out these replies in order, one per click: first the word, then a null
  // string that stands for Cancel.
  f.saisie.réponses = {QStringLiteral(" Aimer "), QString()};
  QTest::mouseClick(p->cmdConjug, Qt::LeftButton);
  const FausseSaisie::Demande demande{QStringLiteral("Tapez l'infinitif du verbe"), QStringLiteral("Choix de l'infinitif")};
  EXPECT_EQ(f.saisie.demandes, QList<FausseSaisie::Demande>{demande});
  EXPECT_EQ(octets(QStringLiteral("Infinitif.txt")), QByteArray(" Aimer \r\n"));
  // conjug is null until the table has been opened, so it is checked before montrée, the number of
  // times the table was shown, is read.
  ASSERT_NE(conjug, nullptr);
  EXPECT_EQ(conjug->montrée, 1);
  // Cancelled: nothing is written, nothing is shown.
  QTest::mouseClick(p->cmdConjug, Qt::LeftButton);
  EXPECT_EQ(f.saisie.demandes.size(), 2);
  EXPECT_EQ(octets(QStringLiteral("Infinitif.txt")), QByteArray(" Aimer \r\n"));
  EXPECT_EQ(conjug->montrée, 1);
  EXPECT_TRUE(f.messages.vus.isEmpty());
}

// A verb that the table leaves unconjugated, as typed or with capitals and
// blanks, gets the "Conjuguer" command's word instead of a blank table; a
// word that is no verb still reaches the table, which says so itself.
TEST_F(Pages, UnVerbeSansTableLeDitAuLieuDOuvrirUneTableVide) {
  PageTemps* p = page(QStringLiteral("frmPrésent"));
  for (const QString verbe : {"advenir", "occire", " Poindre ", "clore", "foutre"}) {
    // Messages pile up in the fake, so they are cleared for each verb; the check then demands
    // exactly one message per click.
    f.messages.vus.clear();
    f.saisie.réponses = {verbe};
    p->cmdConjug->click();
    EXPECT_EQ(f.messages.vus,
              QList<MessageVu>{erreurVue(QStringLiteral("Ce verbe existe, mais n'est pas conjugué par ce logiciel. "))})
        << verbe.toStdString();
    EXPECT_FALSE(existe(QStringLiteral("Infinitif.txt")));
    // The bench is shared by all turns of the loop, so this also shows that none of the earlier
    // verbs opened the table.
    EXPECT_EQ(conjug, nullptr);
  }
  f.messages.vus.clear();
  // Here no message comes from the page: the word is written and the table shown once, the
  // opposite of the verbs above on every count.
  f.saisie.réponses = {QStringLiteral("xyz")};
  p->cmdConjug->click();
  EXPECT_TRUE(f.messages.vus.isEmpty());
  EXPECT_EQ(octets(QStringLiteral("Infinitif.txt")), QByteArray("xyz\r\n"));
  ASSERT_NE(conjug, nullptr);
  EXPECT_EQ(conjug->montrée, 1);
}

TEST_F(Pages, UnMotQueLeFichierNePeutPasTenirNEstPasTransmis) {
  PageTemps* p = page(QStringLiteral("frmPasSim"));
  // U+6728 is a Chinese character with no code in Windows-1252. Unlike "xyz", which is written and
  // passed on, this word is refused by the page itself, and no file is left behind.
  f.saisie.réponses = {QStringLiteral("\u6728")};
  p->cmdConjug->click();
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("Ce mot n'est pas un verbe !"))});
  EXPECT_FALSE(existe(QStringLiteral("Infinitif.txt")));
  EXPECT_EQ(conjug, nullptr);
}

// Three windows are open when the button is clicked: this page, another page and the exercise
// window started from this page. Only the first may go, even though the exercise came from it.
TEST_F(Pages, RetourNeFermeQueSaProprePage) {
  exercices[QStringLiteral("6.1")] = exerciceNuméroté(QStringLiteral("6.1"));
  PageTemps* p6 = page(QStringLiteral("frmFutAnt"));
  page(QStringLiteral("frmPluPar"));
  p6->cmd[0]->click();
  QTest::mouseClick(p6->cmdRetour, Qt::LeftButton);
  // The page is expected to be unloaded once this has run, so p6 must not be used after it; the
  // checks ask programme by name instead.
  traiter();
  EXPECT_EQ(programme.chargée(QStringLiteral("frmFutAnt")), nullptr);
  EXPECT_NE(programme.chargée(QStringLiteral("frmPluPar")), nullptr);
  EXPECT_NE(programme.chargée(QStringLiteral("frmExercice")), nullptr);
}

// Two ways for a name to arrive: recevoirElève changes the label of a page already open, while a
// page opened later reads the class and name from programme.état.
TEST_F(Pages, LeChoixDUnÉlèveSÉcritDansLaPageEtUnePageOuverteEnsuiteCopieLaFenêtrePrincipale) {
  PageTemps* p = page(QStringLiteral("frmPrésSub"));
  p->recevoirElève(QStringLiteral("Paul"));
  EXPECT_EQ(p->lblNomElève->text(), QStringLiteral("Paul"));
  programme.état.définirClasse(QStringLiteral("CE2"));
  programme.état.définirNomElève(QStringLiteral("Zoé"));
  // The state has changed to CE2, yet the open page keeps CM1: it copied the class when it was
  // opened and does not follow later changes.
  EXPECT_EQ(p->lblClasse->text(), QStringLiteral("CM1"));
  PageTemps* autre = page(QStringLiteral("frmPrésImp"));
  EXPECT_EQ(autre->lblClasse->text(), QStringLiteral("CE2"));
  EXPECT_EQ(autre->lblNomElève->text(), QStringLiteral("Zoé"));
}

}  // namespace

namespace {
// A plain TEST without the bench, so the names can be known only through
// enregistrerFenêtresExercices. f is declared before p because locals are destroyed in reverse
// order, which keeps the services alive as long as the program built on them. The fourteen names
// are the eleven pages plus frmExercice, frmBravo and frmFin.
TEST(Enregistrement, LesQuatorzeFenêtresDesExercices) {
  Fakes f;
  Programme p(f.services);
  enregistrerFenêtresExercices(p);
  for (const char* nom : {"frmPrésent", "frmFutur", "frmImparfait", "frmPasSim", "frmPasCom", "frmFutAnt", "frmPluPar",
                          "frmPasAnt", "frmPrésCond", "frmPrésSub", "frmPrésImp", "frmExercice", "frmBravo", "frmFin"})
    EXPECT_TRUE(p.connaît(QString::fromUtf8(nom))) << nom;
}
}  // namespace
