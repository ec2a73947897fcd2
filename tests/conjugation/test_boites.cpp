// The boxes keep their buffers from one verb to the next: what was handed
// out before (the window's copy of the boxes) never changes, the boxes hold
// the last verb only whatever came before it, and a cleared box is empty.
#include <gtest/gtest.h>

#include "Notation.h"

TEST(Boîtes, LesBoîtesDéjàRemisesNeChangentPasAuVerbeSuivant) {
  ÉtatConjugaison état;
  const Tableau chanter = ouvrirSur("chanter", état).boîtes;
  const QString attendu = notationTableau(chanter);
  for (const char* suivant : {"finir", "rafraîchir", "aller", "être", "table", "se lever", "envoyer"}) {
    ouvrirSur(suivant, état);
    EXPECT_EQ(notationTableau(chanter), attendu) << suivant;
  }
  // The state's boxes hold the last verb only: the longer texts before it
  // left nothing behind.
  ouvrirSur("rafraîchir", état);
  ouvrirSur("chanter", état);
  EXPECT_EQ(notationTableau(état.RTB), attendu);
  for (const Boîte& b : état.RTB) EXPECT_EQ(b.couleurs.size(), b.texte.size());
}

// A verb far longer than any before it, and a short one after it: each
// table is the one a window opened on that verb alone shows.
TEST(Boîtes, UnVerbeTrèsLongPuisUnCourt) {
  const QString long_ = QString(400, u'a') + QStringLiteral("indre");
  ÉtatConjugaison état;
  for (const QString& verbe : {QStringLiteral("voir"), long_, QStringLiteral("s'asseoir"), QStringLiteral("voir")}) {
    ouvrirSur(verbe, état);
    EXPECT_EQ(notationTableau(état.RTB), notationTableau(conjuguerLigne(verbe))) << verbe.size();
    for (const Boîte& b : état.RTB) EXPECT_EQ(b.couleurs.size(), b.texte.size()) << verbe.size();
  }
  EXPECT_TRUE(notationTableau(conjuguerLigne(long_)).contains(QString(400, u'a') + QStringLiteral("ign[ions]")));
}

TEST(Boîtes, UneBoîteViderEstVideEtNoireEtSaCopieReste) {
  ÉtatConjugaison état;
  ouvrirSur("manger", état);
  const Boîte copie = état.boîte(Temps::Présent);
  Boîte& b = état.boîte(Temps::Présent);
  b.vider();
  EXPECT_TRUE(b.texte.isEmpty());
  EXPECT_TRUE(b.couleurs.empty());
  EXPECT_EQ(notationBoîte(b, 1), "RTB1 12\n");
  EXPECT_EQ(notationBoîte(copie, 1), notationTableau(conjuguerLigne("manger")).section("RTB2", 0, 0));
  // A shorter text after a longer one: every colour black again.
  état.boîte(Temps::Futur).remplacer("ab");
  EXPECT_EQ(état.boîte(Temps::Futur).couleurs, (std::vector<Couleur>{Couleur::Noir, Couleur::Noir}));
}
