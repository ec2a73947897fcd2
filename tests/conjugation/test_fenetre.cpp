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
#include "LegendeEntiere.h"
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
  // Shown as its callers show it: the infinitive written into the hand-off
  // file and handed over.
  FenêtreConjug* ouvrir(const QString& ligne) { return remettre({ligne}); }
  FenêtreConjug* remettre(const QStringList& remise) {
    écrire("Infinitif.txt", remise);
    p.montrer("frmConjug", remise);
    return p.fenêtre<FenêtreConjug>("frmConjug");
  }
  // What the window shows, in the notation.
  static std::string affiché(FenêtreConjug* w) {
    Tableau t;
    for (int i = 0; i < 11; ++i) t[i] = boîteAffichée(w->RTB[i]);
    return notationTableau(t).toStdString();
  }
  // The engine's boxes as the window draws them: a final line break adds
  // nothing that can be seen and is not drawn.
  static std::string dessiné(Tableau t) {
    for (Boîte& b : t)
      if (b.texte.endsWith(kFinLigne)) {
        b.texte.chop(2);
        b.couleurs.resize(b.texte.size());
      }
    return notationTableau(t).toStdString();
  }
  static std::string attendu(const char* ligne) { return dessiné(conjuguerLigne(QString::fromUtf8(ligne))); }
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

TEST_F(FenêtreConjugTest, SansRemiseLEnTêteDeConceptionEtDesBoîtesVides) {
  p.montrer("frmConjug");
  auto* w = p.fenêtre<FenêtreConjug>("frmConjug");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Table de conjugaison");
  EXPECT_EQ(w->lblVpron->text(), "se transformer ");
  EXPECT_EQ(w->Label1->text(), "se conjugue comme");
  EXPECT_EQ(w->lblVerbe->text(), "verbe");
  EXPECT_EQ(w->lblInfinitif->text(), "se laver");
  EXPECT_EQ(w->Label2->text(), "Conjuguer");
  EXPECT_EQ(w->cmdVerbe->text(), "Transformer");
  EXPECT_EQ(w->cmdFermer->toolTip(), "Clique ici pour quitter l'aide.");
  EXPECT_EQ(affiché(w),
            "RTB1 12\nRTB2 12\nRTB3 12\nRTB4 12\nRTB5 12\nRTB6 11.25\nRTB7 12\nRTB8 12\n"
            "RTB9 12\nRTB10 12\nRTB11 12\n");
  EXPECT_EQ(w->RTB[0]->document()->defaultFont().family(), "Liberation Serif");
  EXPECT_TRUE(w->RTB[5]->document()->defaultFont().bold());
  EXPECT_EQ(w->RTB[5]->document()->defaultFont().pointSizeF(), 11.25);
  EXPECT_EQ(w->étiquettes[9]->text(), "Subjonctif présent");
}

// The header keeps the line exactly as read, while the state gets it trimmed and in lower case: "
// Aimer " becomes "aimer", and the boxes are those of aimer.
TEST_F(FenêtreConjugTest, LigneAvecMajusculeEtBlancsGardéeDansLEnTête) {
  auto* w = ouvrir("  Aimer ");
  EXPECT_EQ(w->lblInfinitif->text(), "  Aimer ");
  EXPECT_EQ(w->état().Infinitif, "aimer");
  EXPECT_EQ(visibles(w), (Visibles{false, false, true, false, false}));
  EXPECT_EQ(affiché(w), attendu("aimer"));
}

// A pronominal line shows a model's table instead of its own: se punir fills the boxes with what
// the line se laver gives, and the button is captioned with what follows the pronoun. Clicking it
// conjugates punir in the same window and leaves none of the five controls in visibles showing.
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
  EXPECT_EQ(affiché(w), dessiné(t));
}

// A verb that exists only as a pronominal verb, typed bare: its pronominal
// table, and no button to a bare verb that has none.
TEST_F(FenêtreConjugTest, VerbePronominalSeulementSansBouton) {
  for (const char* ligne : {"souvenir", "se souvenir"}) {
    auto* w = ouvrir(QString::fromUtf8(ligne));
    EXPECT_EQ(w->lblVpron->text(), "se souvenir") << ligne;
    EXPECT_EQ(w->lblInfinitif->text(), "se lever") << ligne;
    EXPECT_EQ(visibles(w), (Visibles{true, true, false, false, false})) << ligne;
    EXPECT_EQ(affiché(w), attendu("se laver")) << ligne;
  }
}

