// Captions too long for their label's box are drawn smaller, whole; a caption
// that fits keeps the design's font. The exercise window and the pages.
#include "Apparence.h"
#include "Banc.h"
#include "Catalogue.h"
#include "FenetreExercice.h"
#include "LegendeEntiere.h"
#include "PagesTemps.h"

namespace {

const QString kLongNom = QStringLiteral("Jean-Baptiste Lefèvre-Dupont");

class Légendes : public Banc {
 protected:
  FenêtreExercice* exercice(const exercice::DonnéesExercice& d) {
    EXPECT_TRUE(exercice::écrireFichExercice(d));
    programme.montrer(QStringLiteral("frmExercice"), exercice::versLignes(d));
    return programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
  }
  // The caption is whole, in the design's family and weight, smaller than
  // the design's size.
  static void réduite(const Légende* l, double tailleDessin) {
    SCOPED_TRACE(l->text().toStdString());
    EXPECT_TRUE(légendeEntière(l));
    EXPECT_DOUBLE_EQ(l->policeDessin().pointSizeF(), tailleDessin);
    EXPECT_LT(l->font().pointSizeF(), tailleDessin);
    EXPECT_EQ(l->font().family(), l->policeDessin().family());
    EXPECT_EQ(l->font().bold(), l->policeDessin().bold());
    // It needed to be smaller: at the design's size it is cut.
    QLabel dessin(l->text());
    dessin.setFrameShape(l->frameShape());
    dessin.setAlignment(l->alignment());
    dessin.setWordWrap(l->wordWrap());
    dessin.setFont(l->policeDessin());
    dessin.resize(l->size());
    EXPECT_FALSE(légendeEntière(&dessin));
  }
};

TEST_F(Légendes, LeTitreDeLExercice112SeLitEnEntierPuisUnTitreCourtRetrouveSaTaille) {
  auto d = catalogue::entrée(QStringLiteral("1.12"));
  ASSERT_TRUE(d.has_value());
  ASSERT_EQ(d->TypeVerbe, QStringLiteral("Verbes du 3e groupe en ire et ivre"));
  FenêtreExercice* w = exercice(*d);
  EXPECT_EQ(w->lblTypeVerbe->text(), d->TypeVerbe);
  réduite(w->lblTypeVerbe, 18);
  EXPECT_EQ(w->lblTypeVerbe->geometry(), apparence::rect(6720, 1680, 4455, 495));
  // The next exercise's title fits: the design's font again, exactly.
  exercice(exerciceNuméroté());
  EXPECT_EQ(w->lblTypeVerbe->text(), QStringLiteral("Verbes en cer et ger"));
  EXPECT_EQ(w->lblTypeVerbe->font(), apparence::police(QStringLiteral("Times New Roman"), 18));
  EXPECT_TRUE(légendeEntière(w->lblTypeVerbe));
}

TEST_F(Légendes, UnLongNomDÉlèveSeLitEnEntierDansLaFenêtreDExerciceEtLesPages) {
  const QFont dessin = apparence::police(QStringLiteral("Times New Roman"), 18.75, true);
  programme.état.définirNomElève(kLongNom);
  FenêtreExercice* w = exercice(exerciceNuméroté());
  EXPECT_EQ(w->lblNomElève->text(), kLongNom);
  réduite(w->lblNomElève, 18.75);
  PageTemps* p = nullptr;
  for (const DescriptionPage& d : descriptionsPages()) {
    programme.montrer(d.nom);
    p = programme.fenêtre<PageTemps>(d.nom);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lblNomElève->text(), kLongNom);
    réduite(p->lblNomElève, 18.75);
    EXPECT_EQ(p->lblNomElève->geometry(), apparence::rect(5220, d.nomHaut, 3975, 495));
  }
  // The pupil dialog hands a short name: the design's font again; a long
  // one again: smaller.
  w->recevoirElève(QStringLiteral("Léa"));
  p->recevoirElève(QStringLiteral("Léa"));
  EXPECT_EQ(w->lblNomElève->font(), dessin);
  EXPECT_EQ(p->lblNomElève->font(), dessin);
  w->recevoirElève(kLongNom);
  réduite(w->lblNomElève, 18.75);
  EXPECT_EQ(w->lblClasse->font(), dessin);
}

TEST_F(Légendes, LesRéponsesJustesAuPremierEssaiTiennentSurDeuxLignesSansDeuxPointsSeuls) {
  FenêtreExercice* w = exercice(exerciceNuméroté());
  réduite(w->lblRépJPremEs, 12);
  EXPECT_EQ(lignesDe(w->lblRépJPremEs), 2);
  EXPECT_EQ(w->lblRépJPremEs->geometry(), apparence::rect(360, 6000, 2400, 615));
  // The box stays left of its count.
  EXPECT_LE(w->lblRépJPremEs->geometry().right(), w->lblRépJ->geometry().left());
}

TEST_F(Légendes, LesLibellésQuiTiennentGardentLeurTaille) {
  FenêtreExercice* w = exercice(exerciceNuméroté());
  for (const QLabel* l : std::initializer_list<const QLabel*>{w->lblNomElève, w->lblClasse, w->lblTypeVerbe,
                                                              w->lblTemps, w->lblSco, w->Label1[9]}) {
    SCOPED_TRACE(l->text().toStdString());
    EXPECT_TRUE(légendeEntière(l));
    EXPECT_EQ(l->font(), static_cast<const Légende*>(l)->policeDessin());
  }
  programme.montrer(QStringLiteral("frmPrésImp"));
  auto* p = programme.fenêtre<PageTemps>(QStringLiteral("frmPrésImp"));
  EXPECT_TRUE(légendeEntière(p->Label2));
  EXPECT_EQ(p->Label2->font(), apparence::police(QStringLiteral("Times New Roman"), 12, true));
}

}  // namespace
