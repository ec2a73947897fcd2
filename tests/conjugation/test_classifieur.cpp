// The classifier and the router: paths, header, state, and the rules on
// elision, the mute h, the second group and short words.
#include <gtest/gtest.h>

#include "Aiguilleur.h"
#include "Classifieur.h"
#include "Bouton.h"
#include "Notation.h"

namespace {

// Looks at the text alone. Font sizes stay set in boxes that have been emptied, so a table with
// leftover sizes still counts as nothing written.
bool rienÉcrit(const Tableau& t) {
  for (const Boîte& b : t)
    if (!b.texte.isEmpty()) return false;
  return true;
}

// Asks the router alone which test takes the word, without running a model or the classifier.
// testQuiTient gives an index into testsAiguillage(), negative when no test holds; that case
// becomes the empty string, which the tables below use as the expected entry for clore or foutre.
// No trimming or lowercasing is done here, so pass the infinitive in its plain form.
QString entréeDuTest(const QString& infinitif) {
  const int i = testQuiTient(infinitif);
  return i < 0 ? QString() : QString::fromUtf8(testsAiguillage()[i].entrée);
}

}  // namespace

TEST(Aiguilleur, VingtCinqTestsDansLeurOrdre) {
  // The table below checks which entry wins for a word, not the position of that entry. Positions
  // matter elsewhere in this file, where the tests at index 0 and index 22 are picked by number.
  const auto& tests = testsAiguillage();
  ASSERT_EQ(tests.size(), 25u);
  struct Cas {
    const char* infinitif;
    const char* entrée;
  };
  // Many words share an ending but part ways: interdire goes with faire and dire while suffire
  // goes with lire, naître has its own entry while paître goes with connaître, and prévoir,
  // prévaloir and devoir reach three different ones. A router test that is widened or moved can
  // capture a neighbour's words, and these pairs show it. An entry found here does not mean that a
  // table is written: choir is listed under ConjuguerRecevoir, yet its boxes stay empty in the
  // next test.
  const Cas cas[] = {
      {"avoir", "ConjuguerAvoir"},
      {"être", "ConjuguerÊtre"},
      {"interdire", "ConjuguerFaireDire"},
      {"prédire", "ConjuguerFaireDire"},
      {"refaire", "ConjuguerFaireDire"},
      {"suffire", "ConjuguerLire"},
      {"écrire", "ConjuguerLire"},
      {"rire", "ConjuguerLire"},
      {"plaire", "ConjuguerLire"},
      {"braire", "ConjuguerLire"},
      {"repartir", "ConjuguerPartir"},
      {"ressortir", "ConjuguerPartir"},
      {"endormir", "ConjuguerPartir"},
      {"mourir", "ConjuguerMourir"},
      {"fuir", "ConjuguerFuir"},
      {"bouillir", "ConjuguerBouillir"},
      {"acquérir", "ConjuguerQuérir"},
      {"survivre", "ConjuguerVivre"},
      {"poursuivre", "ConjuguerVivre"},
      {"conclure", "ConjuguerCueillir"},
      {"exclure", "ConjuguerCueillir"},
      {"servir", "ConjuguerCueillir"},
      {"desservir", "ConjuguerCueillir"},
      {"assaillir", "ConjuguerCueillir"},
      {"revêtir", "ConjuguerCueillir"},
      {"ressentir", "ConjuguerCueillir"},
      {"accueillir", "ConjuguerCueillir"},
      {"mentir", "ConjuguerCueillir"},
      {"parcourir", "ConjuguerCourir"},
      {"craindre", "ConjuguerPeindre"},
      {"joindre", "ConjuguerPeindre"},
      {"prendre", "ConjuguerRendre"},
      {"coudre", "ConjuguerRendre"},
      {"vaincre", "ConjuguerRendre"},
      {"rompre", "ConjuguerRendre"},
      {"naître", "ConjuguerNaître"},
      {"renaître", "ConjuguerNaître"},
      {"paître", "ConjuguerConnaître"},
      {"croître", "ConjuguerConnaître"},
      {"paraître", "ConjuguerConnaître"},
      {"battre", "ConjuguerMettre"},
      {"promettre", "ConjuguerMettre"},
      {"devenir", "ConjuguerVenir"},
      {"retenir", "ConjuguerVenir"},
      {"couvrir", "ConjuguerOuvrir"},
      {"offrir", "ConjuguerOuvrir"},
      {"souffrir", "ConjuguerOuvrir"},
      {"prévoir", "ConjuguerVoir"},
      {"surseoir", "ConjuguerVoir"},
      {"pleuvoir", "ConjuguerImpersonnel"},
      {"neiger", "ConjuguerImpersonnel"},
      {"falloir", "ConjuguerImpersonnel"},
      {"prévaloir", "ConjuguerValoir"},
      {"rasseoir", "ConjuguerAsseoir"},
      {"devoir", "ConjuguerRecevoir"},
      {"émouvoir", "ConjuguerRecevoir"},
      {"échoir", "ConjuguerRecevoir"},
      {"choir", "ConjuguerRecevoir"},
      {"croire", "ConjuguerBoireCroire"},
      {"boire", "ConjuguerBoireCroire"},
      {"clore", ""},
      {"éclore", ""},
      {"foutre", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(entréeDuTest(QString::fromUtf8(c.infinitif)), QString::fromUtf8(c.entrée)) << c.infinitif;
}

// Goes through conjuguerLigne, hence the whole path from typed word to boxes, where the test above
// stops at the router's choice. The word re counts as third group for the classifier and still has
// to end with empty boxes.
TEST(Aiguilleur, UnTestSansModèleOuSansTestNÉcritRien) {
  // clore: no test; choir, seoir and oir: -oir words too short for the
  // recevoir model.
  for (const char* mot : {"clore", "foutre", "choir", "seoir", "oir", "re", "gésir"})
    EXPECT_TRUE(rienÉcrit(conjuguerLigne(QString::fromUtf8(mot)))) << mot;
}

TEST(Aiguilleur, ChaqueTestAUnModèle) {
  // Every router test runs its model: none of the 25 is left without one.
  QStringList sansModèle;
  // Gathers the names instead of failing on the first one, so that the comparison with an empty
  // list prints every entry that lacks a model.
  for (const TestAiguillage& t : testsAiguillage())
    if (!t.modèle) sansModèle << QString::fromUtf8(t.entrée);
  EXPECT_EQ(sansModèle, QStringList{});
}

// The answer decides the endings: a verb judged false takes the second group's -iss- forms, as in
// nous finissons, and one judged true is left to the router. An error in either direction gives a
// full but wrong table, or an empty one.
TEST(Classifieur, TroisièmeGroupeOuDeuxième) {
  struct Cas {
    const char* mot;
    bool troisième;
  };
  // Near twins are listed on purpose, because the ending alone does not settle the group. One
  // accent separates répartir (false) from repartir (true); assortir and ressortir, asservir and
  // desservir, saillir and tressaillir split the same way. The two-letter words ir and re check
  // that a word which is nothing but its ending still gets an answer.
  const Cas cas[] = {
      {"répartir", false},
      {"assortir", false},
      {"asservir", false},
      {"faillir", false},
      {"saillir", false},
      {"enfuir", true},
      {"rebouillir", true},
      {"impartir", false},
      {"réassortir", false},
      {"rassortir", false},
      {"désassortir", false},
      {"finir", false},
      {"repartir", true},
      {"départir", true},
      {"ressortir", true},
      {"desservir", true},
      {"dormir", true},
      {"venir", true},
      {"tenir", true},
      {"ouvrir", true},
      {"offrir", true},
      {"conquérir", true},
      {"souffrir", true},
      {"voir", true},
      {"courir", true},
      {"cueillir", true},
      {"tressaillir", true},
      {"démentir", true},
      {"pressentir", true},
      {"servir", true},
      {"vêtir", true},
      {"prendre", true},
      {"mourir", true},
      {"fuir", true},
      {"bouillir", true},
      {"inclure", true},
      {"re", true},
      {"ir", false},
      {"débouillir", true},
      {"racabouillir", true},
  };
  for (const Cas& c : cas) EXPECT_EQ(testTroisièmeGroupe(QString::fromUtf8(c.mot)), c.troisième) << c.mot;
}

TEST(Classifieur, PronomJeÉlisionEtHMuet) {
  struct Cas {
    const char* mot;
    const char* pronom;
  };
  // The pronoun carries its own spacing: "j'" has none and "je " ends with a blank, so the stem
  // can follow directly. Accented vowels, œ and the y of yodler elide like plain vowels. For h the
  // spelling counts to the letter: hypothéquer takes "j'", while hypothèquer, one accent away,
  // takes "je ".
  const Cas cas[] = {
      {"aimer", "j'"},
      {"écouter", "j'"},
      {"user", "j'"},
      {"yodler", "j'"},
      {"ôter", "j'"},
      {"œuvrer", "j'"},
      {"âner", "j'"},
      {"îler", "j'"},
      {"habiter", "j'"},
      {"habituer", "j'"},
      {"herbager", "j'"},
      {"honorer", "j'"},
      {"horrifier", "j'"},
      {"hypothéquer", "j'"},
      {"humer", "j'"},
      {"historier", "j'"},
      {"horodater", "j'"},
      {"hameçonner", "j'"},
      {"halener", "j'"},
      {"hacher", "je "},
      {"hennir", "je "},
      {"hiérarchiser", "je "},
      {"hypothèquer", "je "},
      {"haïr", "je "},
      {"finir", "je "},
      {"bouger", "je "},
  };
  for (const Cas& c : cas) {
    // A new state for each word, so a pronoun left by the word before cannot make a case pass.
    ÉtatConjugaison é;
    ouvrirSur(QString::fromUtf8(c.mot), é);
    EXPECT_EQ(é.PronomJe, QString::fromUtf8(c.pronom)) << c.mot;
  }
  EXPECT_FALSE(MotsHMuet().contains("hennir"));
  EXPECT_FALSE(MotsHMuet().contains("hiérarchiser"));
  // removeDuplicates edits the list in place and returns how many entries it took out, so it runs
  // on a copy, and 0 means that no word is listed twice.
  QStringList copie = MotsHMuet();
  EXPECT_EQ(copie.removeDuplicates(), 0);
}

TEST(Classifieur, ÉtatEtEnTêteDuCheminOrdinaire) {
  ÉtatConjugaison é;
  // The blanks and the capital are there to separate the two readings of the line: the state works
  // on aimer, trimmed and in lower case, while the caption shows what was typed.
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

  // The same state is used again, so these values must replace the aim and er left by the first
  // call. The ending keeps its diaeresis: haïr splits into ha and ïr, not ha and ir.
  ouvrirSur("haïr", é);
  EXPECT_EQ(é.Radical, "ha");
  EXPECT_EQ(é.Terminaison, "ïr");
  // The final e is dropped from the infinitive held in the state, which lets the verb be
  // conjugated with the -ir endings of the second group.
  ouvrirSur("maudire", é);
  EXPECT_EQ(é.Infinitif, "maudir");
}

// A pronominal input, or a verb that exists only as a pronominal verb typed
// without its pronoun ("s'" before a vowel, "se " otherwise): the model
// table, and the button to the bare verb when that verb has a table.
TEST(Classifieur, EntréesPronominales) {
  // One row follows a typed line through the opening: pronominal is the cleaned form with its
  // pronoun, modèle the caption of the verb it is conjugated like, verbeNu what remains for the
  // button, and bouton whether that button is shown.
  struct Cas {
    const char* entrée;
    const char* pronominal;
    const char* modèle;
    const char* verbeNu;
    bool bouton;
  };
  // The pronoun picks the model caption: "s'" gives s'élever and "se " gives se lever. The bare
  // verb loses more than the pronoun in s'en aller, which leaves aller, but s'enfuir leaves
  // enfuir, since its en is part of the word. Abstenir with blanks and a capital goes through
  // three steps: trimmed, put in lower case, then given its "s'".
  const Cas cas[] = {
      {"se laver", "se laver", "se lever", "laver", true},
      {"s'amuser", "s'amuser", "s'élever", "amuser", true},
      {"s'en aller", "s'en aller", "s'élever", "aller", true},
      {"se haïr", "se haïr", "se lever", "haïr", true},
      {"s'enfuir", "s'enfuir", "s'élever", "enfuir", false},
      {"Se Souvenir", "se souvenir", "se lever", "souvenir", false},
      {"souvenir", "se souvenir", "se lever", "souvenir", false},
      {" Abstenir ", "s'abstenir", "s'élever", "abstenir", false},
      {"méfier", "se méfier", "se lever", "méfier", false},
      {"entraider", "s'entraider", "s'élever", "entraider", false},
      {"s'amuïr", "s'amuïr", "s'élever", "amuïr", false},
      {"amuïr", "s'amuïr", "s'élever", "amuïr", false},
  };
  for (const Cas& c : cas) {
    ÉtatConjugaison é;
    const Ouverture o = ouvrirSur(QString::fromUtf8(c.entrée), é);
    EXPECT_EQ(é.Infinitif, QString::fromUtf8(c.pronominal)) << c.entrée;
    EXPECT_EQ(o.enTête.lblVpron, QString::fromUtf8(c.pronominal)) << c.entrée;
    EXPECT_EQ(o.enTête.lblInfinitif, QString::fromUtf8(c.modèle)) << c.entrée;
    EXPECT_EQ(é.VerbeNu, QString::fromUtf8(c.verbeNu)) << c.entrée;
    // The button's caption is filled in even when the button stays hidden, as for souvenir, so
    // visibility has to be checked apart from the text.
    EXPECT_EQ(o.enTête.cmdVerbe, QString::fromUtf8(c.verbeNu)) << c.entrée;
    EXPECT_FALSE(o.enTête.lblVerbeVisible);
    EXPECT_TRUE(o.enTête.lblVpronVisible && o.enTête.label1Visible) << c.entrée;
    EXPECT_EQ(o.enTête.label2Visible, c.bouton) << c.entrée;
    EXPECT_EQ(o.enTête.cmdVerbeVisible, c.bouton) << c.entrée;
    EXPECT_EQ(notationTableau(o.boîtes), notationTableau(conjuguerLigne(QString::fromUtf8(c.pronominal))))
        << c.entrée;
    // Two empty tables would also satisfy the comparison above; this makes sure that a table was
    // really written.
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
  // The second case adds a capital and the en of s'en aller, so the apostrophe must be recognised
  // together with the other clean-up steps and not just in front of a plain verb.
  for (const Cas& c : {Cas{"s\u2019aimer", "s'aimer", "aimer"}, Cas{"S\u2019en aller", "s'en aller", "aller"}}) {
    // témoin takes the same verb with the plain apostrophe through its own state, which gives a
    // reference that the first opening cannot influence.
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
  // The words come to an end in different ways: table gets the non-verb message, while clore and
  // gésir write no table at all. Whatever se laver left in the boxes would therefore show.
  for (const char* suivant : {"table", "clore", "accroire", "gésir"}) {
    ÉtatConjugaison é;
    Ouverture o = ouvrirSur("se laver", é);
    // AnalyserVerbe reads the verb from this caption, so changing the caption and calling it again
    // on the same state replays a second conjugation in an open window.
    o.enTête.lblInfinitif = QString::fromUtf8(suivant);
    AnalyserVerbe(é, o.enTête);
    // Starts at index 3, which is RTB4, because the non-verb message for table fills RTB1 to RTB3.
    for (int i = 3; i < 11; ++i) {
      EXPECT_TRUE(é.RTB[i].texte.isEmpty()) << suivant << " RTB" << i + 1;
      // The colours must go with the text: a box holds one colour per character, and leftovers
      // would break that match.
      EXPECT_TRUE(é.RTB[i].couleurs.empty());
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
  // This 10 comes from the s'élever table, since the second group's model does not size RTB5. The
  // same verb form opened on its own, such as haïr, shows 12 there.
  EXPECT_EQ(é.RTB[4].taille, 10);
  EXPECT_EQ(é.RTB[5].taille, 11);
  EXPECT_EQ(é.RTB[6].taille, 11);
  EXPECT_EQ(é.RTB[7].taille, 11);
  EXPECT_EQ(notationBoîte(é.RTB[0], 1).toStdString(),
            "RTB1 12\nj'enrich[is]\ntu enrich[is]\nil, elle, on enrich[it]\nnous enrich[issons]\n"
            "vous enrich[issez]\nils, elles enrich[issent]\n");
  // lblVerbe stays hidden too, unlike on the ordinary path where it is visible: the pronominal
  // opening hid it and the second analysis does not bring it back.
  EXPECT_FALSE(o.enTête.lblVpronVisible || o.enTête.label1Visible || o.enTête.lblVerbeVisible);
}

TEST(Classifieur, AucuneEntréeNeFaitÉchouer) {
  // Most of these are bare endings or bare pronouns, so that cutting off a suffix leaves an empty
  // stem. The longer ones, such as quérir, ssaillir or clure, are themselves the suffix of a
  // family of verbs.
  for (const char* mot : {"er", "ir", "re", "oir", "ïr", "haïr", "se ", "s'", "se er", "s're", " ", "é",
                          "e", "r", "aire", "ire", "dire", "ttre", "indre", "clure", "quérir", "ssaillir"}) {
    const Tableau t = conjuguerLigne(QString::fromUtf8(mot));
    // The rule for each box: exactly one colour per character of text, even when the text is
    // empty.
    for (const Boîte& b : t) EXPECT_EQ(b.texte.size(), b.couleurs.size()) << mot;
  }
}

TEST(TaillesAprèsUneTablePronominale, ChaqueModèleNeRègleQueSesBoîtes) {
  // pleuvoir sets RTB6 to 12 and leaves RTB5, RTB7, RTB8 at se lever's 11.
  ÉtatConjugaison é = aprèsBouton("se pleuvoir");
  EXPECT_EQ(é.Infinitif, "pleuvoir");
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 11, 12, 11, 11, 12, 12, 12}));
  // After a verb in "s'" RTB5 keeps 10 points, against 11 after a verb in "se ". The index is one
  // less than the box number, so RTB5 is the fifth value of the list.
  é = aprèsBouton("s'en aller");
  EXPECT_EQ(é.Infinitif, "aller");
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 10, 11, 11, 11, 12, 12, 12}));
  é = aprèsBouton("s'avoir");
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 10, 11, 11, 11, 12, 12, 12}));
  é = aprèsBouton("s'enrichir");
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 10, 11, 11, 11, 12, 12, 12}));
  // The diaeresis is absent from the singular, ha[is], and present in the plural, ha[ïssons];
  // going through the button must not change this.
  é = aprèsBouton("se haïr");
  EXPECT_EQ(é.Infinitif, "haïr");
  EXPECT_EQ(notationBoîte(é.RTB[0], 1).toStdString(),
            "RTB1 12\nje ha[is]\ntu ha[is]\nil, elle, on ha[it]\nnous ha[ïssons]\nvous ha[ïssez]\n"
            "ils, elles ha[ïssent]\n");
}

