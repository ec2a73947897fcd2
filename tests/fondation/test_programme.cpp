/*
 * Exercises the registry that creates windows by name on demand, shows and restarts them, closes
 * them together and runs commands by name. Factories register first; loading or showing a name
 * then creates its window once and reuses it. The main window is handled apart through p.début: it
 * survives a general closing, is disabled by a count of locks and carries the pupil's name that
 * drives the menus.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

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
  p.début.fenêtre = &principale;
  p.enregistrer("frmDébut", [&](Programme&) { return &principale; });
  p.enregistrer("frmA", [](Programme&) { return new FenêtreTest; });
  p.enregistrer("frmB", [](Programme&) { return new FenêtreTest; });
  p.charger("frmDébut");
  p.montrer("frmA");
  p.charger("frmB");  // loaded, never shown
  // The main window is loaded as well but is left out of this list.
  EXPECT_EQ(p.fenêtresChargées().size(), 2);
  p.fermerTout();
  EXPECT_TRUE(p.fenêtresChargées().isEmpty());
  EXPECT_EQ(p.chargée("frmDébut"), &principale);
  // principale is declared after p and so destroyed before it; p must not keep its address.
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
  // Two locks and one release leave a count of one, so the window stays disabled.
  EXPECT_FALSE(principale.isEnabled());
  p.libérerDébut();
  EXPECT_TRUE(principale.isEnabled());
  p.libérerDébut();  // one more release never goes below zero
  // If the extra release had brought the count to -1, this lock would give 0 and leave the window
  // enabled.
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
  // This action was enabled from the start, and clearing the name leaves it so.
  EXPECT_TRUE(lect.isEnabled());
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
