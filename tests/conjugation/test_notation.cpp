/*
 * Compares the text notation of the boxes, and the small writing helpers under it, with literals
 * written out by hand. The notation tests fill a Boîte through the chained writer or through
 * remplacer and colorer, then compare the result of notationBoîte with the exact string, so one
 * moved bracket or line break is enough to fail. The helper tests call the functions of écritures
 * directly on short words, persons and auxiliaries. Each test builds its own boxes, so their order
 * does not matter.
 */
#include <gtest/gtest.h>

#include "Ecritures.h"
#include "Notation.h"

TEST(Notation, UneCouleurParPaireDeMarquesEtLeSautFinalVisible) {
  Boîte b;
  b.taille = 11.25;
  // Two neighbouring red pieces, é and (e), come out as one pair of marks, [é(e)]. The two breaks
  // after them give an empty line, and the break after x shows as an empty last line.
  Écriture(b).noir(u"je ").noir(u"chant").bleu(u"er").rouge(u"ai").ligne().magenta(u"ai").rouge(u"é").rouge(u"(e)").ligne().ligne().noir(u"x").ligne();
  EXPECT_EQ(notationBoîte(b, 6).toStdString(), "RTB6 11.25\nje chant{er}[ai]\n⟨ai⟩[é(e)]\n\nx\n\n");
  // Replacing the text drops the old text and colours but keeps the size: the header still says
  // 11.25.
  b.remplacer("a\r\nb");
  EXPECT_EQ(notationBoîte(b, 6).toStdString(), "RTB6 11.25\na\nb\n");
}

TEST(Notation, UneCouleurQuiPasseLaFinDeLigneSeFermeEtReprend) {
  Boîte b;
  b.remplacer("ab\r\ncd");
  // Start 1 and length 4 cover b, CR, LF and c, so d stays black. The red must close before the
  // line end and open again after it.
  b.colorer(1, 4, Couleur::Terminaison);
  EXPECT_EQ(notationBoîte(b, 1).toStdString(), "RTB1 12\na[b]\n[c]d\n");
}

TEST(Notation, BoîteVideEtLigneVide) {
  Boîte vide;
  vide.taille = 20;
  EXPECT_EQ(notationBoîte(vide, 2).toStdString(), "RTB2 20\n");
  Boîte saut;
  saut.remplacer("\r\n");
  // The header ends with one line break; the text CR LF then counts as two empty lines, hence
  // three in a row.
  EXPECT_EQ(notationBoîte(saut, 3).toStdString(), "RTB3 12\n\n\n");
}

TEST(Notation, ToutesLesDispositionsDeCouleurs) {
  struct Cas {
    const char* texte;
    std::vector<std::pair<int, int>> rouges;  // start, length
    qsizetype couleursEnMoins;                // colours missing at the end
    double taille;
    const char* attendu;
  };
  const Cas cas[] = {
      // A run longer than eight characters, then black, then red again.
      {"abcdefghijklmnopqrstuvwxyz", {{0, 20}, {24, 2}}, 0, 12, "RTB1 12\n[abcdefghijklmnopqrst]uvwx[yz]\n"},
      // The colours stop before the text: the rest is black.
      {"abcdef", {{0, 4}}, 3, 10.5, "RTB1 10.5\n[abc]def\n"},
      {"abcdefghijkl", {}, 12, 11.25, "RTB1 11.25\nabcdefghijkl\n"},
      // A lone CR is a character of the line; CR LF ends it, whatever its colour.
      {"a\rb\r\nc", {{0, 6}}, 0, 20, "RTB1 20\n[a\rb]\n[c]\n"},
      {"\r\n\r\nx\r\n", {{4, 1}}, 0, 12, "RTB1 12\n\n\n[x]\n\n"},
      // Sizes that are no hundredths of a point are written as QString::number does.
      {"a", {}, 0, 0.125, "RTB1 0.125\na\n"},
      {"a", {}, 0, 1e7, "RTB1 1e+07\na\n"},
  };
  for (const Cas& c : cas) {
    Boîte b;
    b.remplacer(QString::fromUtf8(c.texte));
    for (const auto& [début, longueur] : c.rouges) b.colorer(début, longueur, Couleur::Terminaison);
    // Must follow the colouring, since it cuts colours off the end while the text keeps its
    // length: with abcdef, 6 - 3 leaves a, b and c red although four were coloured.
    b.couleurs.resize(b.couleurs.size() - c.couleursEnMoins);
    b.taille = c.taille;
    EXPECT_EQ(notationBoîte(b, 1).toStdString(), c.attendu) << c.texte;
    // The appending form must leave what the string already holds in front of the box.
    QString suite = QStringLiteral("avant\n");
    ajouterNotationBoîte(suite, b, 1);
    EXPECT_EQ(suite, "avant\n" + notationBoîte(b, 1)) << c.texte;
  }
}