TEST_F(FenêtreConjugTest, NonVerbe) {
  auto* w = ouvrir("Table");
  EXPECT_EQ(w->lblInfinitif->text(), "Table");
  EXPECT_EQ(w->lblVerbe->text(), "verbe");
  EXPECT_EQ(visibles(w), (Visibles{false, false, true, false, false}));
  EXPECT_EQ(affiché(w),
            "RTB1 20\n\n  table\nRTB2 20\n\n    n'est pas\nRTB3 20\n\n   un verbe !\nRTB4 12\n"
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
  EXPECT_EQ(affiché(w),
            "RTB1 12\nRTB2 12\nRTB3 12\nRTB4 12\nRTB5 12\nRTB6 11.25\nRTB7 12\nRTB8 12\n"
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

// close() does not go through cmdFermer, yet it must unload the window as the button does.
TEST_F(FenêtreConjugTest, LaCaseDeFermetureDécharge) {
  auto* w = ouvrir("finir");
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(p.chargée("frmConjug"), nullptr);
}

TEST_F(FenêtreConjugTest, SeFermeAvecLaFenêtrePrincipale) {
  ouvrir("finir");
  // Makes sure a window is loaded, so that the null pointer below comes from fermerTout. TearDown
  // calls fermerTout again, which must therefore accept having nothing left to close.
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
  // Two sizes are told apart here: tailleDessinée falls below 12 to fit the line, while
  // boîteAffichée still reports the 12 points of the box.
  EXPECT_LT(tailleDessinée(w->RTB[9]), 12);
  EXPECT_EQ(boîteAffichée(w->RTB[9]).taille, 12);
  EXPECT_TRUE(toutVisible(w->RTB[9]));
}

// Shrinking must stay an exception: for these verbs the drawn size equals the one in the state,
// box by box, even where the state already asks for less than 12 points, as in RTB5 of s'amuser.
TEST_F(FenêtreConjugTest, LesTablesCourantesSontDessinéesÀLeurTaille) {
  for (const char* mot : {"être", "avoir", "aller", "finir", "s'amuser", "se laver", "pleuvoir"}) {
    auto* w = ouvrir(QString::fromUtf8(mot));
    for (int i = 0; i < 11; ++i)
      EXPECT_EQ(tailleDessinée(w->RTB[i]), w->état().RTB[i].taille) << mot << " RTB" << i + 1;
  }
}

// What is handed over reads as its file would: its first line only.
TEST_F(FenêtreConjugTest, LaRemiseSeLitCommeSonFichierSeulementSaPremièreLigne) {
  auto* w = remettre({"Rafraîchir", "finir"});
  EXPECT_EQ(w->lblInfinitif->text(), "Rafraîchir");
  EXPECT_EQ(affiché(w), attendu("rafraîchir"));
}

TEST_F(FenêtreConjugTest, UnePremièreLigneDémesuréeCommeRemiseVide) {
  auto* w = remettre({QString(2000, 'a'), "finir"});
  EXPECT_EQ(w->lblInfinitif->text(), "se laver");
  EXPECT_TRUE(boîteAffichée(w->RTB[0]).texte.isEmpty());
}

// The window conjugates what it was handed: a hand-off that another program
// sharing the folder writes later changes nothing in it.
TEST_F(FenêtreConjugTest, LeBoutonConjugueLeVerbeReçuQuoiQuÉcriveUnAutreProgramme) {
  auto* w = ouvrir("se punir");
  écrire("Infinitif.txt", {"finir"});
  QTest::mouseClick(w->cmdVerbe, Qt::LeftButton);
  EXPECT_EQ(w->lblInfinitif->text(), "punir");
  EXPECT_EQ(w->état().Infinitif, "punir");
}

TEST_F(FenêtreConjugTest, UneRemiseVideMontreLEnTêteDuDessin) {
  auto* w = remettre({});
  EXPECT_EQ(w->lblInfinitif->text(), "se laver");
  EXPECT_EQ(visibles(w), (Visibles{true, true, true, true, true}));
  EXPECT_TRUE(boîteAffichée(w->RTB[0]).texte.isEmpty());
}

// With nothing handed over the button conjugates what the state kept from
// the last pronominal input of the run.
TEST_F(FenêtreConjugTest, BoutonSansRemiseApresUneEntréePronominale) {
  auto* w = ouvrir("se finir");
  QTest::mouseClick(w->cmdFermer, Qt::LeftButton);
  QApplication::processEvents();
  w = remettre({});
  EXPECT_EQ(w->lblInfinitif->text(), "se laver");
  QTest::mouseClick(w->cmdVerbe, Qt::LeftButton);
  EXPECT_EQ(w->lblInfinitif->text(), "finir");
  EXPECT_EQ(affiché(w), attendu("finir"));
}

// The header shows the line as read, even when it looks like markup.
TEST_F(FenêtreConjugTest, LEnTêteMontreLeTexteTelQuel) {
  // Compares the width the label asks for with that of the raw characters. A label that
  // interpreted the tags would leave them out and ask for less room.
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

// The window design: places (twips / 15), fonts and colours of every control.
TEST_F(FenêtreConjugTest, DessinDeLaFenêtre) {
  p.montrer("frmConjug");
  auto* w = p.fenêtre<FenêtreConjug>("frmConjug");
  EXPECT_EQ(w->size(), QSize(790, 569));
  EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 192, 192));
  struct Cas {
    QWidget* contrôle;
    QRect place;
    double points;
    bool gras;
    QColor texte, fond;  // fond invalid: a button
  };
  const QColor noir(0, 0, 0);
  const Cas en_tête[] = {
      {w->lblVpron, {16, 16, 169, 33}, 18, true, QColor(255, 0, 0), QColor(0xC0, 0xFF, 0xFF)},
      {w->Label1, {192, 20, 153, 25}, 12.75, true, noir, QColor(0xE0, 0xE0, 0xE0)},
      {w->lblVerbe, {272, 16, 73, 33}, 18, true, noir, QColor(0xFF, 0xFF, 0xC0)},
      {w->lblInfinitif, {350, 16, 186, 33}, 18, true, QColor(0, 0, 255), QColor(255, 255, 255)},
      {w->Label2, {560, 20, 89, 25}, 12.75, true, QColor(0x80, 0, 0x80), QColor(0xFF, 0xC0, 0xC0)},
      {w->cmdVerbe, {648, 16, 129, 33}, 15.75, false, {}, {}},
      {w->cmdFermer, {640, 468, 97, 41}, 14.25, false, {}, {}},
  };
  for (const Cas& c : en_tête) {
    const std::string nom = c.contrôle->objectName().toStdString();
    EXPECT_EQ(c.contrôle->geometry(), c.place) << nom;
    EXPECT_EQ(c.contrôle->font().family(), "Liberation Serif") << nom;
    EXPECT_DOUBLE_EQ(c.contrôle->font().pointSizeF(), c.points) << nom;
    EXPECT_EQ(c.contrôle->font().bold(), c.gras) << nom;
    // Buttons stop here: the checks below read label colours, and the cast to QLabel is valid only
    // for the entries with a background.
    if (!c.fond.isValid()) continue;
    EXPECT_EQ(c.contrôle->palette().color(QPalette::WindowText), c.texte) << nom;
    EXPECT_EQ(c.contrôle->palette().color(QPalette::Window), c.fond) << nom;
    auto* l = static_cast<QLabel*>(c.contrôle);
    EXPECT_EQ(l->alignment(), Qt::AlignCenter) << nom;
    EXPECT_EQ(l->frameShape(), QFrame::Box) << nom;
  }
  EXPECT_EQ(w->cmdFermer->text(), "&Fermer");

  // The grid: three rows of four, four and three cells.
  const int colonnes[4] = {16, 208, 408, 600};
  const int hauts[3] = {64, 232, 400};
  const char* titres[11] = {"Présent de l'indicatif", "Futur simple", "Imparfait", "Passé simple",
                            "Passé composé", "Futur antérieur", "Plus-que-parfait", "Passé antérieur",
                            "Conditionnel présent", "Subjonctif présent", "Impératif présent"};
  for (int i = 0; i < 11; ++i) {
    QLabel* l = w->étiquettes[i];
    EXPECT_EQ(l->text(), QString::fromUtf8(titres[i]));
    // i % 4 gives the column and i / 4 the row: i = 9, the tenth cell, lands at x = 208, y = 400.
    EXPECT_EQ(l->geometry(), QRect(colonnes[i % 4], hauts[i / 4], 177, 25)) << titres[i];
    EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 14.25);
    EXPECT_EQ(l->font().family(), "Liberation Serif");
    EXPECT_EQ(l->alignment(), Qt::AlignCenter);
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
    // Each box starts 24 pixels below the top of a title 25 pixels high, so the two share one row
    // of pixels; for i = 9 the top is 424.
    EXPECT_EQ(w->RTB[i]->geometry(), QRect(colonnes[i % 4], hauts[i / 4] + 24, 177, 129)) << "RTB" << i + 1;
  }
}

// A long typed infinitive shows whole in the header, in a smaller size than
// the design's where it must; a short one keeps the design's size.
TEST_F(FenêtreConjugTest, UnLongInfinitifSeLitEnEntierDansLEnTête) {
  auto* w = ouvrir("se réapprovisionner");
  // Taken after the long line was shown, so this is the size fitted to that line. The last check
  // needs se laver to come out larger, which shows that the reduction does not carry over to the
  // next line.
  const double dessin = w->lblVpron->font().pointSizeF();
  EXPECT_EQ(w->lblVpron->text(), "se réapprovisionner");
  EXPECT_TRUE(légendeEntière(w->lblVpron));
  ouvrir("anticonstitutionnaliser encore");
  EXPECT_TRUE(légendeEntière(w->lblInfinitif));
  ouvrir("se laver");
  EXPECT_TRUE(légendeEntière(w->lblVpron));
  EXPECT_GT(w->lblVpron->font().pointSizeF(), dessin);
}
