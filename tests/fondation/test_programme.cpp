#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

#include "Apparence.h"
#include "Faux.h"
#include "Programme.h"

namespace {
class FenêtreTest : public QWidget, public Redémarrable, public ReçoitElève {
 public:
  void démarrer() override { ++démarrages; }
  void recevoirElève(const QString& n) override { nom = n; }
  int démarrages = 0;
  QString nom;
};
}  // namespace

TEST(Programme, UneSeuleInstanceMontréeEtRedémarréeÀChaqueFois) {
  Fakes f;
  Programme p(f.services);
  int créations = 0;
  p.enregistrer("frmA", [&](Programme&) {
    ++créations;
    return new FenêtreTest;
  });
  // Registering a factory does not run it.
  EXPECT_EQ(p.chargée("frmA"), nullptr);
  p.montrer("frmA");
  p.montrer("frmA");
  auto* a = p.fenêtre<FenêtreTest>("frmA");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(créations, 1);
  // One window for two calls, but démarrer() ran at each of them.
  EXPECT_EQ(a->démarrages, 2);
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(p.charger("inconnue"), nullptr);
}

TEST(Programme, FermerToutDéchargeToutSaufLaFenêtrePrincipale) {
  Fakes f;
  Programme p(f.services);
  QWidget principale;
  p.enregistrer("frmDébut", [&](Programme&) { return &principale; });
  p.enregistrer("frmA", [](Programme&) { return new FenêtreTest; });
  p.enregistrer("frmB", [](Programme&) { return new FenêtreTest; });
  p.charger("frmDébut");
  p.montrer("frmA");
  p.charger("frmB");  // loaded, never shown
  EXPECT_EQ(p.fenêtresChargées().size(), 2);
  p.fermerTout();
  EXPECT_TRUE(p.fenêtresChargées().isEmpty());
  EXPECT_EQ(p.chargée("frmDébut"), &principale);
  EXPECT_EQ(p.principale(), &principale);
}

TEST(EtatProgramme, LaFenêtrePrincipaleResteVerrouilléeJusquAuDernierDialogue) {
  ÉtatProgramme état;
  état.verrouillerDébut();
  état.verrouillerDébut();
  état.libérerDébut();
  EXPECT_TRUE(état.débutVerrouillé());
  état.libérerDébut();
  EXPECT_FALSE(état.débutVerrouillé());
  état.libérerDébut();  // one more release never goes below zero
  état.verrouillerDébut();
  EXPECT_TRUE(état.débutVerrouillé());
}

namespace {
using Menu = ÉtatProgramme::Menu;
// The eight menus' states in the order of the menu bar, as a string of 0 and 1.
QString menus(const ÉtatProgramme& état) {
  QString s;
  for (int i = 0; i < ÉtatProgramme::kNbMenus; ++i) s += état.menuActif(Menu(i)) ? '1' : '0';
  return s;
}
}  // namespace

TEST(EtatProgramme, ViderLElèveÉteintLesDeuxMenusDeLElèveChoisi) {
  ÉtatProgramme état;
  for (int i = 0; i < ÉtatProgramme::kNbMenus; ++i) état.activerMenu(Menu(i), true);
  état.définirNomElève("Zoé");
  EXPECT_EQ(menus(état), "11111111");
  EXPECT_EQ(état.nomElève(), QStringLiteral("Zoé"));
  état.définirNomElève("");
  EXPECT_EQ(menus(état), "10110111");
  état.définirClasse("");  // the class menus stay as they are
  EXPECT_EQ(menus(état), "10110111");
}

// A right password unlocks the chosen-pupil menus when a pupil is chosen and
// the class menus when a class is; the menu of the pupil's results is not
// the password's.
TEST(EtatProgramme, LeMotDePasseOuvreLesMenusDeCeQuiEstChoisi) {
  struct Cas {
    QString classe, élève, menus;
  };
  for (const Cas& c : {Cas{"CM1", "Zoé", "01111111"}, Cas{"CM1", "", "00110111"}, Cas{"", "Zoé", "01001000"},
                       Cas{"", "", "00000000"}}) {
    ÉtatProgramme état;
    état.définirClasse(c.classe);
    état.définirNomElève(c.élève);
    état.déverrouillerMenusEnseignant();
    EXPECT_EQ(menus(état), c.menus) << c.classe.toStdString() << "/" << c.élève.toStdString();
    état.activerLectRésultElève(true);
    état.désactiverMenusEnseignant();
    EXPECT_EQ(menus(état), "10000000");
  }
}