TEST(TaillesAprèsUneTablePronominale, LeTexteNeGardeRienDeLaTablePrécédente) {
  ÉtatConjugaison é = aprèsBouton("se pleuvoir");
  Tableau t = conjuguerLigne("pleuvoir");
  // The state's sizes are copied into the fresh table first, because they legitimately differ
  // after a pronominal table. What remains to compare is the text and its colours.
  for (int i = 0; i < 11; ++i) t[i].taille = é.RTB[i].taille;
  EXPECT_EQ(notationTableau(é.RTB), notationTableau(t));
}

TEST(Aiguilleur, LesMotsEnOirTropCourtsPourRecevoirNeSontPasServis) {
  const TestAiguillage& recevoir = testsAiguillage()[22];
  // The index 22 is fixed, so this stops the test if the router's list shifts, before serviPar is
  // asked about some other entry.
  ASSERT_STREQ(recevoir.entrée, "ConjuguerRecevoir");
  // serviPar is stricter than testQuiTient, which does give choir the ConjuguerRecevoir entry. The
  // words refused here have at most five letters, and the shortest ones accepted below, devoir and
  // échoir, have six.
  for (const char* mot : {"choir", "seoir", "oir", "xoir"}) EXPECT_FALSE(serviPar(recevoir, QString::fromUtf8(mot))) << mot;
  for (const char* mot : {"devoir", "échoir", "apercevoir"}) EXPECT_TRUE(serviPar(recevoir, QString::fromUtf8(mot))) << mot;
  // avoir has only five letters as well, which shows that the limit on length belongs to the
  // recevoir test and not to the others.
  EXPECT_TRUE(serviPar(testsAiguillage()[0], "avoir"));
}

