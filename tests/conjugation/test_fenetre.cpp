// The conjugation-table window, offscreen: header states, the button path,
// a fresh start on every show, font sizes, boxes never clipped, closing with
// the main window.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "DossierTest.h"
#include "Faux.h"
#include "FenetreConjug.h"
#include "FenetresConjugaison.h"
#include "Notation.h"
#include "Programme.h"
#include "RenduBoite.h"

namespace {

class FenêtreConjugTest : public DossierTest {
 protected:
  Fakes f;
  Programme p{f.services};
  void SetUp() override {
    DossierTest::SetUp();
    enregistrerFenêtresConjugaison(p);
  }
  void TearDown() override {
    p.fermerTout();
    DossierTest::TearDown();
  }
  FenêtreConjug* ouvrir(const QString& ligne) {
    écrire("Infinitif.txt", {ligne});
    p.montrer("frmConjug");
    return p.fenêtre<FenêtreConjug>("frmConjug");
  }
  // What the window shows, in the notation.
  static std::string affiché(FenêtreConjug* w) {
    Tableau t;
    for (int i = 0; i < 11; ++i) t[i] = boîteAffichée(w->RTB[i]);
    return notationTableau(t).toStdString();
  }
  static std::string attendu(const char* ligne) {
    return notationTableau(conjuguerLigne(QString::fromUtf8(ligne))).toStdString();
  }
  struct Visibles {
    bool vpron, label1, verbe, label2, bouton;
    bool operator==(const Visibles&) const = default;
  };
  static Visibles visibles(FenêtreConjug* w) {
    return {w->lblVpron->isVisible(), w->Label1->isVisible(), w->lblVerbe->isVisible(), w->Label2->isVisible(),
            w->cmdVerbe->isVisible()};
  }
};

}  // namespace

TEST_F(FenêtreConjugTest, SansFichierLEnTêteDeConceptionEtDesBoîtesVides) {
  p.montrer("frmConjug");
  auto* w = p.fenêtre<FenêtreConjug>("frmConjug");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Zozizovudid");
  EXPECT_EQ(w->lblVpron->text(), "se transformer ");
  EXPECT_EQ(w->Label1->text(), "se conjugue comme");
  EXPECT_EQ(w->lblVerbe->text(), "verbe");
  EXPECT_EQ(w->lblInfinitif->text(), "se laver");
  EXPECT_EQ(w->Label2->text(), "Conjuguer");
  EXPECT_EQ(w->cmdVerbe->text(), "Transformer");
  EXPECT_EQ(w->cmdFermer->toolTip(), "Clique ici pour quitter l'aide.");
  EXPECT_EQ(affiché(w), "RTB1 12\nRTB2 12\nRTB3 12\nRTB4 12\nRTB5 12\nRTB6 11.25\nRTB7 12\nRTB8 12\n"
                        "RTB9 12\nRTB10 12\nRTB11 12\n");
  EXPECT_EQ(w->RTB[0]->document()->defaultFont().family(), "Liberation Serif");
  EXPECT_TRUE(w->RTB[5]->document()->defaultFont().bold());
  EXPECT_EQ(w->RTB[5]->document()->defaultFont().pointSizeF(), 11.25);
  EXPECT_EQ(w->étiquettes[9]->text(), "Subjonctif présent");
}

TEST_F(FenêtreConjugTest, LigneAvecMajusculeEtBlancsGardéeDansLEnTête) {
  auto* w = ouvrir("  Aimer ");
  EXPECT_EQ(w->lblInfinitif->text(), "  Aimer ");
  EXPECT_EQ(w->état().Infinitif, "aimer");
  EXPECT_EQ(visibles(w), (Visibles{false, false, true, false, false}));
  EXPECT_EQ(affiché(w), attendu("aimer"));
}