// Every change reaches those who follow the state, until they are forgotten;
// a start from scratch keeps the dialogs that hold the main window.
TEST(EtatProgramme, LesSuivisApprennentChaqueChangement) {
  ÉtatProgramme état;
  int vus = 0, autres = 0;
  const int suivi = état.suivre([&] { ++vus; });
  état.suivre([&] { ++autres; });
  état.définirClasse("CM1");
  état.définirNomElève("Zoé");
  état.définirSons(true);
  état.activerBoutonsTemps(true);
  état.activerMenu(Menu::EleveDefaut, true);
  état.verrouillerDébut();
  EXPECT_EQ(vus, 6);
  EXPECT_TRUE(état.sons());
  EXPECT_TRUE(état.boutonsTemps());
  état.remettre();
  EXPECT_EQ(vus, 7);
  EXPECT_EQ(état.classe(), "");
  EXPECT_EQ(état.nomElève(), "");
  EXPECT_FALSE(état.sons());
  EXPECT_FALSE(état.boutonsTemps());
  EXPECT_EQ(menus(état), "00000000");
  EXPECT_TRUE(état.débutVerrouillé());
  état.oublier(suivi);
  état.définirSons(true);
  EXPECT_EQ(vus, 7);
  EXPECT_EQ(autres, 8);
}

TEST(Programme, CommandesEnregistrées) {
  Fakes f;
  Programme p(f.services);
  int n = 0;
  p.enregistrerCommande("mnuX", [&] { ++n; });
  EXPECT_TRUE(p.exécuter("mnuX"));
  // An unregistered name returns false and runs nothing: n stays at 1.
  EXPECT_FALSE(p.exécuter("mnuY"));
  EXPECT_EQ(n, 1);
}

// A frame brought inside the screen's area moves the least, and a frame
// larger than the area keeps its title bar in it.
TEST(Apparence, UnCadreRamenéDansLaZone) {
  const QRect zone(0, 27, 1366, 693);  // a 1366 x 768 screen less two panels
  struct Cas {
    QRect cadre;
    QPoint coin;
  };
  const QList<Cas> cas{
      {QRect(100, 100, 790, 606), QPoint(100, 100)},  // inside: kept
      {QRect(100, 133, 790, 606), QPoint(100, 114)},  // 19 px below the bottom edge
      {QRect(-40, 10, 790, 606), QPoint(0, 27)},      // over the left edge and the top panel
      {QRect(900, 50, 790, 606), QPoint(576, 50)},    // over the right edge
      {QRect(200, 300, 1500, 800), QPoint(0, 27)},    // larger than the area
  };
  for (const Cas& c : cas) EXPECT_EQ(apparence::dansLaZone(c.cadre, zone), c.coin) << c.cadre.y();
}

// A window without a place of its own opens in the middle of the screen, a
// title bar above it and its bottom inside the screen; shown again, it stays
// where it was.
TEST(Programme, UneFenêtreSansPlaceSOuvreAuMilieuDeLÉcran) {
  Fakes f;
  Programme p(f.services);
  p.enregistrer("frmA", [](Programme&) {
    auto* w = new FenêtreTest;
    w->resize(790, 569);
    return w;
  });
  p.montrer("frmA");
  QWidget* a = p.chargée("frmA");
  const QRect zone = a->screen()->availableGeometry();
  const int barre = a->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, a);
  const QRect g = a->frameGeometry();
  EXPECT_GE(g.top(), zone.top());
  EXPECT_LE(g.bottom() + barre, zone.bottom());
  // Centred, give or take the frame's borders, which are known only once the
  // window is shown.
  EXPECT_LE(std::abs((g.left() - zone.left()) - (zone.right() - g.right())), 4);
  EXPECT_LE(std::abs((g.top() - zone.top()) - (zone.bottom() - g.bottom() - barre)), 4);
  a->hide();
  a->move(zone.topLeft() + QPoint(3, 5));
  p.montrer("frmA");
  EXPECT_EQ(a->pos(), zone.topLeft() + QPoint(3, 5));
}
