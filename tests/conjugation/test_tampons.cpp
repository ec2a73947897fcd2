// The boxes keep their buffers from one verb to the next: what was handed
// out before (the window's copy of the boxes) never changes, a cleared box
// is empty, and the notation reads every layout of colours.
#include <gtest/gtest.h>

#include <cstring>

#include "Ecritures.h"
#include "Notation.h"

TEST(Tampons, LesBoîtesDéjàRemisesNeChangentPasAuVerbeSuivant) {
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

TEST(Tampons, UneBoîteViderEstVideEtNoireEtSaCopieReste) {
  ÉtatConjugaison état;
  ouvrirSur("manger", état);
  const Boîte copie = état.boîte(1);
  Boîte& b = état.boîte(1);
  b.vider();
  EXPECT_TRUE(b.texte.isEmpty());
  EXPECT_TRUE(b.couleurs.isEmpty());
  EXPECT_EQ(notationBoîte(b, 1), "RTB1 12\n");
  EXPECT_EQ(notationBoîte(copie, 1), notationTableau(conjuguerLigne("manger")).section("RTB2", 0, 0));
  // A shorter text after a longer one: every colour black again.
  état.boîte(2).remplacer("ab");
  EXPECT_EQ(état.boîte(2).couleurs, (QVector<Couleur>{Couleur::Noir, Couleur::Noir}));
}

TEST(Tampons, UnLittéralDontLeTexteAChangéEstLuÀNouveau) {
  char tampon[8];
  std::strcpy(tampon, "ons");
  const écritures::Forme a{"chant", tampon};
  std::strcpy(tampon, "ez");
  const écritures::Forme b{"chant", tampon};
  EXPECT_EQ(a.terminaison, "ons");
  EXPECT_EQ(b.terminaison, "ez");
  EXPECT_EQ(écritures::Forme("i", "ïmes", "ï").marque, "ï");
  EXPECT_EQ(littéral(nullptr), "");
}

TEST(Tampons, UneChaînePrendUnTexteMêmeTiréDElleMême) {
  QString s = QStringLiteral("déchanter");
  copierEnGardant(s, QStringView(s).sliced(2, 5));
  EXPECT_EQ(s, "chant");
  copierEnGardant(s, u"un texte plus long que la place");
  EXPECT_EQ(s, "un texte plus long que la place");
  const QString partagée = s;
  copierEnGardant(s, u"x");
  EXPECT_EQ(s, "x");
  EXPECT_EQ(partagée, "un texte plus long que la place");
  copierEnGardant(s, QStringView());
  EXPECT_TRUE(s.isEmpty());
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
    b.couleurs.resize(b.couleurs.size() - c.couleursEnMoins);
    b.taille = c.taille;
    EXPECT_EQ(notationBoîte(b, 1).toStdString(), c.attendu) << c.texte;
    QString suite = QStringLiteral("avant\n");
    ajouterNotationBoîte(suite, b, 1);
    EXPECT_EQ(suite, "avant\n" + notationBoîte(b, 1)) << c.texte;
  }
}