TEST_F(FenêtreConjugTest, TablePronominaleEtBoutonDuVerbeNu) {
  auto* w = ouvrir("se punir");
  EXPECT_EQ(w->lblVpron->text(), "se punir");
  EXPECT_EQ(w->lblInfinitif->text(), "se lever");
  EXPECT_EQ(w->cmdVerbe->text(), "punir");
  EXPECT_EQ(visibles(w), (Visibles{true, true, false, true, true}));
  EXPECT_EQ(affiché(w), attendu("se laver"));

  QTest::mouseClick(w->cmdVerbe, Qt::LeftButton);
  EXPECT_EQ(w->lblInfinitif->text(), "punir");
  EXPECT_EQ(visibles(w), (Visibles{false, false, false, false, false}));
  // punir's table, with RTB5 kept at the pronominal table's 11 points.
  Tableau t = conjuguerLigne("punir");
  t[4].taille = 11;
  EXPECT_EQ(affiché(w), notationTableau(t).toStdString());
}

TEST_F(FenêtreConjugTest, NonVerbe) {
  auto* w = ouvrir("Table");
  EXPECT_EQ(w->lblInfinitif->text(), "Table");
  EXPECT_EQ(w->lblVerbe->text(), "verbe");
  EXPECT_EQ(visibles(w), (Visibles{false, false, true, false, false}));
  EXPECT_EQ(affiché(w), "RTB1 20\n\n  table\nRTB2 20\n\n    n'est pas\nRTB3 20\n\n   un verbe !\nRTB4 12\n"
                        "RTB5 12\nRTB6 11.25\nRTB7 12\nRTB8 12\nRTB9 12\nRTB10 12\nRTB11 12\n");
}

TEST_F(FenêtreConjugTest, ChaqueAffichageRepartDeLaConception) {
  auto* w = ouvrir("s'amuser");
  ASSERT_EQ(w->RTB[4]->document()->defaultFont().pointSizeF(), 10);
  // Shown again while open, on another verb: header and sizes as on a first opening.
  auto* w2 = ouvrir("clore");
  EXPECT_EQ(w2, w);
  EXPECT_EQ(visibles(w), (Visibles{false, false, true, false, false}));
  EXPECT_EQ(w->lblInfinitif->text(), "clore");
  EXPECT_EQ(affiché(w), "RTB1 12\nRTB2 12\nRTB3 12\nRTB4 12\nRTB5 12\nRTB6 11.25\nRTB7 12\nRTB8 12\n"
                        "RTB9 12\nRTB10 12\nRTB11 12\n");
  ouvrir("se laver");
  EXPECT_EQ(visibles(w), (Visibles{true, true, false, true, true}));
  EXPECT_EQ(affiché(w), attendu("se laver"));
}