// repentir and défaillir reach the cueillir model; faillir and saillir stay
// in the second group; férir and issir run no model and show nothing.
TEST(Classifieur, RepentirDéfaillirFérirIssir) {
  EXPECT_TRUE(testTroisièmeGroupe("repentir"));
  EXPECT_TRUE(testTroisièmeGroupe(QString::fromUtf8("défaillir")));
  EXPECT_EQ(entréeDuTest("repentir"), "ConjuguerCueillir");
  EXPECT_EQ(entréeDuTest(QString::fromUtf8("défaillir")), "ConjuguerCueillir");
  // Neither the classifier nor the router takes these. The router does take assaillir, so a looser
  // match on the ending aillir would wrongly pull them in.
  for (const char* mot : {"faillir", "saillir", "jaillir"}) {
    EXPECT_FALSE(testTroisièmeGroupe(QString::fromUtf8(mot))) << mot;
    EXPECT_EQ(entréeDuTest(QString::fromUtf8(mot)), "") << mot;
  }
  for (const char* mot : {"férir", "issir"}) {
    ÉtatConjugaison é;
    const Ouverture o = ouvrirSur(QString::fromUtf8(mot), é);
    EXPECT_TRUE(rienÉcrit(o.boîtes)) << mot;
    // Empty boxes do not change the header: it is the ordinary one, with lblVerbe shown.
    EXPECT_TRUE(o.enTête.lblVerbeVisible) << mot;
  }
}

