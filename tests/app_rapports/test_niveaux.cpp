// The level test, the level prompt's value, the level titles and headings.
#include <gtest/gtest.h>

#include "Banc.h"
#include "RapportNiveaux.h"

using namespace rapports;

// Pins the helper that the other tests build their results lines with. The columns are fixed,
// counting from 0: the code starts at 3, the date at 67. A shorter code is followed by more
// blanks, 14 after "1.4" and 13 after "2.10", and the score is right-aligned, so 90 and 6 end in
// the same column.
TEST(LigneRésultat, LeBancEcritLaLigneDuFormatEnregistré) {
  // The worked examples of the results line, column for column.
  EXPECT_EQ(ligneRésultat("1.4", 9, 0, 90, "24/01/2008"),
            QStringLiteral("   1.4              9              0               90              24/01/2008"));
  EXPECT_EQ(ligneRésultat("2.10", 0, 1, 6, "05/03/2008"),
            QStringLiteral("   2.10             0              1                6              05/03/2008"));
  // A two-digit count and a three-digit score take their room from the blanks: the line stays 67 +
  // 10 = 77 characters long.
  EXPECT_EQ(ligneRésultat("11.5", 10, 0, 100, "15/12/2008").size(), 77);
}

// The code must stand right after the three leading blanks and be followed by a blank. "1.1" is
// refused on the 1.10 line because a "0" follows it, and "1.5" on the 11.5 line because the code
// there starts with "11". A level with a blank at its end still matches, one with a blank in front
// does not. Five characters is the longest code found: "12.10" is, "12.100" is not.
TEST(TestDuNiveau, ChoisitLesLignesDuNiveauEtDeLuiSeul) {
  const QString l11 = ligneRésultat("1.1", 9, 0, 90, "24/01/2008");
  const QString l110 = ligneRésultat("1.10", 9, 0, 90, "24/01/2008");
  const QString l21 = ligneRésultat("2.1", 9, 0, 90, "24/01/2008");
  const QString l210 = ligneRésultat("2.10", 9, 0, 90, "24/01/2008");
  const QString l115 = ligneRésultat("11.5", 10, 0, 100, "15/12/2008");
  struct Cas {
    QString ligne, niveau;
    bool choisie;
  } cas[] = {
      {l11, "1.1", true},
      {l110, "1.1", false},
      {l110, "1.10", true},
      {l11, "1.10", false},
      {l21, "2.1", true},
      {l210, "2.1", false},
      {l115, "11.5", true},
      {l115, "1.5", false},
      {l11, " 1.1", false},
      {l11, "1.1 ", true},
      {"", "1.1", false},
      {"", "", false},
      {l11, "1.", false},
      {l11, "", false},
      {"   1.1", "1.1", false},
      {"   1.1 ", "1.1", true},
      {"   12.10 x", "12.10", true},
      {"   12.100 x", "12.100", false},
      {l11, "   1.1", false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(appartientAuNiveau(c.ligne, c.niveau), c.choisie) << '"' << c.ligne.toStdString() << "\" / \""
                                                                << c.niveau.toStdString() << '"';
}

// The 1.10 line at index 2 and the empty lines are dropped; the lines at 0 and 4 come back
// unchanged and in file order.
TEST(TestDuNiveau, GardeLOrdreDesLignes) {
  const QStringList lignes = {ligneRésultat("1.1", 9, 0, 90, "24/01/2008"), "",
                              ligneRésultat("1.10", 5, 2, 50, "25/01/2008"), "",
                              ligneRésultat("1.1", 10, 0, 100, "26/01/2008"), ""};
  EXPECT_EQ(lignesDuNiveau(lignes, "1.1"), (QStringList{lignes[0], lignes[4]}));
}

// The number is read from the start of the answer and stops at the first character that cannot
// continue it: "1,4" gives 1, "1.4.2" gives 1.4, "x1" gives 0. Blanks are skipped even inside the
// number, so "4 2" is 42.
TEST(InviteDuNiveau, ValeurDuDébutDeLaRéponse) {
  struct Cas {
    QString réponse;
    double valeur;
  } cas[] = {{"", 0}, {"1.4", 1.4}, {" 1 . 4 ", 1.4}, {"11.5", 11.5}, {"1,4", 1}, {"abc", 0}, {"x1", 0}, {"12.1", 12.1}, {"1.4.2", 1.4}, {"13", 13}, {"0.5", 0.5}, {".", 0}, {"-3", -3}, {"1.13", 1.13}, {"4 2", 42}};
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(valeurNiveau(c.réponse), c.valeur) << c.réponse.toStdString();
}

// The test is on the value read, from 1 to 13 with both ends included, and not on the existence of
// a title: "12.1" passes here but has no title. "1,4" passes as 1, while 13.01 is already too
// much.
TEST(InviteDuNiveau, AccepteDeUnATreize) {
  for (const char* bon : {"1", "1.4", "11.5", "12", "13", "1,4", "12.1", "1.13", "13 "})
    EXPECT_TRUE(niveauAcceptable(bon)) << bon;
  for (const char* mauvais : {"", "0", "0.5", "14", "13.5", "13.01", "abc", "-1", " "})
    EXPECT_FALSE(niveauAcceptable(mauvais)) << mauvais;
}

TEST(TitresNiveaux, UnTitrePourChacunDes67CodesEtRienDAutre) {
  // Number of exercises on pages 1 to 11; they add up to 67.
  const int exercices[] = {12, 10, 10, 6, 7, 3, 3, 1, 5, 5, 5};
  int trouvés = 0;
  for (int page = 1; page <= 11; ++page)
    for (int n = 1; n <= exercices[page - 1]; ++n) {
      const QString code = QString::number(page) + '.' + QString::number(n);
      const auto titre = titreNiveau(code);
      // Must stop the test when there is no title, since the next line dereferences it.
      ASSERT_TRUE(titre) << code.toStdString();
      EXPECT_TRUE(titre->startsWith("Ecrire ") || titre->startsWith("Choisir ")) << titre->toStdString();
      ++trouvés;
    }
  EXPECT_EQ(trouvés, 67);
  // Codes are looked up exactly as written: a blank on either side or a comma finds nothing, even
  // around an existing code.
  for (const char* absent : {"1.13", "12.1", "13", "1,4", "1.4 ", " 1.4", "2.11", "8.2", ""})
    EXPECT_FALSE(titreNiveau(absent)) << absent;
  EXPECT_EQ(titreNiveau("1.4"), QStringLiteral("Ecrire les verbes en cer et ger au présent de l'indicatif"));
  EXPECT_EQ(titreNiveau("1.2"), QStringLiteral("Ecrire les verbes avoir et être au présent de l'indicafif"));
  EXPECT_EQ(titreNiveau("5.1"),
            QStringLiteral("Ecrire les verbes du 1er groupe au passé composé (auxiliaire avoir"));
  EXPECT_EQ(titreNiveau("9.3"), QStringLiteral("Ecrire les verbes en eler, ener, eter, ever, ier, uer, ouer, et "
                                               "yer au présent du conditionnel."));
  EXPECT_EQ(titreNiveau("11.5"), QStringLiteral("Ecrire les verbes du troisième groupe au présent de l'impératif."));
}

// The third string goes on the same printed line as the second, which is why it starts with a long
// run of blanks: the printer tests read the three strings back as two lines.
TEST(EnTêteRésultats, TroisChaînesAuxBlancsComptés) {
  const QStringList& e = enTêteRésultats();
  ASSERT_EQ(e.size(), 3);
  EXPECT_EQ(e[0], QStringLiteral("       Niveau                             Nombre de                          Nombre"));
  EXPECT_EQ(e[1],
            QStringLiteral("                               réponses justes au premier essai           d'aides"));
  EXPECT_EQ(e[2], QStringLiteral("                                  Score                                               Date"));
  // The lengths guard the runs of blanks, which are hard to check by eye in the literals above.
  EXPECT_EQ(e[0].size(), 83);
  EXPECT_EQ(e[1].size(), 81);
  EXPECT_EQ(e[2].size(), 90);
}
