// The models of fuir, mourir, bouillir, ouvrir and courir beyond their
// golden tables: the stem they leave in the state, and the sizes of the
// compound boxes after a table that set other sizes in the same window.
#include <gtest/gtest.h>

#include "Classifieur.h"
#include "Bouton.h"
#include "Notation.h"

TEST(ModèlesFuirÀCourir, LeDernierRadicalResteDansLÉtat) {
  struct Cas {
    const char* infinitif;
    const char* radical;
  };
  const Cas cas[] = {
      {"fuir", "fuy"},
      {"mourir", "mour"},
      {"bouillir", "bouill"},
      {"rebouillir", "rebouill"},
      {"ouvrir", "ouvr"},
      {"redécouvrir", "redécouvr"},
      {"souffrir", "souffr"},
      {"courir", "cour"},
      {"parcourir", "parcour"},
  };
  for (const Cas& c : cas) {
    ÉtatConjugaison é;
    é.Radical = QStringLiteral("xyz");
    ouvrirSur(QString::fromUtf8(c.infinitif), é);
    EXPECT_EQ(é.Radical, QString::fromUtf8(c.radical)) << c.infinitif;
  }
}

TEST(ModèlesFuirÀCourir, TaillesAprèsUneTablePronominale) {
  struct Cas {
    const char* entrée;
    std::vector<double> tailles;
  };
  // se lever leaves RTB5 at 11 and RTB6 at 10, s'élever RTB5 at 10: RTB5
  // keeps it, RTB6 to RTB8 follow each model's rule.
  const Cas cas[] = {
      {"se fuir", {12, 12, 12, 12, 11, 11, 11, 11, 12, 12, 12}},
      {"se mourir", {12, 12, 12, 12, 11, 11, 11, 11, 12, 12, 12}},
      {"se rebouillir", {12, 12, 12, 12, 11, 10, 10, 10, 12, 12, 12}},
      {"se découvrir", {12, 12, 12, 12, 11, 11, 10, 11, 12, 12, 12}},
      {"s'entrouvrir", {12, 12, 12, 12, 10, 10, 10, 10, 12, 12, 12}},
      {"s'offrir", {12, 12, 12, 12, 10, 11, 11, 11, 12, 12, 12}},
      {"se parcourir", {12, 12, 12, 12, 11, 11, 11, 11, 12, 12, 12}},
      {"se reparcourir", {12, 12, 12, 12, 11, 10, 10, 10, 12, 12, 12}},
  };
  for (const Cas& c : cas) EXPECT_EQ(tailles(aprèsBouton(c.entrée)), c.tailles) << c.entrée;
}

// The plain verb after the pronominal table shows the same boxes as the verb
// typed alone, sizes apart.
TEST(ModèlesFuirÀCourir, LeVerbeNuNeGardeRienDeLaTablePronominale) {
  for (const char* pronominal : {"se fuir", "se mourir", "s'ouvrir", "se secourir"}) {
    ÉtatConjugaison é = aprèsBouton(pronominal);
    Tableau seul = conjuguerLigne(é.Infinitif);
    for (int i = 0; i < 11; ++i) seul[i].taille = é.RTB[i].taille;
    EXPECT_EQ(notationTableau(é.RTB), notationTableau(seul)) << pronominal;
  }
}
