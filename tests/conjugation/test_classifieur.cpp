// The classifier and the router: paths, header, state, and the rules on
// elision, the mute h, the second group and short words.
#include <gtest/gtest.h>

#include "Aiguilleur.h"
#include "Classifieur.h"
#include "Notation.h"

namespace {

bool rienÉcrit(const Tableau& t) {
  for (const Boîte& b : t)
    if (!b.texte.isEmpty()) return false;
  return true;
}

QString entréeDuTest(const QString& infinitif) {
  const int i = testQuiTient(infinitif);
  return i < 0 ? QString() : QString::fromUtf8(testsAiguillage()[i].entrée);
}

}  // namespace

TEST(Aiguilleur, VingtCinqTestsDansLeurOrdre) {
  const auto& tests = testsAiguillage();
  ASSERT_EQ(tests.size(), 25u);
  struct Cas {
    const char* infinitif;
    const char* entrée;
  };
  const Cas cas[] = {
      {"avoir", "ConjuguerAvoir"}, {"être", "ConjuguerÊtre"},
      {"interdire", "ConjuguerFaireDire"}, {"prédire", "ConjuguerFaireDire"}, {"refaire", "ConjuguerFaireDire"},
      {"suffire", "ConjuguerLire"}, {"écrire", "ConjuguerLire"}, {"rire", "ConjuguerLire"},
      {"plaire", "ConjuguerLire"}, {"braire", "ConjuguerLire"},
      {"repartir", "ConjuguerPartir"}, {"ressortir", "ConjuguerPartir"}, {"endormir", "ConjuguerPartir"},
      {"mourir", "ConjuguerMourir"}, {"fuir", "ConjuguerFuir"}, {"bouillir", "ConjuguerBouillir"},
      {"acquérir", "ConjuguerQuérir"}, {"survivre", "ConjuguerVivre"}, {"poursuivre", "ConjuguerVivre"},
      {"conclure", "ConjuguerCueillir"}, {"exclure", "ConjuguerCueillir"}, {"servir", "ConjuguerCueillir"},
      {"desservir", "ConjuguerCueillir"}, {"assaillir", "ConjuguerCueillir"}, {"revêtir", "ConjuguerCueillir"},
      {"ressentir", "ConjuguerCueillir"}, {"accueillir", "ConjuguerCueillir"}, {"mentir", "ConjuguerCueillir"},
      {"parcourir", "ConjuguerCourir"}, {"craindre", "ConjuguerPeindre"}, {"joindre", "ConjuguerPeindre"},
      {"prendre", "ConjuguerRendre"}, {"coudre", "ConjuguerRendre"}, {"vaincre", "ConjuguerRendre"},
      {"rompre", "ConjuguerRendre"}, {"naître", "ConjuguerNaître"}, {"renaître", "ConjuguerNaître"},
      {"paître", "ConjuguerConnaître"}, {"croître", "ConjuguerConnaître"}, {"paraître", "ConjuguerConnaître"},
      {"battre", "ConjuguerMettre"}, {"promettre", "ConjuguerMettre"}, {"devenir", "ConjuguerVenir"},
      {"retenir", "ConjuguerVenir"}, {"couvrir", "ConjuguerOuvrir"}, {"offrir", "ConjuguerOuvrir"},
      {"souffrir", "ConjuguerOuvrir"}, {"prévoir", "ConjuguerVoir"}, {"surseoir", "ConjuguerVoir"},
      {"pleuvoir", "ConjuguerImpersonnel"}, {"neiger", "ConjuguerImpersonnel"},
      {"falloir", "ConjuguerImpersonnel"}, {"prévaloir", "ConjuguerValoir"}, {"rasseoir", "ConjuguerAsseoir"},
      {"devoir", "ConjuguerRecevoir"}, {"émouvoir", "ConjuguerRecevoir"}, {"échoir", "ConjuguerRecevoir"},
      {"choir", "ConjuguerRecevoir"}, {"croire", "ConjuguerBoireCroire"}, {"boire", "ConjuguerBoireCroire"},
      {"clore", ""}, {"éclore", ""}, {"foutre", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(entréeDuTest(QString::fromUtf8(c.infinitif)), QString::fromUtf8(c.entrée)) << c.infinitif;
}

TEST(Aiguilleur, UnTestSansModèleOuSansTestNÉcritRien) {
  // clore: no test; choir, seoir and oir: -oir words too short for the
  // recevoir model.
  for (const char* mot : {"clore", "foutre", "choir", "seoir", "oir", "re", "gésir"})
    EXPECT_TRUE(rienÉcrit(conjuguerLigne(QString::fromUtf8(mot)))) << mot;
}

TEST(Aiguilleur, ChaqueTestAUnModèle) {
  // The entries whose model is not built yet; a model that lands takes its
  // name off this list, which ends empty.
  const QStringList encoreSansModèle = {
      "ConjuguerFaireDire", "ConjuguerPartir",   "ConjuguerMourir",    "ConjuguerFuir",
      "ConjuguerBouillir",  "ConjuguerQuérir",   "ConjuguerVivre",     "ConjuguerCueillir",
      "ConjuguerCourir",    "ConjuguerPeindre",  "ConjuguerRendre",    "ConjuguerNaître",
      "ConjuguerConnaître", "ConjuguerMettre",   "ConjuguerVenir",     "ConjuguerOuvrir",
      "ConjuguerVoir",      "ConjuguerValoir",   "ConjuguerAsseoir",   "ConjuguerRecevoir",
      "ConjuguerBoireCroire", "ConjuguerLire",
  };
  QStringList sansModèle;
  for (const TestAiguillage& t : testsAiguillage())
    if (!t.modèle) sansModèle << QString::fromUtf8(t.entrée);
  EXPECT_EQ(sansModèle, encoreSansModèle);
}

TEST(Classifieur, TroisièmeGroupeOuDeuxième) {
  struct Cas {
    const char* mot;
    bool troisième;
  };
  const Cas cas[] = {
      {"répartir", false}, {"assortir", false}, {"asservir", false}, {"faillir", false},
      {"saillir", false}, {"enfuir", false}, {"rebouillir", false}, {"impartir", false},
      {"réassortir", false}, {"rassortir", false}, {"désassortir", false}, {"finir", false},
      {"repartir", true}, {"départir", true}, {"ressortir", true}, {"desservir", true},
      {"dormir", true}, {"venir", true}, {"tenir", true}, {"ouvrir", true}, {"offrir", true},
      {"conquérir", true}, {"souffrir", true}, {"voir", true}, {"courir", true},
      {"cueillir", true}, {"tressaillir", true}, {"démentir", true}, {"pressentir", true},
      {"servir", true}, {"vêtir", true}, {"prendre", true}, {"mourir", true}, {"fuir", true},
      {"bouillir", true}, {"inclure", true}, {"re", true}, {"ir", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(testTroisièmeGroupe(QString::fromUtf8(c.mot)), c.troisième) << c.mot;
}

TEST(Classifieur, PronomJeÉlisionEtHMuet) {
  struct Cas {
    const char* mot;
    const char* pronom;
  };
  const Cas cas[] = {
      {"aimer", "j' "}, {"écouter", "j' "}, {"user", "j' "}, {"yodler", "j' "},
      {"ôter", "j' "}, {"œuvrer", "j' "}, {"âner", "j' "}, {"îler", "j' "},
      {"habiter", "j' "}, {"habituer", "j' "}, {"herbager", "j' "}, {"honorer", "j' "},
      {"horrifier", "j' "}, {"hypothéquer", "j' "}, {"humer", "j' "}, {"historier", "j' "},
      {"horodater", "j' "}, {"hameçonner", "j' "}, {"halener", "j' "},
      {"hacher", "je "}, {"hennir", "je "}, {"hiérarchiser", "je "}, {"hypothèquer", "je "},
      {"haïr", "je "}, {"finir", "je "}, {"bouger", "je "},
  };
  for (const Cas& c : cas) {
    ÉtatConjugaison é;
    ouvrirSur(QString::fromUtf8(c.mot), é);
    EXPECT_EQ(é.PronomJe, QString::fromUtf8(c.pronom)) << c.mot;
    EXPECT_EQ(é.PronomJe.size(), 3);
  }
  EXPECT_FALSE(MotsHMuet().contains("hennir"));
  EXPECT_FALSE(MotsHMuet().contains("hiérarchiser"));
  QStringList copie = MotsHMuet();
  EXPECT_EQ(copie.removeDuplicates(), 0);
}

TEST(Classifieur, ÉtatEtEnTêteDuCheminOrdinaire) {
  ÉtatConjugaison é;
  const Ouverture o = ouvrirSur("  Aimer ", é);
  EXPECT_EQ(é.Infinitif, "aimer");
  EXPECT_EQ(é.Initiale, "a");
  EXPECT_EQ(é.Radical, "aim");
  EXPECT_EQ(é.Terminaison, "er");
  EXPECT_EQ(o.enTête.lblInfinitif, "  Aimer ");  // the caption keeps the text as read
  EXPECT_FALSE(o.enTête.lblVpronVisible);
  EXPECT_FALSE(o.enTête.label1Visible);
  EXPECT_FALSE(o.enTête.label2Visible);
  EXPECT_FALSE(o.enTête.cmdVerbeVisible);
  EXPECT_TRUE(o.enTête.lblVerbeVisible);

  ouvrirSur("haïr", é);
  EXPECT_EQ(é.Radical, "ha");
  EXPECT_EQ(é.Terminaison, "ïr");
  ouvrirSur("maudire", é);
  EXPECT_EQ(é.Infinitif, "maudir");
}

TEST(Classifieur, EntréesPronominales) {
  struct Cas {
    const char* entrée;
    const char* modèle;
    const char* verbeNu;
  };
  const Cas cas[] = {
      {"se laver", "se lever", "laver"}, {"s'amuser", "s'élever", "amuser"},
      {"s'enfuir", "s'élever", "enfuir"}, {"Se Souvenir", "se lever", "souvenir"},
      {"s'en aller", "s'élever", "aller"}, {"se haïr", "se lever", "haïr"},
  };
  for (const Cas& c : cas) {
    ÉtatConjugaison é;
    const Ouverture o = ouvrirSur(QString::fromUtf8(c.entrée), é);
    EXPECT_EQ(o.enTête.lblVpron, QString::fromUtf8(c.entrée).toLower()) << c.entrée;
    EXPECT_EQ(o.enTête.lblInfinitif, QString::fromUtf8(c.modèle)) << c.entrée;
    EXPECT_EQ(é.VerbeNu, QString::fromUtf8(c.verbeNu)) << c.entrée;
    EXPECT_EQ(o.enTête.cmdVerbe, QString::fromUtf8(c.verbeNu)) << c.entrée;
    EXPECT_FALSE(o.enTête.lblVerbeVisible);
    EXPECT_TRUE(o.enTête.lblVpronVisible && o.enTête.label1Visible && o.enTête.label2Visible &&
                o.enTête.cmdVerbeVisible);
    EXPECT_FALSE(o.boîtes[0].texte.isEmpty());
  }
}

// The typographic apostrophe of word processors and phones reads as the plain
// one: the same table, the same header, the same plain verb.
TEST(Classifieur, ApostropheTypographiqueCommeLApostrophe) {
  struct Cas {
    const char* entrée;
    const char* pronominal;
    const char* verbeNu;
  };
  for (const Cas& c : {Cas{"s\u2019aimer", "s'aimer", "aimer"}, Cas{"S\u2019en aller", "s'en aller", "aller"}}) {
    ÉtatConjugaison é, témoin;
    const Ouverture o = ouvrirSur(QString::fromUtf8(c.entrée), é);
    const Ouverture t = ouvrirSur(QString::fromUtf8(c.pronominal), témoin);
    EXPECT_EQ(o.enTête.lblVpron, QString::fromUtf8(c.pronominal)) << c.entrée;
    EXPECT_EQ(o.enTête.lblInfinitif, "s'élever") << c.entrée;
    EXPECT_EQ(é.VerbeNu, QString::fromUtf8(c.verbeNu)) << c.entrée;
    EXPECT_EQ(notationTableau(o.boîtes), notationTableau(t.boîtes)) << c.entrée;
  }
}

TEST(Classifieur, NonVerbeCacheLEnTêteSaufLeVerbe) {
  ÉtatConjugaison é;
  const Ouverture o = ouvrirSur("Table", é);
  EXPECT_EQ(o.enTête.lblInfinitif, "Table");
  EXPECT_EQ(o.enTête.lblVerbe, "verbe");
  EXPECT_TRUE(o.enTête.lblVerbeVisible);
  EXPECT_FALSE(o.enTête.lblVpronVisible || o.enTête.label1Visible || o.enTête.label2Visible ||
               o.enTête.cmdVerbeVisible);
}

// Each conjugation first empties every box (sizes stay), so nothing of the
// previous verb stays under the new header.
TEST(Classifieur, ChaqueConjugaisonVideLesOnzeBoîtes) {
  for (const char* suivant : {"table", "clore", "prendre", "gésir"}) {
    ÉtatConjugaison é;
    Ouverture o = ouvrirSur("se laver", é);
    o.enTête.lblInfinitif = QString::fromUtf8(suivant);
    AnalyserVerbe(é, o.enTête);
    for (int i = 3; i < 11; ++i) {
      EXPECT_TRUE(é.RTB[i].texte.isEmpty()) << suivant << " RTB" << i + 1;
      EXPECT_TRUE(é.RTB[i].couleurs.isEmpty());
    }
    EXPECT_EQ(é.RTB[4].taille, 11) << suivant;  // the pronominal table's size stays
    EXPECT_EQ(é.RTB[5].taille, 10) << suivant;
  }
}

// se laver, then the button: the bare verb's model sets only some sizes.
TEST(Classifieur, LesTaillesDUneTablePrécédenteRestent) {
  ÉtatConjugaison é;
  Ouverture o = ouvrirSur("s'enrichir", é);
  o.enTête.lblInfinitif = é.VerbeNu;
  AnalyserVerbe(é, o.enTête);
  EXPECT_EQ(é.Infinitif, "enrichir");
  EXPECT_EQ(é.RTB[4].taille, 10);
  EXPECT_EQ(é.RTB[5].taille, 11);
  EXPECT_EQ(é.RTB[6].taille, 11);
  EXPECT_EQ(é.RTB[7].taille, 11);
  EXPECT_EQ(notationBoîte(é.RTB[0], 1).toStdString(),
            "RTB1 12\nj' enrich[is]\ntu enrich[is]\nil, elle, on enrich[it]\nnous enrich[issons]\n"
            "vous enrich[issez]\nils, elles enrich[issent]\n");
  EXPECT_FALSE(o.enTête.lblVpronVisible || o.enTête.label1Visible || o.enTête.lblVerbeVisible);
}

TEST(Classifieur, AucuneEntréeNeFaitÉchouer) {
  for (const char* mot : {"er", "ir", "re", "oir", "ïr", "haïr", "se ", "s'", "se er", "s're", " ", "é",
                          "e", "r", "aire", "ire", "dire", "ttre", "indre", "clure", "quérir", "ssaillir"}) {
    const Tableau t = conjuguerLigne(QString::fromUtf8(mot));
    for (const Boîte& b : t) EXPECT_EQ(b.texte.size(), b.couleurs.size()) << mot;
  }
}

namespace {

// A pronominal table, then its button: the bare verb in the same window.
ÉtatConjugaison aprèsBouton(const char* pronominal) {
  ÉtatConjugaison é;
  Ouverture o = ouvrirSur(QString::fromUtf8(pronominal), é);
  o.enTête.lblInfinitif = é.VerbeNu;
  AnalyserVerbe(é, o.enTête);
  return é;
}

std::vector<double> tailles(const ÉtatConjugaison& é) {
  std::vector<double> t;
  for (const Boîte& b : é.RTB) t.push_back(b.taille);
  return t;
}

}  // namespace

TEST(TaillesAprèsUneTablePronominale, ChaqueModèleNeRègleQueSesBoîtes) {
  // pleuvoir sets RTB6 to 12 and leaves RTB5, RTB7, RTB8 at se lever's 11.
  ÉtatConjugaison é = aprèsBouton("se pleuvoir");
  EXPECT_EQ(é.Infinitif, "pleuvoir");
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 11, 12, 11, 11, 12, 12, 12}));
  é = aprèsBouton("s'en aller");
  EXPECT_EQ(é.Infinitif, "aller");
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 10, 11, 11, 11, 12, 12, 12}));
  é = aprèsBouton("s'avoir");
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 10, 11, 11, 11, 12, 12, 12}));
  é = aprèsBouton("s'enrichir");
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 10, 11, 11, 11, 12, 12, 12}));
  é = aprèsBouton("s'entrehaïr");
  EXPECT_EQ(é.Infinitif, "entrehaïr");
  EXPECT_EQ(notationBoîte(é.RTB[0], 1).toStdString(),
            "RTB1 12\nj' entreha[is]\ntu entreha[is]\nil, elle, on entreha[it]\nnous entreha[ïssons]\n"
            "vous entreha[ïssez]\nils, elles entreha[ïssent]\n");
}

TEST(TaillesAprèsUneTablePronominale, LeTexteNeGardeRienDeLaTablePrécédente) {
  ÉtatConjugaison é = aprèsBouton("se pleuvoir");
  Tableau t = conjuguerLigne("pleuvoir");
  for (int i = 0; i < 11; ++i) t[i].taille = é.RTB[i].taille;
  EXPECT_EQ(notationTableau(é.RTB), notationTableau(t));
}

TEST(Aiguilleur, LesMotsEnOirTropCourtsPourRecevoirNeSontPasServis) {
  const TestAiguillage& recevoir = testsAiguillage()[22];
  ASSERT_STREQ(recevoir.entrée, "ConjuguerRecevoir");
  for (const char* mot : {"choir", "seoir", "oir", "xoir"}) EXPECT_FALSE(serviPar(recevoir, QString::fromUtf8(mot))) << mot;
  for (const char* mot : {"devoir", "échoir", "apercevoir"}) EXPECT_TRUE(serviPar(recevoir, QString::fromUtf8(mot))) << mot;
  EXPECT_TRUE(serviPar(testsAiguillage()[0], "avoir"));
}
