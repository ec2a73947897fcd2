// The embedded catalogue: the loader, and every exercise file present.
#include <QSet>
#include <gtest/gtest.h>

#include "Catalogue.h"
#include "FichierTexte.h"
#include "PagesTemps.h"

namespace {

TEST(ChargeurCatalogue, LeChargeurLitUnFichierDe78LignesEtRefuseLesAutres) {
  EXPECT_EQ(catalogue::ressource(QStringLiteral("1.10")), QStringLiteral(":/catalogue/1.10.txt"));
  const auto d = catalogue::entrée(QStringLiteral("0.1"));
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->Niveau, QStringLiteral("0.1"));
  EXPECT_EQ(d->Temps, QStringLiteral("Présent de l'indicatif"));
  const exercice::Phrase premier{QStringLiteral("Les feuilles mortes"), QStringLiteral("tomberont"),
                                 QStringLiteral("tombent"), QStringLiteral("tomber"), QStringLiteral("en automne.")};
  EXPECT_EQ(d->phrases[0], premier);
  EXPECT_EQ(d->phrases[14].Droite, QStringLiteral("une chanson n°15 à l'école."));
  EXPECT_FALSE(catalogue::entrée(QStringLiteral("0.2")).has_value());  // 77 lines
  EXPECT_FALSE(catalogue::entrée(QStringLiteral("0.3")).has_value());  // another level code inside
  EXPECT_FALSE(catalogue::entrée(QStringLiteral("12.1")).has_value());
  EXPECT_TRUE(catalogue::niveauxPrésents().contains(QStringLiteral("0.1")));
}

// Each exercise file of the program: a level code of a page button, exactly
// 78 lines, the page's tense, 15 sentences that each have an answer and an
// infinitive, and the same 78 lines when written out again.
TEST(ChargeurCatalogue, ChaqueFichierPrésentEstUnExerciceComplet) {
  QMap<QString, QString> tempsDesNiveaux;
  for (const DescriptionPage& p : descriptionsPages())
    for (int n = 1; n <= p.nbBoutons(); ++n) tempsDesNiveaux[QStringLiteral("%1.%2").arg(p.numéro).arg(n)] = p.titre;
  int vus = 0;
  for (const QString& niveau : catalogue::niveauxPrésents()) {
    if (niveau.startsWith(QStringLiteral("0."))) continue;  // the loader's own fixtures
    SCOPED_TRACE(niveau.toStdString());
    ASSERT_TRUE(tempsDesNiveaux.contains(niveau));
    const auto d = catalogue::entrée(niveau);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->Temps, tempsDesNiveaux.value(niveau));
    EXPECT_FALSE(d->TypeVerbe.isEmpty());
    for (const exercice::Phrase& p : d->phrases) {
      EXPECT_FALSE(p.Réponse.isEmpty());
      EXPECT_FALSE(p.InfinitifPhrase.isEmpty());
    }
    EXPECT_EQ(exercice::versLignes(*d), fichier::lireLignes(catalogue::ressource(niveau)));
    ++vus;
  }
  // All 67 exercises of the pages are there.
  EXPECT_EQ(vus, 67);
}

}  // namespace
