// The other correct spellings of an answer: each is right at the first try in
// the catalogue item that asks for it, exactly as the stored answer, and
// everything else stays wrong.
#include <gtest/gtest.h>

#include "Catalogue.h"
#include "Graphies.h"
#include "Seance.h"

using exercice::Issue;
using exercice::Séance;

namespace {

struct CasGraphies {
  const char* réponse;
  const char* infinitif;
  QStringList graphies;  // what graphiesAdmises gives, the stored answer first
  friend void PrintTo(const CasGraphies& c, std::ostream* os) { *os << c.réponse << " (" << c.infinitif << ")"; }
};

class Graphies : public ::testing::TestWithParam<CasGraphies> {};

TEST_P(Graphies, LaRéponseEtSesAutresGraphies) {
  const CasGraphies& c = GetParam();
  EXPECT_EQ(exercice::graphiesAdmises(QString::fromUtf8(c.réponse), QString::fromUtf8(c.infinitif)), c.graphies);
}

#define G(...) QStringList({__VA_ARGS__})

INSTANTIATE_TEST_SUITE_P(
    Règles, Graphies,
    ::testing::Values(
        // -ayer: ay and ai before a mute e only.
        CasGraphies{"paie", "payer", G("paie", "paye")}, CasGraphies{"payent", "payer", G("payent", "paient")},
        CasGraphies{"payerez", "payer", G("payerez", "paierez")}, CasGraphies{"Paie", "payer", G("Paie", "Paye")},
        CasGraphies{"payez", "payer", G("payez")}, CasGraphies{"payions", "payer", G("payions")},
        CasGraphies{"ai payé", "payer", G("ai payé")}, CasGraphies{"balaierais", "balayer", G("balaierais", "balayerais")},
        CasGraphies{"s'égaie", "s'égayer", G("s'égaie", "s'égaye")},
        // asseoir and rasseoir: the form of the other series.
        CasGraphies{"assieds", "asseoir", G("assieds", "assois")}, CasGraphies{"m'assieds", "s'asseoir", G("m'assieds", "m'assois")},
        CasGraphies{"s'assoit", "s'asseoir", G("s'assoit", "s'assied")},
        CasGraphies{"asseyent", "asseoir", G("asseyent", "assoient")},
        CasGraphies{"rassoyons", "rasseoir", G("rassoyons", "rasseyons")},
        CasGraphies{"Assieds-toi", "s'asseoir", G("Assieds-toi", "Assois-toi")},
        CasGraphies{"nous assiérons", "s'asseoir", G("nous assiérons", "nous assoirons")},
        CasGraphies{"asseye", "asseoir", G("asseye", "assoie")}, CasGraphies{"assis", "asseoir", G("assis")},
        CasGraphies{"se sont assis", "s'asseoir", G("se sont assis")},
        // -eler, -eter: è for the double consonant, but appeler, jeter and
        // their compounds; no double consonant for a verb that takes è.
        CasGraphies{"épelle", "épeler", G("épelle", "épèle")},
        CasGraphies{"décachettera", "décacheter", G("décachettera", "décachètera")},
        CasGraphies{"épelons", "épeler", G("épelons")}, CasGraphies{"appellera", "appeler", G("appellera")},
        CasGraphies{"rappelle", "rappeler", G("rappelle")}, CasGraphies{"jettes", "jeter", G("jettes")},
        CasGraphies{"projetteront", "projeter", G("projetteront")}, CasGraphies{"pèle", "peler", G("pèle")},
        CasGraphies{"halèterions", "haleter", G("halèterions")},
        // î and û: i and u in the verb's stem, and in plaît and gît.
        CasGraphies{"connaîtras", "connaître", G("connaîtras", "connaitras")},
        CasGraphies{"naît", "naître", G("naît", "nait")}, CasGraphies{"accroît", "accroître", G("accroît", "accroit")},
        CasGraphies{"mûriront", "mûrir", G("mûriront", "muriront")},
        CasGraphies{"avaient mûri", "mûrir", G("avaient mûri", "avaient muri")},
        CasGraphies{"mûrîmes", "mûrir", G("mûrîmes", "murîmes")}, CasGraphies{"goûtes", "goûter", G("goûtes", "goutes")},
        CasGraphies{"t'entraînes", "s'entraîner", G("t'entraînes", "t'entraines")},
        CasGraphies{"Traîne-le", "traîner", G("Traîne-le", "Traine-le")}, CasGraphies{"plaît", "plaire", G("plaît", "plait")},
        CasGraphies{"déplaît", "déplaire", G("déplaît", "déplait")}, CasGraphies{"gît", "gésir", G("gît", "git")},
        // The endings of the passé simple and of the subjonctif imparfait keep
        // theirs, as do dû, jeûner and the croître forms that read as croire.
        CasGraphies{"connûmes", "connaître", G("connûmes")}, CasGraphies{"finîmes", "finir", G("finîmes")},
        CasGraphies{"eûmes", "avoir", G("eûmes")}, CasGraphies{"fûtes", "être", G("fûtes")},
        CasGraphies{"eûtes reçu", "recevoir", G("eûtes reçu")}, CasGraphies{"revînmes", "revenir", G("revînmes")},
        CasGraphies{"crûmes", "croire", G("crûmes")}, CasGraphies{"plûmes", "plaire", G("plûmes")},
        CasGraphies{"fût", "être", G("fût")}, CasGraphies{"finît", "finir", G("finît")},
        CasGraphies{"a dû", "devoir", G("a dû")}, CasGraphies{"jeûne", "jeûner", G("jeûne")},
        CasGraphies{"jeûnerons", "jeûner", G("jeûnerons")}, CasGraphies{"croît", "croître", G("croît")},
        CasGraphies{"croîs", "croître", G("croîs")}, CasGraphies{"crûmes", "croître", G("crûmes")},
        CasGraphies{"crût", "croître", G("crût")}, CasGraphies{"a crû", "croître", G("a crû")},
        CasGraphies{"recroît", "recroître", G("recroît")},
        CasGraphies{"croîtra", "croître", G("croîtra", "croitra")},
        CasGraphies{"recroîtrait", "recroître", G("recroîtrait", "recroitrait")},
        // Verbs like céder: è in the future and the conditional only.
        CasGraphies{"accéderiez", "accéder", G("accéderiez", "accèderiez")},
        CasGraphies{"se protégerait", "se protéger", G("se protégerait", "se protègerait")},
        CasGraphies{"célébrerons", "célébrer", G("célébrerons", "célèbrerons")},
        CasGraphies{"accède", "accéder", G("accède")}, CasGraphies{"accédions", "accéder", G("accédions")},
        CasGraphies{"créerai", "créer", G("créerai")},
        // Verbs with one spelling.
        CasGraphies{"tombent", "tomber", G("tombent")}, CasGraphies{"Levez-vous", "se lever", G("Levez-vous")}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

#undef G

TEST(TexteComparé, ApostropheTypographiqueEtBlancsAuxDeuxBouts) {
  EXPECT_EQ(exercice::texteComparé(QStringLiteral(" S\u2019Habillent\t"), false), QStringLiteral("s'habillent"));
  EXPECT_EQ(exercice::texteComparé(QStringLiteral(" Asseyez-vous "), true), QStringLiteral("Asseyez-vous"));
  // Inner blanks are typed text.
  EXPECT_EQ(exercice::texteComparé(QStringLiteral("aurez  payé"), false), QStringLiteral("aurez  payé"));
}

// A typed text in the catalogue item that asks for it, at the first try.
struct CasItem {
  const char* niveau;
  int item;
  const char* réponse;  // the stored answer
  const char* tapé;
  bool juste;
  friend void PrintTo(const CasItem& c, std::ostream* os) { *os << c.niveau << "." << c.item << " \"" << c.tapé << "\""; }
};

class ItemDuCatalogue : public ::testing::TestWithParam<CasItem> {};

TEST_P(ItemDuCatalogue, PremierEssai) {
  const CasItem& c = GetParam();
  const auto d = catalogue::entrée(QString::fromUtf8(c.niveau));
  ASSERT_TRUE(d.has_value());
  Séance s;
  s.remplir(*d);
  s.commencer();
  // The first draw takes item `Tirage` = integer part of 15 r, plus 1.
  s.tirer((c.item - 0.5) / 15.0);
  ASSERT_EQ(s.tirage(), c.item);
  ASSERT_EQ(s.phrase().Réponse, QString::fromUtf8(c.réponse));
  if (c.juste) {
    EXPECT_EQ(s.valider(QString::fromUtf8(c.tapé), d->Temps), Issue::PremierEssai);
    EXPECT_EQ(s.score(), 10);
    EXPECT_EQ(s.répJ(), 1);
    EXPECT_EQ(s.numQuestion(), 2);
  } else {
    EXPECT_EQ(s.valider(QString::fromUtf8(c.tapé), d->Temps), Issue::Faux);
    EXPECT_EQ(s.score(), 0);
    EXPECT_EQ(s.nbErreurs(), 1);
    EXPECT_EQ(s.numQuestion(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ItemDuCatalogue,
    ::testing::Values(
        CasItem{"2.5", 11, "paierez", "payerez", true}, CasItem{"2.5", 4, "essaierons", "essayerons", true},
        CasItem{"2.5", 6, "balaiera", "balayera", true}, CasItem{"2.5", 15, "égaieront", "égayeront", true},
        CasItem{"9.3", 4, "paieriez", "payeriez", true}, CasItem{"3.8", 3, "asseyait", "assoyait", true},
        CasItem{"11.5", 15, "Asseyez-vous", "Assoyez-vous", true}, CasItem{"1.5", 8, "épelle", "épèle", true},
        CasItem{"1.5", 10, "attellent", "attèlent", true}, CasItem{"1.5", 11, "renouvelles", "renouvèles", true},
        CasItem{"1.5", 12, "ressemelle", "ressemèle", true}, CasItem{"1.5", 13, "ruisselle", "ruissèle", true},
        CasItem{"2.4", 8, "épellera", "épèlera", true}, CasItem{"2.4", 13, "décachettera", "décachètera", true},
        CasItem{"1.10", 10, "disparaît", "disparait", true}, CasItem{"2.10", 2, "connaîtras", "connaitras", true},
        CasItem{"2.10", 4, "paraîtra", "paraitra", true}, CasItem{"2.10", 11, "accroîtra", "accroitra", true},
        CasItem{"2.10", 5, "disparaîtront", "disparaitront", true},
        CasItem{"2.10", 8, "reconnaîtrai", "reconnaitrai", true},
        CasItem{"2.10", 10, "apparaîtront", "apparaitront", true}, CasItem{"2.3", 2, "mûriront", "muriront", true},
        CasItem{"3.3", 2, "mûrissaient", "murissaient", true}, CasItem{"5.3", 6, "ont mûri", "ont muri", true},
        CasItem{"7.1", 13, "avaient mûri", "avaient muri", true}, CasItem{"9.3", 14, "accéderiez", "accèderiez", true},
        // The typographic apostrophe, blanks at either end, a capital outside
        // the imperative page.
        CasItem{"10.1", 15, "s'habillent", "s\u2019habillent", true}, CasItem{"1.7", 6, "vont", "vont ", true},
        CasItem{"1.7", 15, "vont", "  Vont", true}, CasItem{"11.5", 15, "Asseyez-vous", " Asseyez-vous ", true},
        CasItem{"9.3", 14, "accéderiez", "accèderiez ", true},
        // The stored answer itself.
        CasItem{"2.5", 11, "paierez", "paierez", true}, CasItem{"3.8", 3, "asseyait", "asseyait", true},
        // Another person, a misspelling, a missing capital, a doubled inner blank.
        CasItem{"2.5", 11, "paierez", "paierons", false}, CasItem{"2.5", 11, "paierez", "payerons", false},
        CasItem{"1.5", 8, "épelle", "épele", false}, CasItem{"3.8", 3, "asseyait", "assoiait", false},
        CasItem{"3.8", 3, "asseyait", "assoyaient", false}, CasItem{"11.5", 15, "Asseyez-vous", "assoyez-vous", false},
        CasItem{"11.5", 15, "Asseyez-vous", "asseyez-vous", false}, CasItem{"11.5", 15, "Asseyez-vous", "Assois-toi", false},
        CasItem{"2.10", 2, "connaîtras", "connaitra", false}, CasItem{"9.3", 14, "accéderiez", "accèdriez", false}, CasItem{"10.1", 15, "s'habillent", "s\u2019 habillent", false},
        CasItem{"2.4", 12, "appelleras", "appèleras", false},
        // The circumflex of a passé simple ending, every one of the catalogue.
        CasItem{"4.2", 4, "eûmes", "eumes", false}, CasItem{"4.2", 8, "fûmes", "fumes", false},
        CasItem{"4.2", 10, "fûtes", "futes", false}, CasItem{"4.2", 11, "eûtes", "eutes", false},
        CasItem{"4.3", 1, "finîmes", "finimes", false}, CasItem{"4.3", 8, "choisîtes", "choisites", false},
        CasItem{"4.3", 12, "revînmes", "revinmes", false}, CasItem{"4.3", 13, "ouvrîtes", "ouvrites", false},
        CasItem{"4.5", 4, "crûmes", "crumes", false}, CasItem{"4.5", 6, "dîtes", "dites", false},
        CasItem{"4.5", 10, "fîmes", "fimes", false}, CasItem{"4.5", 15, "voulûtes", "voulutes", false},
        CasItem{"4.6", 4, "connûmes", "connumes", false}, CasItem{"4.6", 7, "perdîtes", "perdites", false},
        CasItem{"4.6", 11, "mîmes", "mimes", false}, CasItem{"4.6", 15, "comprîtes", "comprites", false},
        CasItem{"8.1", 6, "eûmes compris", "eumes compris", false},
        CasItem{"8.1", 7, "eûtes reçu", "eutes reçu", false}, CasItem{"8.1", 14, "eûtes passé", "eutes passé", false},
        // A stem without its circumflex and a wrong ending is still wrong.
        CasItem{"2.3", 2, "mûriront", "murirons", false}, CasItem{"5.3", 6, "ont mûri", "ont muris", false}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

}  // namespace