TEST(Écritures, CoupesSûresSurLesMotsCourts) {
  using écritures::fin;
  using écritures::moins;
  // A cut longer than the word gives an empty string instead of failing.
  EXPECT_EQ(moins("ir", 2), "");
  EXPECT_EQ(moins("oir", 5), "");
  EXPECT_EQ(moins("", 3), "");
  EXPECT_EQ(moins("venir", 2), "ven");
  // Counts characters, not UTF-8 bytes: é is one of the four removed.
  EXPECT_EQ(moins("céder", 4), "c");
  EXPECT_EQ(fin("re", 4), "re");
  EXPECT_EQ(fin("haïr", 2), "ïr");
}

TEST(Écritures, PréfixesComposésDesDeuxAuxiliaires) {
  using namespace écritures;
  struct Cas {
    Auxiliaire aux;
    Temps temps;
    int personne;
    const char* pronom;
    const char* auxiliaire;
  };
  // The elision follows the auxiliary's first letter, not the verb: j' before ai and étais, je
  // before suis.
  const Cas cas[] = {
      {Auxiliaire::Avoir, Temps::PasséComposé, 0, "j'", "ai"},
      {Auxiliaire::Avoir, Temps::FuturAntérieur, 2, "il, elle, on ", "aura"},
      {Auxiliaire::Avoir, Temps::PasséAntérieur, 3, "nous ", "eûmes"},
      {Auxiliaire::Être, Temps::PasséComposé, 0, "je ", "suis"},
      {Auxiliaire::Être, Temps::PlusQueParfait, 0, "j'", "étais"},
      {Auxiliaire::Être, Temps::PasséAntérieur, 5, "ils, elles ", "furent"},
  };
  for (const Cas& c : cas) {
    const PréfixeComposé p = préfixeComposé(c.aux, c.temps, c.personne);
    EXPECT_EQ(p.pronom.toString(), QString::fromUtf8(c.pronom));
    EXPECT_EQ(p.auxiliaire.toString(), QString::fromUtf8(c.auxiliaire));
  }
  EXPECT_EQ(accord(Auxiliaire::Être, 2).toString(), "(e)");
  // Persons count from 0, so 3 is nous, the first one to take the plural s.
  EXPECT_EQ(accord(Auxiliaire::Être, 3).toString(), "(e)s");
  EXPECT_EQ(accord(Auxiliaire::Avoir, 3).toString(), "");
}

TEST(Écritures, InusitéEtRègleDePolice) {
  using namespace écritures;
  EXPECT_EQ(kInusité21.size(), 21);
  EXPECT_EQ(kInusité22.size(), 22);
  EXPECT_EQ(kInusité17.size(), 17);
  Boîte b;
  écrireInusité(b, kInusité17, Fin::SansSautFinal);
  // The constant's 17 characters are 10 blanks and 7 letters; the two line breaks in front are
  // added by the writer.
  EXPECT_EQ(b.texte, "\r\n\r\n          inusité");
  EXPECT_TRUE(std::all_of(b.couleurs.begin(), b.couleurs.end(), [](Couleur c) { return c == Couleur::Noir; }));
  TaillePoliceComposés(b, "réfléchir", 9);
  EXPECT_EQ(b.taille, 11);
  // The limit itself still gets 11 points: 9 letters against 9 give 11, 10 against 9 give 10, and
  // 10 against 10 give 11 again.
  TaillePoliceComposés(b, "rafraîchir", 9);
  EXPECT_EQ(b.taille, 10);
  TaillePoliceComposés(b, "rafraîchir", 10);
  EXPECT_EQ(b.taille, 11);
}