// ensuivre lives only as s'ensuivre: its button shows no table of the bare
// verb, while suivre's button conjugates suivre.
// ensuivre lives only as s'ensuivre: typed bare it shows s'ensuivre's table,
// and neither offers a button to the bare verb.
TEST(Aiguilleur, EnsuivreNAQueSaFormePronominale) {
  ÉtatConjugaison é, témoin;
  const Ouverture nu = ouvrirSur("ensuivre", é);
  const Ouverture pronominal = ouvrirSur("s'ensuivre", témoin);
  EXPECT_EQ(é.Infinitif, "s'ensuivre");
  EXPECT_EQ(notationTableau(nu.boîtes), notationTableau(pronominal.boîtes));
  EXPECT_FALSE(nu.enTête.cmdVerbeVisible || pronominal.enTête.cmdVerbeVisible);
  // The ban covers ensuivre only. suivre keeps its button and its table, where the v drops in the
  // singular: sui[s], but suiv[ons].
  é = aprèsBouton("se suivre");
  EXPECT_EQ(notationBoîte(é.RTB[0], 1).toStdString(),
            "RTB1 12\nje sui[s]\ntu sui[s]\nil, elle, on sui[t]\nnous suiv[ons]\nvous suiv[ez]\nils, elles suiv[ent]\n");
}

