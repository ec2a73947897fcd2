/*
 * Checks the notation that writes a box as text, and the helpers that build the contents of boxes.
 * Pieces of text go into a box with a colour for each character, and the notation turns the box
 * into a size line followed by marked lines. The helpers for stems, compound prefixes, agreement
 * and font size are called directly on short inputs.
 */
#include <gtest/gtest.h>

#include "Ecritures.h"
#include "Notation.h"

TEST(Notation, UneCouleurParPaireDeMarquesEtLeSautFinalVisible) {
  Boîte b;
  b.taille = 11.25;
  Écriture().noir("je ").noir("chant").bleu("er").rouge("ai").ligne()
      .magenta("ai").rouge("é").rouge("(e)").ligne().ligne().noir("x").ligne().dans(b);
  // é and (e) are added separately, but adjacent pieces of the same colour share one pair: [é(e)].
  EXPECT_EQ(notationBoîte(b, 6).toStdString(), "RTB6 11.25\nje chant{er}[ai]\n⟨ai⟩[é(e)]\n\nx\n\n");
  b.remplacer("a\r\nb");
  EXPECT_EQ(notationBoîte(b, 6).toStdString(), "RTB6 11.25\na\nb\n");
}

TEST(Notation, UneCouleurQuiPasseLaFinDeLigneSeFermeEtReprend) {
  Boîte b;
  b.remplacer("ab\r\ncd");
  // Indices 1 to 4 are b, the two characters of the break and c, so the colour spans two lines.
  b.colorer(1, 4, Couleur::Terminaison);
  EXPECT_EQ(notationBoîte(b, 1).toStdString(), "RTB1 12\na[b]\n[c]d\n");
}

TEST(Notation, BoîteVideEtLigneVide) {
  Boîte vide;
  vide.taille = 20;
  EXPECT_EQ(notationBoîte(vide, 2).toStdString(), "RTB2 20\n");
  Boîte saut;
  saut.remplacer("\r\n");
  EXPECT_EQ(notationBoîte(saut, 3).toStdString(), "RTB3 12\n\n\n");
}

TEST(Écritures, CoupesSûresSurLesMotsCourts) {
  using écritures::fin;
  using écritures::moins;
  EXPECT_EQ(moins("ir", 2), "");
  // Asking for more characters than the word has gives an empty string, not an error.
  EXPECT_EQ(moins("oir", 5), "");
  EXPECT_EQ(moins("", 3), "");
  EXPECT_EQ(moins("venir", 2), "ven");
  EXPECT_EQ(moins("céder", 4), "c");
  EXPECT_EQ(fin("re", 4), "re");
  EXPECT_EQ(fin("haïr", 2), "ïr");
}

TEST(Écritures, PréfixesComposésDesDeuxAuxiliaires) {
  using namespace écritures;
  struct Cas {
    Auxiliaire aux;
    int boîte, personne;
    const char* pronom;
    const char* auxiliaire;
  };
  const Cas cas[] = {
      {Auxiliaire::Avoir, 5, 0, "j'", "ai"},     {Auxiliaire::Avoir, 6, 2, "il, elle, on ", "aura"},
      {Auxiliaire::Avoir, 8, 3, "nous ", "eûmes"}, {Auxiliaire::Être, 5, 0, "je ", "suis"},
      {Auxiliaire::Être, 7, 0, "j'", "étais"},   {Auxiliaire::Être, 8, 5, "ils, elles ", "furent"},
  };
  for (const Cas& c : cas) {
    const PréfixeComposé p = préfixeComposé(c.aux, c.boîte, c.personne);
    EXPECT_EQ(p.pronom, QString::fromUtf8(c.pronom));
    EXPECT_EQ(p.auxiliaire, QString::fromUtf8(c.auxiliaire));
  }
  EXPECT_EQ(accord(Auxiliaire::Être, 2), "(e)");
  EXPECT_EQ(accord(Auxiliaire::Être, 3), "(e)s");
  EXPECT_EQ(accord(Auxiliaire::Avoir, 3), "");
}

TEST(Écritures, InusitéEtRègleDePolice) {
  using namespace écritures;
  EXPECT_EQ(kInusité21.size(), 21);
  EXPECT_EQ(kInusité22.size(), 22);
  EXPECT_EQ(kInusité17.size(), 17);
  Boîte b;
  // The constant's 17 characters are 10 spaces and the word; écrireInusité adds the two breaks
  // before them.
  écrireInusité(b, kInusité17, Fin::SansSautFinal);
  EXPECT_EQ(b.texte, "\r\n\r\n          inusité");
  EXPECT_TRUE(std::all_of(b.couleurs.begin(), b.couleurs.end(), [](Couleur c) { return c == Couleur::Noir; }));
  TaillePoliceComposés(b, "réfléchir", 9);
  EXPECT_EQ(b.taille, 11);
  // The number is the longest length still given 11 points: rafraîchir has 10 letters, so 9 leads
  // to 10 points and 10 to 11.
  TaillePoliceComposés(b, "rafraîchir", 9);
  EXPECT_EQ(b.taille, 10);
  TaillePoliceComposés(b, "rafraîchir", 10);
  EXPECT_EQ(b.taille, 11);
}