TEST_F(FenêtreConjugTest, FermerPuisRouvrirDonneDesBoîtesNeuves) {
  auto* w = ouvrir("s'amuser");
  QTest::mouseClick(w->cmdFermer, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(p.chargée("frmConjug"), nullptr);
  w = ouvrir("pleuvoir");
  // The impersonal verbs size only RTB6: RTB7 and RTB8 are at their design size.
  EXPECT_EQ(affiché(w), attendu("pleuvoir"));
  EXPECT_EQ(w->RTB[6]->document()->defaultFont().pointSizeF(), 12);
  // The state outlives the window.
  EXPECT_EQ(w->état().VerbeNu, "amuser");
}

TEST_F(FenêtreConjugTest, LaCaseDeFermetureDécharge) {
  auto* w = ouvrir("finir");
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(p.chargée("frmConjug"), nullptr);
}

TEST_F(FenêtreConjugTest, SeFermeAvecLaFenêtrePrincipale) {
  ouvrir("finir");
  ASSERT_EQ(p.fenêtresChargées().size(), 1);
  p.fermerTout();
  EXPECT_EQ(p.chargée("frmConjug"), nullptr);
}

TEST_F(FenêtreConjugTest, AucuneBoîteCoupéeNiDéfilée) {
  for (const char* mot : {"être", "avoir", "aller", "finir", "rafraîchir", "s'amuser", "se laver", "pleuvoir",
                          "table", "anticonstitutionnalisir", "désassortir", "interdire"}) {
    auto* w = ouvrir(QString::fromUtf8(mot));
    for (int i = 0; i < 11; ++i) {
      EXPECT_TRUE(toutVisible(w->RTB[i])) << mot << " RTB" << i + 1;
      EXPECT_EQ(w->RTB[i]->verticalScrollBar()->value(), 0);
    }
  }
  // A line too wide for the box is drawn smaller; the box keeps its size.
  auto* w = ouvrir("anticonstitutionnalisir");
  EXPECT_LT(tailleDessinée(w->RTB[9]), 12);
  EXPECT_EQ(boîteAffichée(w->RTB[9]).taille, 12);
  EXPECT_TRUE(toutVisible(w->RTB[9]));
}

TEST_F(FenêtreConjugTest, LesTablesCourantesSontDessinéesÀLeurTaille) {
  for (const char* mot : {"être", "avoir", "aller", "finir", "s'amuser", "se laver", "pleuvoir"}) {
    auto* w = ouvrir(QString::fromUtf8(mot));
    for (int i = 0; i < 11; ++i)
      EXPECT_EQ(tailleDessinée(w->RTB[i]), w->état().RTB[i].taille) << mot << " RTB" << i + 1;
  }
}

TEST_F(FenêtreConjugTest, LeFichierEstLuEnWindows1252EtSeulementSaPremièreLigne) {
  écrire("Infinitif.txt", {"Rafraîchir", "finir"});
  p.montrer("frmConjug");
  auto* w = p.fenêtre<FenêtreConjug>("frmConjug");
  EXPECT_EQ(w->lblInfinitif->text(), "Rafraîchir");
  EXPECT_EQ(affiché(w), attendu("rafraîchir"));
}

TEST_F(FenêtreConjugTest, FichierVideCommeFichierAbsent) {
  écrireOctets("Infinitif.txt", QByteArray());
  p.montrer("frmConjug");
  auto* w = p.fenêtre<FenêtreConjug>("frmConjug");
  EXPECT_EQ(w->lblInfinitif->text(), "se laver");
  EXPECT_EQ(visibles(w), (Visibles{true, true, true, true, true}));
  EXPECT_TRUE(boîteAffichée(w->RTB[0]).texte.isEmpty());
}

// Without a hand-off file the button conjugates what the state kept from
// the last pronominal input of the run.
TEST_F(FenêtreConjugTest, BoutonSansFichierApresUneEntréePronominale) {
  auto* w = ouvrir("se finir");
  QTest::mouseClick(w->cmdFermer, Qt::LeftButton);
  QApplication::processEvents();
  QFile::remove("Infinitif.txt");
  p.montrer("frmConjug");
  w = p.fenêtre<FenêtreConjug>("frmConjug");
  EXPECT_EQ(w->lblInfinitif->text(), "se laver");
  QTest::mouseClick(w->cmdVerbe, Qt::LeftButton);
  EXPECT_EQ(w->lblInfinitif->text(), "finir");
  EXPECT_EQ(affiché(w), attendu("finir"));
}

// The header shows the line as read, even when it looks like markup.
TEST_F(FenêtreConjugTest, LEnTêteMontreLeTexteTelQuel) {
  const auto toutLeTexte = [](QLabel* l) {
    return l->sizeHint().width() >= QFontMetrics(l->font()).horizontalAdvance(l->text());
  };
  auto* w = ouvrir("<b>Aimer</b>");
  EXPECT_EQ(w->lblInfinitif->text(), "<b>Aimer</b>");
  EXPECT_TRUE(toutLeTexte(w->lblInfinitif));
  w = ouvrir("se <i>laver");
  EXPECT_EQ(w->lblVpron->text(), "se <i>laver");
  EXPECT_TRUE(toutLeTexte(w->lblVpron));
  EXPECT_EQ(w->cmdVerbe->text(), "<i>laver");
}
