// The delivered list of the infinitives that the conjugation table leaves
// unconjugated: each is a known verb of the delivered lists, and the table
// shows no form of it.
#include <gtest/gtest.h>

#include "DossierTest.h"
#include "FichierTexte.h"
#include "Notation.h"

TEST(VerbesNonConjugués, ChacunEstConnuEtLaTableNEnDonneAucuneForme) {
  const QString données = dossierSource() + QStringLiteral("/app/donnees/");
  const auto exclus = fichier::lireLignes(données + QStringLiteral("verbes_non_conj.txt"));
  ASSERT_TRUE(exclus.has_value());
  ASSERT_FALSE(exclus->isEmpty());
  for (const QString& v : *exclus) {
    const auto liste = fichier::lireLignes(données + QStringLiteral("conjug_vb_") + v.left(1) + QStringLiteral(".txt"));
    EXPECT_TRUE(liste && liste->contains(v)) << v.toStdString();
    const Tableau t = conjuguerLigne(v);
    // No tense box holds a form: they stay empty, or hold the message that
    // the word is not conjugated, in the first three boxes only.
    for (int i = 3; i < 11; ++i) EXPECT_TRUE(t[i].texte.isEmpty()) << v.toStdString() << " RTB" << i + 1;
    for (int i = 0; i < 3; ++i)
      EXPECT_FALSE(t[i].contient(Couleur::Terminaison)) << v.toStdString() << " RTB" << i + 1;
  }
}