// The battre family sizes RTB6 as RTB7 and RTB8, so the pronominal table's
// 10 points do not stay there.
TEST(TaillesAprèsUneTablePronominale, LaFamilleDeBattreRègleAussiRTB6) {
  ÉtatConjugaison é = aprèsBouton("se battre");
  // RTB6 to RTB8 get one common size, 11 for battre and 10 for the longer combattre. RTB5 is not
  // among them and keeps the 11 points of the se lever table in both cases.
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 11, 11, 11, 11, 12, 12, 12}));
  é = aprèsBouton("se combattre");
  EXPECT_EQ(tailles(é), (std::vector<double>{12, 12, 12, 12, 11, 10, 10, 10, 12, 12, 12}));
}

TEST(Aiguilleur, UnMotEnOirSansModèleLaisseChaqueBoîteEtChaqueChamp) {
  // échoir, déchoir, ravoir...: the recevoir model has no pattern for them
  // and writes nothing, so the boxes still show the table before.
  for (const char* mot : {"déchoir", "échoir", "ravoir", "messeoir", "apparoir", "dépourvoir", "revouloir"}) {
    ÉtatConjugaison é;
    ouvrirSur("recevoir", é);
    // A marker that differs from any stem recevoir would leave, so that a model which touches the
    // field before giving up is noticed.
    é.Radical = "r";
    const QString avant = notationTableau(é.RTB);
    é.Infinitif = QString::fromUtf8(mot);
    // Without this the test could pass for the wrong reason: a word that reaches no entry also
    // leaves the boxes unchanged.
    ASSERT_EQ(entréeDuTest(é.Infinitif), "ConjuguerRecevoir") << mot;
    // The router is called directly because a full conjugation empties the boxes first, and then
    // nothing would tell a model that writes nothing from one that clears.
    AiguillerTroisièmeGroupe(é);
    EXPECT_EQ(notationTableau(é.RTB).toStdString(), avant.toStdString()) << mot;
    EXPECT_EQ(é.Radical, "r") << mot;
  }
}

// enfuir follows fuir and rebouillir follows bouillir: the classifier and
// the router take every word ending in fuir or bouillir to their models.
TEST(Aiguilleur, EnfuirEtRebouillirOntLeursModèles) {
  for (const char* mot : {"fuir", "enfuir"}) EXPECT_EQ(entréeDuTest(QString::fromUtf8(mot)), "ConjuguerFuir") << mot;
  for (const char* mot : {"bouillir", "rebouillir", "débouillir"})
    EXPECT_EQ(entréeDuTest(QString::fromUtf8(mot)), "ConjuguerBouillir") << mot;
  // The apostrophe inside entr'ouvrir must not hide its ending from the router; it goes to the
  // same model as rentrouvrir, which is spelled without one.
  EXPECT_EQ(entréeDuTest("entr'ouvrir"), "ConjuguerOuvrir");
  EXPECT_EQ(entréeDuTest("rentrouvrir"), "ConjuguerOuvrir");
  EXPECT_EQ(entréeDuTest("reparcourir"), "ConjuguerCourir");
}
