#include <QAction>
#include <QLabel>
#include <QPushButton>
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
  EXPECT_EQ(p.chargée("frmA"), nullptr);
  p.montrer("frmA");
  p.montrer("frmA");
  auto* a = p.fenêtre<FenêtreTest>("frmA");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(créations, 1);
  EXPECT_EQ(a->démarrages, 2);
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(p.charger("inconnue"), nullptr);
}

TEST(Programme, FermerToutDéchargeToutSaufLaFenêtrePrincipale) {
  Fakes f;
  Programme p(f.services);
  QWidget principale;
  p.début.fenêtre = &principale;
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
  p.début.fenêtre = nullptr;
}

TEST(Programme, LaFenêtrePrincipaleResteDésactivéeJusquAuDernierDialogue) {
  Fakes f;
  Programme p(f.services);
  QWidget principale;
  p.début.fenêtre = &principale;
  p.verrouillerDébut();
  p.verrouillerDébut();
  p.libérerDébut();
  EXPECT_FALSE(principale.isEnabled());
  p.libérerDébut();
  EXPECT_TRUE(principale.isEnabled());
  p.libérerDébut();  // one more release never goes below zero
  p.verrouillerDébut();
  EXPECT_FALSE(principale.isEnabled());
  p.début.fenêtre = nullptr;
}

TEST(Programme, ViderLElèveÉteintLesDeuxMenusDeLElèveChoisi) {
  Fakes f;
  Programme p(f.services);
  QLabel classe, élève;
  QAction imp, sup, lect;
  p.début.lblClasse = &classe;
  p.début.lblNomElève = &élève;
  p.début.mnuImpRésultElèveChoisi = &imp;
  p.début.mnuSupRésultElevChoisi = &sup;
  p.début.mnuLectRésultElèves = &lect;
  p.début.définirNomElève("Zoé");
  EXPECT_TRUE(imp.isEnabled());
  EXPECT_EQ(p.début.nomElève(), QStringLiteral("Zoé"));
  p.début.définirNomElève("");
  EXPECT_FALSE(imp.isEnabled());
  EXPECT_FALSE(sup.isEnabled());
  EXPECT_TRUE(lect.isEnabled());
}

TEST(Programme, CommandesEnregistrées) {
  Fakes f;
  Programme p(f.services);
  int n = 0;
  p.enregistrerCommande("mnuX", [&] { ++n; });
  EXPECT_TRUE(p.exécuter("mnuX"));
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
