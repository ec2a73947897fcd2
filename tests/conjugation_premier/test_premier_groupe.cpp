// Golden tables of the first-group model and its four sub-models, written
// from the rules of the first group: each case is the whole table of a verb,
// its 11 boxes with their colours and font sizes.
#include <gtest/gtest.h>

#include "Attendu.h"
#include "Modeles.h"
#include "Notation.h"

namespace {

// The state as the classifier leaves it for an ordinary -er input.
ÉtatConjugaison état(const QString& infinitif, const QString& pronomJe) {
  // Nothing here runs the classifier: the fields are cut from the infinitive by position, so it
  // must have at least two characters, and "er" itself gives an empty Radical. The pronoun is
  // taken as the caller gives it.
  ÉtatConjugaison é;
  // Sets the boxes up before the model runs; the sizes the model does not write are read back as
  // they stand at this point.
  é.boîtesDeDépart();
  é.Infinitif = infinitif;
  é.Initiale = infinitif.left(1);
  é.PronomJe = pronomJe;
  é.Radical = infinitif.left(infinitif.size() - 2);
  é.Terminaison = infinitif.right(2);
  return é;
}

QString conjuguer(const QString& infinitif, const QString& pronomJe) {
  ÉtatConjugaison é = état(infinitif, pronomJe);
  // The one entry point for the whole group: peler, acheter, mener and geler verbs go through it
  // too, so the tests also cover the choice of the sub-model.
  ConjuguerPremierGroupe(é);
  return notationTableau(é.RTB);
}

// The same input as a window just opened on it conjugates it.
QString parLaFenêtre(const QString& ligne) { return notationTableau(conjuguerLigne(ligne)); }

// Every form is spelled out instead of being built by paradigme, which gives aimerEntier an
// independent text to hold paradigme against.
Formes aimer() {
  Formes f;
  f.présent = "aim[e] aim[es] aim[e] aim[ons] aim[ez] aim[ent]";
  f.futur = "aim{er}[ai] aim{er}[as] aim{er}[a] aim{er}[ons] aim{er}[ez] aim{er}[ont]";
  f.imparfait = "aim[ais] aim[ais] aim[ait] aim[ions] aim[iez] aim[aient]";
  f.passé = "aim[ai] aim[as] aim[a] aim[âmes] aim[âtes] aim[èrent]";
  f.conditionnel = "aim{er}[ais] aim{er}[ais] aim{er}[ait] aim{er}[ions] aim{er}[iez] aim{er}[aient]";
  f.subjonctif = "aim[e] aim[es] aim[e] aim[ions] aim[iez] aim[ent]";
  f.impératif = "aim[e] aim[ons] aim[ez]";
  f.participe = "aim";
  return f;
}

TEST(PremierGroupe, aimerEntier) {
  const QString attendu =
      "RTB1 12\nj'aim[e]\ntu aim[es]\nil, elle, on aim[e]\nnous aim[ons]\nvous aim[ez]\nils, elles aim[ent]\n"
      "RTB2 12\nj'aim{er}[ai]\ntu aim{er}[as]\nil, elle, on aim{er}[a]\nnous aim{er}[ons]\nvous aim{er}[ez]\n"
      "ils, elles aim{er}[ont]\n"
      "RTB3 12\nj'aim[ais]\ntu aim[ais]\nil, elle, on aim[ait]\nnous aim[ions]\nvous aim[iez]\n"
      "ils, elles aim[aient]\n"
      "RTB4 12\nj'aim[ai]\ntu aim[as]\nil, elle, on aim[a]\nnous aim[âmes]\nvous aim[âtes]\nils, elles aim[èrent]\n"
      "RTB5 12\nj'⟨ai⟩ aim[é]\ntu ⟨as⟩ aim[é]\nil, elle, on ⟨a⟩ aim[é]\nnous ⟨avons⟩ aim[é]\nvous ⟨avez⟩ aim[é]\n"
      "ils, elles ⟨ont⟩ aim[é]\n\n"
      "RTB6 11\nj'⟨aurai⟩ aim[é]\ntu ⟨auras⟩ aim[é]\nil, elle, on ⟨aura⟩ aim[é]\nnous ⟨aurons⟩ aim[é]\n"
      "vous ⟨aurez⟩ aim[é]\nils, elles ⟨auront⟩ aim[é]\n\n"
      "RTB7 11\nj'⟨avais⟩ aim[é]\ntu ⟨avais⟩ aim[é]\nil, elle, on ⟨avait⟩ aim[é]\nnous ⟨avions⟩ aim[é]\n"
      "vous ⟨aviez⟩ aim[é]\nils, elles ⟨avaient⟩ aim[é]\n\n"
      "RTB8 11\nj'⟨eus⟩ aim[é]\ntu ⟨eus⟩ aim[é]\nil, elle, on ⟨eut⟩ aim[é]\nnous ⟨eûmes⟩ aim[é]\nvous ⟨eûtes⟩ aim[é]\n"
      "ils, elles ⟨eurent⟩ aim[é]\n\n"
      "RTB9 12\nj'aim{er}[ais]\ntu aim{er}[ais]\nil, elle, on aim{er}[ait]\nnous aim{er}[ions]\n"
      "vous aim{er}[iez]\nils, elles aim{er}[aient]\n"
      "RTB10 12\nque j'aim[e]\nque tu aim[es]\nqu'il, elle, on aim[e]\nque nous aim[ions]\nque vous aim[iez]\n"
      "qu'ils, elles aim[ent]\n"
      "RTB11 12\n\naim[e]\n\naim[ons]\naim[ez]\n\n";
  // The model is compared with the literal first. The two checks after it then tie tableAttendue
  // and paradigme to the same literal, so the other tests can rely on those writers instead of
  // repeating a full table.
  EXPECT_EQ(conjuguer("aimer", "j'"), attendu);
  // The expected-table writers agree with the table written out in full.
  EXPECT_EQ(tableAttendue("j'", aimer(), 11), attendu);
  // aimer has one stem in all three positions, so this checks the endings and their order but not
  // the choice between stems; manger and dépecer, written out below, have stems that differ.
  EXPECT_EQ(tableAttendue("j'", paradigme("aim", "aim", "aim", "aim{er}"), 11), attendu);
}

// A case whose forms are given one by one, for tables that should not depend on paradigme.
struct CasComplet {
  const char* infinitif;
  const char* pronomJe;
  Formes formes;
  double tailleComposés;
};

// Test names in ASCII: the infinitive without its accents.
template <class C>
std::string nom(const ::testing::TestParamInfo<C>& info) {
  std::string s;
  // Form D splits é into e and a combining accent, which is not a letter and is dropped: dépecer
  // gives depecer. œ does not split and is not ASCII, so œuvrer gives uvrer. Names must be unique
  // within a suite, so two infinitives that differ by accents alone cannot stand in the same one.
  for (const QChar c : QString(info.param.infinitif).normalized(QString::NormalizationForm_D))
    if (c.isLetter() && c.unicode() < 128) s += char(c.unicode());
  return s;
}

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// CasComplet. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasComplet& c, std::ostream* os) { *os << c.infinitif; }

class TableComplète : public ::testing::TestWithParam<CasComplet> {};

TEST_P(TableComplète, golden) {
  const CasComplet& c = GetParam();
  const QString attendu = tableAttendue(c.pronomJe, c.formes, c.tailleComposés);
  // Direct call to the model, with the pronoun of the case.
  EXPECT_EQ(conjuguer(c.infinitif, c.pronomJe), attendu);
  // Same table by way of the input line, where the classifier has to find the model and the
  // pronoun by itself. If this check fails while the one above passes, the difference lies in the
  // classification or in the starting state, not in the model's forms.
  EXPECT_EQ(parLaFenêtre(c.infinitif), attendu);
}

// The magenta e stands before endings in a, â and o only: mang⟨e⟩[ons] and mang⟨e⟩[âmes], but
// mang[ions] and mang[èrent]. The imparfait and the passé therefore switch stems in the middle of
// the tense.
Formes manger() {
  Formes f;
  f.présent = "mang[e] mang[es] mang[e] mang⟨e⟩[ons] mang[ez] mang[ent]";
  f.futur = "mang{er}[ai] mang{er}[as] mang{er}[a] mang{er}[ons] mang{er}[ez] mang{er}[ont]";
  f.imparfait = "mang⟨e⟩[ais] mang⟨e⟩[ais] mang⟨e⟩[ait] mang[ions] mang[iez] mang⟨e⟩[aient]";
  f.passé = "mang⟨e⟩[ai] mang⟨e⟩[as] mang⟨e⟩[a] mang⟨e⟩[âmes] mang⟨e⟩[âtes] mang[èrent]";
  f.conditionnel = "mang{er}[ais] mang{er}[ais] mang{er}[ait] mang{er}[ions] mang{er}[iez] mang{er}[aient]";
  f.subjonctif = "mang[e] mang[es] mang[e] mang[ions] mang[iez] mang[ent]";
  f.impératif = "mang[e] mang⟨e⟩[ons] mang[ez]";
  f.participe = "mang";
  return f;
}

Formes arriver() {
  Formes f = aimer();
  // The loop holds pointers, so the replacement changes the fields of f itself. It works because
  // aim appears in no ending or marker.
  for (QString* s : {&f.présent, &f.futur, &f.imparfait, &f.passé, &f.conditionnel, &f.subjonctif, &f.impératif})
    s->replace("aim", "arriv");
  f.participe = "arriv";
  // Changes the compound boxes alone: the pronoun there then comes from the être rows, so RTB5
  // begins with je ⟨suis⟩ although the simple tenses keep j'.
  f.être = true;
  return f;
}

// The è goes into the stressed forms and all of the futur and conditionnel, while pel stays before
// a sounded ending: pèl[e] but pel[ons].
Formes peler() {
  Formes f;
  f.présent = "pèl[e] pèl[es] pèl[e] pel[ons] pel[ez] pèl[ent]";
  f.futur = "pèl{er}[ai] pèl{er}[as] pèl{er}[a] pèl{er}[ons] pèl{er}[ez] pèl{er}[ont]";
  f.imparfait = "pel[ais] pel[ais] pel[ait] pel[ions] pel[iez] pel[aient]";
  f.passé = "pel[ai] pel[as] pel[a] pel[âmes] pel[âtes] pel[èrent]";
  f.conditionnel = "pèl{er}[ais] pèl{er}[ais] pèl{er}[ait] pèl{er}[ions] pèl{er}[iez] pèl{er}[aient]";
  f.subjonctif = "pèl[e] pèl[es] pèl[e] pel[ions] pel[iez] pèl[ent]";
  f.impératif = "pèl[e] pel[ons] pel[ez]";
  f.participe = "pel";
  // None of the four compound boxes ends with a break here, so their notation lacks the empty last
  // line that aimer has.
  f.fins = kFinsPeler;
  return f;
}

// Two changes meet in this verb and never in the same form: è in the stressed forms and the futur
// (dépèc), ç before a and o (dépeç), and neither elsewhere (dépec). The first é is never touched.
Formes dépecer() {
  Formes f;
  f.présent = "dépèc[e] dépèc[es] dépèc[e] dépeç[ons] dépec[ez] dépèc[ent]";
  f.futur = "dépèc{er}[ai] dépèc{er}[as] dépèc{er}[a] dépèc{er}[ons] dépèc{er}[ez] dépèc{er}[ont]";
  f.imparfait = "dépeç[ais] dépeç[ais] dépeç[ait] dépec[ions] dépec[iez] dépeç[aient]";
  f.passé = "dépeç[ai] dépeç[as] dépeç[a] dépeç[âmes] dépeç[âtes] dépec[èrent]";
  f.conditionnel = "dépèc{er}[ais] dépèc{er}[ais] dépèc{er}[ait] dépèc{er}[ions] dépèc{er}[iez] dépèc{er}[aient]";
  f.subjonctif = "dépèc[e] dépèc[es] dépèc[e] dépec[ions] dépec[iez] dépèc[ent]";
  f.impératif = "dépèc[e] dépeç[ons] dépec[ez]";
  f.participe = "dépec";
  return f;
}

// The shortest input: every stem is empty.
Formes er() {
  // participe is not set and stays empty, so a compound line reads j'⟨ai⟩ [é], with the blank kept
  // between the auxiliary and the ending.
  Formes f;
  f.présent = "[e] [es] [e] [ons] [ez] [ent]";
  f.futur = "{er}[ai] {er}[as] {er}[a] {er}[ons] {er}[ez] {er}[ont]";
  f.imparfait = "[ais] [ais] [ait] [ions] [iez] [aient]";
  f.passé = "[ai] [as] [a] [âmes] [âtes] [èrent]";
  f.conditionnel = "{er}[ais] {er}[ais] {er}[ait] {er}[ions] {er}[iez] {er}[aient]";
  f.subjonctif = "[e] [es] [e] [ions] [iez] [ent]";
  f.impératif = "[e] [ons] [ez]";
  return f;
}

// The last column is 11 throughout because no infinitive here has more than 9 letters.
INSTANTIATE_TEST_SUITE_P(Premier, TableComplète,
                         ::testing::Values(CasComplet{"manger", "je ", manger(), 11},
                                           CasComplet{"arriver", "j'", arriver(), 11},
                                           CasComplet{"peler", "je ", peler(), 11},
                                           CasComplet{"dépecer", "je ", dépecer(), 11},
                                           CasComplet{"er", "j'", er(), 11}),
                         nom<CasComplet>);

// A verb whose table follows from its stems: stressed, plain, before a and o,
// futur (all in the notation).
struct Cas {
  const char* infinitif;
  const char* pronomJe;
  // Used for je, tu, il and ils in the présent and the subjonctif, and for the first form of the
  // impératif.
  const char* fort;
  // Used before ez, ions, iez and èrent, and for the participle: jet gives jet[ez] and jet[é].
  const char* simple;
  // Used before endings in a, â or o. It differs from the plain stem for verbs in -cer and for
  // those with a soft g: plaç, nag⟨e⟩.
  const char* ao;
  // Shared by the futur and the conditionnel, with its blue marker included: jett{er}, but enverr,
  // which has none.
  const char* futur;
  bool être;
  // Points of RTB6 to RTB8: 11 up to 9 letters, 10 beyond. RTB5 is not concerned.
  double tailleComposés;
  // Last, with a default, so a row names it only when its compound boxes end differently, as the
  // acheter rows do.
  FinsComposés fins = kFinsAimer;
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.infinitif; }

class Table : public ::testing::TestWithParam<Cas> {};

TEST_P(Table, golden) {
  const Cas& c = GetParam();
  // The expected text comes from the stems of the row and is compared twice, as in TableComplète:
  // with the model called directly, and with the input line read through the classifier.
  const QString attendu =
      tableAttendue(c.pronomJe, paradigme(c.fort, c.simple, c.ao, c.futur, c.être, c.fins), c.tailleComposés);
  EXPECT_EQ(conjuguer(c.infinitif, c.pronomJe), attendu);
  EXPECT_EQ(parLaFenêtre(c.infinitif), attendu);
}

constexpr bool A = false;  // avoir
constexpr bool Ê = true;   // être

// The general rule: ç, the e kept after g, doubled l and t, è of the
// stressed forms, i of the -yer verbs, envoyer's futur, être verbs.
INSTANTIATE_TEST_SUITE_P(
    Général, Table,
    ::testing::Values(
        Cas{"commencer", "je ", "commenc", "commenc", "commenç", "commenc{er}", A, 11},
        Cas{"placer", "je ", "plac", "plac", "plaç", "plac{er}", A, 11},
        Cas{"nager", "je ", "nag", "nag", "nag⟨e⟩", "nag{er}", A, 11},
        Cas{"appeler", "j'", "appell", "appel", "appel", "appell{er}", A, 11},
        Cas{"épeler", "j'", "épell", "épel", "épel", "épell{er}", A, 11},
        Cas{"renouveler", "je ", "renouvell", "renouvel", "renouvel", "renouvell{er}", A, 10},
        Cas{"jeter", "je ", "jett", "jet", "jet", "jett{er}", A, 11},
        Cas{"feuilleter", "je ", "feuillett", "feuillet", "feuillet", "feuillett{er}", A, 10},
        Cas{"cacheter", "je ", "cachett", "cachet", "cachet", "cachett{er}", A, 11},
        Cas{"céder", "je ", "cèd", "céd", "céd", "céd{er}", A, 11},
        Cas{"protéger", "je ", "protèg", "protég", "protég⟨e⟩", "protég{er}", A, 11},
        Cas{"rapiécer", "je ", "rapièc", "rapiéc", "rapiéç", "rapiéc{er}", A, 11},
        Cas{"créer", "je ", "cré", "cré", "cré", "cré{er}", A, 11},
        Cas{"agréer", "j'", "agré", "agré", "agré", "agré{er}", A, 11},
        Cas{"nettoyer", "je ", "nettoi", "nettoy", "nettoy", "nettoi{er}", A, 11},
        Cas{"employer", "j'", "emploi", "employ", "employ", "emploi{er}", A, 11},
        Cas{"essuyer", "j'", "essui", "essuy", "essuy", "essui{er}", A, 11},
        Cas{"payer", "je ", "pai", "pay", "pay", "pai{er}", A, 11},
        Cas{"envoyer", "j'", "envoi", "envoy", "envoy", "enverr", A, 11},
        Cas{"renvoyer", "je ", "renvoi", "renvoy", "renvoy", "renverr", A, 11},
        Cas{"entrer", "j'", "entr", "entr", "entr", "entr{er}", Ê, 11},
        Cas{"rentrer", "je ", "rentr", "rentr", "rentr", "rentr{er}", Ê, 11},
        Cas{"tomber", "je ", "tomb", "tomb", "tomb", "tomb{er}", Ê, 11},
        Cas{"tuer", "je ", "tu", "tu", "tu", "tu{er}", A, 11},
        Cas{"continuer", "je ", "continu", "continu", "continu", "continu{er}", A, 11},
        Cas{"étudier", "j'", "étudi", "étudi", "étudi", "étudi{er}", A, 11},
        Cas{"fatiguer", "je ", "fatigu", "fatigu", "fatigu", "fatigu{er}", A, 11},
        Cas{"habiter", "j'", "habit", "habit", "habit", "habit{er}", A, 11},
        Cas{"hacher", "je ", "hach", "hach", "hach", "hach{er}", A, 11},
        Cas{"réaliser", "je ", "réalis", "réalis", "réalis", "réalis{er}", A, 11},
        Cas{"asséner", "j'", "assèn", "assén", "assén", "assén{er}", A, 11},
        Cas{"refréner", "je ", "refrèn", "refrén", "refrén", "refrén{er}", A, 11},
        Cas{"hydrogéner", "j'", "hydrogèn", "hydrogén", "hydrogén", "hydrogén{er}", A, 10}),
    nom<Cas>);

// Mends: the last é of the stem before consonants only (u after g or q
// counting with them) takes è in the stressed forms, never in the futur;
// sevrer takes è; -eyer verbs keep their y; rester, retomber, décéder,
// monter and remonter take être.
INSTANTIATE_TEST_SUITE_P(
    Corrections, Table,
    ::testing::Values(
        Cas{"régler", "je ", "règl", "régl", "régl", "régl{er}", A, 11},
        Cas{"célébrer", "je ", "célèbr", "célébr", "célébr", "célébr{er}", A, 11},
        Cas{"pénétrer", "je ", "pénètr", "pénétr", "pénétr", "pénétr{er}", A, 11},
        Cas{"ébrécher", "j'", "ébrèch", "ébréch", "ébréch", "ébréch{er}", A, 11},
        Cas{"léguer", "je ", "lègu", "légu", "légu", "légu{er}", A, 11},
        Cas{"hypothéquer", "j'", "hypothèqu", "hypothéqu", "hypothéqu", "hypothéqu{er}", A, 10},
        Cas{"assiéger", "j'", "assièg", "assiég", "assiég⟨e⟩", "assiég{er}", A, 11},
        Cas{"sevrer", "je ", "sèvr", "sevr", "sevr", "sèvr{er}", A, 11},
        Cas{"grasseyer", "je ", "grassey", "grassey", "grassey", "grassey{er}", A, 11},
        Cas{"capeyer", "je ", "capey", "capey", "capey", "capey{er}", A, 11},
        Cas{"rester", "je ", "rest", "rest", "rest", "rest{er}", Ê, 11},
        Cas{"retomber", "je ", "retomb", "retomb", "retomb", "retomb{er}", Ê, 11},
        Cas{"décéder", "je ", "décèd", "décéd", "décéd", "décéd{er}", Ê, 11},
        Cas{"monter", "je ", "mont", "mont", "mont", "mont{er}", Ê, 11},
        Cas{"remonter", "je ", "remont", "remont", "remont", "remont{er}", Ê, 11},
        Cas{"démonter", "je ", "démont", "démont", "démont", "démont{er}", A, 11},
        Cas{"ciseler", "je ", "cisèl", "cisel", "cisel", "cisèl{er}", A, 11},
        Cas{"bégueter", "je ", "béguèt", "béguet", "béguet", "béguèt{er}", A, 11, kFinsAcheter}),
    nom<Cas>);

// Wrong forms of the delivered lists, mended as the decided mends above: a
// sounded u after g keeps the é (je régule, je déguste); tweet keeps its
// single t; the mute e of clamecer, liserer and receper takes è like sevrer;
// aciseler follows ciseler and préacheter acheter; the hard g of jogger
// takes no e before a and o, the soft g of badger does.
INSTANTIATE_TEST_SUITE_P(
    ListesLivrées, Table,
    ::testing::Values(
        Cas{"réguler", "je ", "régul", "régul", "régul", "régul{er}", A, 11},
        Cas{"déréguler", "je ", "dérégul", "dérégul", "dérégul", "dérégul{er}", A, 11},
        Cas{"déguster", "je ", "dégust", "dégust", "dégust", "dégust{er}", A, 11},
        Cas{"tweeter", "je ", "tweet", "tweet", "tweet", "tweet{er}", A, 11},
        Cas{"retweeter", "je ", "retweet", "retweet", "retweet", "retweet{er}", A, 11},
        Cas{"étiqueter", "j'", "étiquett", "étiquet", "étiquet", "étiquett{er}", A, 11},
        Cas{"mugueter", "je ", "muguett", "muguet", "muguet", "muguett{er}", A, 11},
        Cas{"craqueler", "je ", "craquell", "craquel", "craquel", "craquell{er}", A, 11},
        Cas{"clamecer", "je ", "clamèc", "clamec", "clameç", "clamèc{er}", A, 11},
        Cas{"liserer", "je ", "lisèr", "liser", "liser", "lisèr{er}", A, 11},
        Cas{"receper", "je ", "recèp", "recep", "recep", "recèp{er}", A, 11},
        Cas{"aciseler", "j'", "acisèl", "acisel", "acisel", "acisèl{er}", A, 11},
        Cas{"préacheter", "je ", "préachèt", "préachet", "préachet", "préachèt{er}", A, 10, kFinsAcheter},
        Cas{"jogger", "je ", "jogg", "jogg", "jogg", "jogg{er}", A, 11},
        Cas{"badger", "je ", "badg", "badg", "badg⟨e⟩", "badg{er}", A, 11}),
    nom<Cas>);

// "j'" before every vowel, accented ones and œ included, and before a mute h;
// "je " before an aspirated h. Inside the boxes the first person follows the
// classifier's choice; the compound tenses write "j'" or "je " of their own.
INSTANTIATE_TEST_SUITE_P(
    Élision, Table,
    ::testing::Values(Cas{"ôter", "j'", "ôt", "ôt", "ôt", "ôt{er}", A, 11},
                      Cas{"œuvrer", "j'", "œuvr", "œuvr", "œuvr", "œuvr{er}", A, 11},
                      Cas{"user", "j'", "us", "us", "us", "us{er}", A, 11},
                      Cas{"humer", "j'", "hum", "hum", "hum", "hum{er}", A, 11},
                      Cas{"historier", "j'", "histori", "histori", "histori", "histori{er}", A, 11},
                      Cas{"horodater", "j'", "horodat", "horodat", "horodat", "horodat{er}", A, 11},
                      Cas{"héberger", "j'", "héberg", "héberg", "héberg⟨e⟩", "héberg{er}", A, 11},
                      Cas{"hisser", "je ", "hiss", "hiss", "hiss", "hiss{er}", A, 11}),
    nom<Cas>);

// The shortest words that each cut meets: nothing fails, nothing is garbled.
INSTANTIATE_TEST_SUITE_P(
    MotsCourts, Table,
    ::testing::Values(Cas{"yer", "j'", "i", "y", "y", "i{er}", A, 11},
                      Cas{"eyer", "j'", "ey", "ey", "ey", "ey{er}", A, 11},
                      Cas{"ger", "je ", "g", "g", "g⟨e⟩", "g{er}", A, 11},
                      Cas{"cer", "je ", "c", "c", "ç", "c{er}", A, 11},
                      Cas{"éer", "j'", "é", "é", "é", "é{er}", A, 11},
                      Cas{"éder", "j'", "èd", "éd", "éd", "éd{er}", A, 11},
                      Cas{"eler", "j'", "ell", "el", "el", "ell{er}", A, 11},
                      Cas{"eter", "j'", "ett", "et", "et", "ett{er}", A, 11},
                      Cas{"ener", "j'", "èn", "en", "en", "èn{er}", A, 11},
                      Cas{"ever", "j'", "èv", "ev", "ev", "èv{er}", A, 11},
                      Cas{"emer", "j'", "èm", "em", "em", "èm{er}", A, 11}),
    nom<Cas>);

// The sub-models on the verbs they serve.
INSTANTIATE_TEST_SUITE_P(
    Acheter, Table,
    ::testing::Values(Cas{"acheter", "j'", "achèt", "achet", "achet", "achèt{er}", A, 11, kFinsAcheter},
                      Cas{"racheter", "je ", "rachèt", "rachet", "rachet", "rachèt{er}", A, 11, kFinsAcheter},
                      Cas{"crocheter", "je ", "crochèt", "crochet", "crochet", "crochèt{er}", A, 11, kFinsAcheter},
                      Cas{"corseter", "je ", "corsèt", "corset", "corset", "corsèt{er}", A, 11, kFinsAcheter},
                      Cas{"fileter", "je ", "filèt", "filet", "filet", "filèt{er}", A, 11, kFinsAcheter},
                      Cas{"fureter", "je ", "furèt", "furet", "furet", "furèt{er}", A, 11, kFinsAcheter},
                      Cas{"haleter", "je ", "halèt", "halet", "halet", "halèt{er}", A, 11, kFinsAcheter}),
    nom<Cas>);

// Only the last e of the stem changes, so rassérener gives rassérèn and keeps its é. With 10
// letters it is also the one row here at 10 points. No row names the fins column, so all four
// compound boxes are expected to end with a break.
INSTANTIATE_TEST_SUITE_P(
    Mener, Table,
    ::testing::Values(Cas{"mener", "je ", "mèn", "men", "men", "mèn{er}", A, 11},
                      Cas{"amener", "j'", "amèn", "amen", "amen", "amèn{er}", A, 11},
                      Cas{"emmener", "j'", "emmèn", "emmen", "emmen", "emmèn{er}", A, 11},
                      Cas{"promener", "je ", "promèn", "promen", "promen", "promèn{er}", A, 11},
                      Cas{"ramener", "je ", "ramèn", "ramen", "ramen", "ramèn{er}", A, 11},
                      Cas{"surmener", "je ", "surmèn", "surmen", "surmen", "surmèn{er}", A, 11},
                      Cas{"égrener", "j'", "égrèn", "égren", "égren", "égrèn{er}", A, 11},
                      Cas{"gangrener", "je ", "gangrèn", "gangren", "gangren", "gangrèn{er}", A, 11},
                      Cas{"rassérener", "je ", "rassérèn", "rasséren", "rasséren", "rassérèn{er}", A, 10}),
    nom<Cas>);

// This group takes è where appeler and jeter double the consonant: gèl[e], not a second l. It
// holds verbs in -ever, -eser and -emer as well as -eler, which all follow the same pattern of
// stems. décongeler, démanteler and parachever have 10 letters and so expect 10 points.
INSTANTIATE_TEST_SUITE_P(
    Geler, Table,
    ::testing::Values(Cas{"geler", "je ", "gèl", "gel", "gel", "gèl{er}", A, 11},
                      Cas{"congeler", "je ", "congèl", "congel", "congel", "congèl{er}", A, 11},
                      Cas{"dégeler", "je ", "dégèl", "dégel", "dégel", "dégèl{er}", A, 11},
                      Cas{"surgeler", "je ", "surgèl", "surgel", "surgel", "surgèl{er}", A, 11},
                      Cas{"décongeler", "je ", "décongèl", "décongel", "décongel", "décongèl{er}", A, 10},
                      Cas{"celer", "je ", "cèl", "cel", "cel", "cèl{er}", A, 11},
                      Cas{"déceler", "je ", "décèl", "décel", "décel", "décèl{er}", A, 11},
                      Cas{"receler", "je ", "recèl", "recel", "recel", "recèl{er}", A, 11},
                      Cas{"harceler", "je ", "harcèl", "harcel", "harcel", "harcèl{er}", A, 11},
                      Cas{"démanteler", "je ", "démantèl", "démantel", "démantel", "démantèl{er}", A, 10},
                      Cas{"écarteler", "j'", "écartèl", "écartel", "écartel", "écartèl{er}", A, 11},
                      Cas{"marteler", "je ", "martèl", "martel", "martel", "martèl{er}", A, 11},
                      Cas{"modeler", "je ", "modèl", "model", "model", "modèl{er}", A, 11},
                      Cas{"remodeler", "je ", "remodèl", "remodel", "remodel", "remodèl{er}", A, 11},
                      Cas{"lever", "je ", "lèv", "lev", "lev", "lèv{er}", A, 11},
                      Cas{"élever", "j'", "élèv", "élev", "élev", "élèv{er}", A, 11},
                      Cas{"enlever", "j'", "enlèv", "enlev", "enlev", "enlèv{er}", A, 11},
                      Cas{"achever", "j'", "achèv", "achev", "achev", "achèv{er}", A, 11},
                      Cas{"parachever", "je ", "parachèv", "parachev", "parachev", "parachèv{er}", A, 10},
                      Cas{"crever", "je ", "crèv", "crev", "crev", "crèv{er}", A, 11},
                      Cas{"soulever", "je ", "soulèv", "soulev", "soulev", "soulèv{er}", A, 11},
                      Cas{"peser", "je ", "pès", "pes", "pes", "pès{er}", A, 11},
                      Cas{"soupeser", "je ", "soupès", "soupes", "soupes", "soupès{er}", A, 11},
                      Cas{"semer", "je ", "sèm", "sem", "sem", "sèm{er}", A, 11},
                      Cas{"parsemer", "je ", "parsèm", "parsem", "parsem", "parsèm{er}", A, 11},
                      Cas{"ressemer", "je ", "ressèm", "ressem", "ressem", "ressèm{er}", A, 11}),
    nom<Cas>);

// Checks the raw text, because the notation writes every line end as a plain line feed and would
// not show whether the box really holds CR LF.
TEST(PremierGroupe, texteExactDUneBoîte) {
  ÉtatConjugaison é = état("manger", "je ");
  ConjuguerPremierGroupe(é);
  // Six lines but five breaks: a simple tense does not end with one.
  EXPECT_EQ(é.RTB[0].texte,
            "je mange\r\ntu manges\r\nil, elle, on mange\r\nnous mangeons\r\nvous mangez\r\nils, elles mangent");
  // Index 10 is RTB11, the impératif. Unlike the simple tenses it starts and ends with a break.
  EXPECT_EQ(é.RTB[10].texte, "\r\nmange\r\n\r\nmangeons\r\nmangez\r\n");
  // There is one colour for each character, the two characters of a line break included. Checked
  // on a compound box, which mixes black, magenta and red.
  EXPECT_EQ(é.RTB[4].texte.size(), é.RTB[4].couleurs.size());
}

// Sizes: RTB6 to RTB8 take the font rule (10 points past 9 characters, else
// 11), every other box keeps the size it had.
struct CasTailles {
  const char* infinitif;
  // Expected points of RTB6 to RTB8, the indices 5 to 7 in the boxes.
  double composés;
};

void PrintTo(const CasTailles& c, std::ostream* os) { *os << c.infinitif; }

class Tailles : public ::testing::TestWithParam<CasTailles> {};

TEST_P(Tailles, seulesLesTroisBoîtesComposéesChangent) {
  ÉtatConjugaison é = état(GetParam().infinitif, "je ");
  // No rule here gives 20 points, so any box still at 20 was left alone. This must come after
  // état, which sets the boxes up, and before the model.
  for (Boîte& b : é.RTB) b.taille = 20;
  ConjuguerPremierGroupe(é);
  std::array<double, 11> vues{};
  for (int n = 0; n < 11; ++n) vues[n] = é.RTB[n].taille;
  const double c = GetParam().composés;
  // Comparing the whole array checks both halves of the rule at once: the three compound boxes
  // change and the other eight do not, RTB5 among the latter.
  EXPECT_EQ(vues, (std::array<double, 11>{20, 20, 20, 20, 20, c, c, c, 20, 20, 20}));
}

// Sets the general rule and the sub-models on both sides of the limit: crocheter, with 9 letters,
// still takes 11, while renouveler, rassérener and décongeler, with 10, take 10.
INSTANTIATE_TEST_SUITE_P(Premier, Tailles,
                         ::testing::Values(CasTailles{"aimer", 11}, CasTailles{"renouveler", 10},
                                           CasTailles{"nettoyer", 11}, CasTailles{"peler", 11},
                                           CasTailles{"acheter", 11}, CasTailles{"crocheter", 11},
                                           CasTailles{"mener", 11}, CasTailles{"rassérener", 10},
                                           CasTailles{"geler", 11}, CasTailles{"décongeler", 10}),
                         nom<CasTailles>);

// The window cleans what it reads: blanks around, capitals.
TEST(PremierGroupe, entréeNettoyée) {
  // The forms must come out as for aimer typed plainly, so neither the blanks nor the capital may
  // reach the stem or the choice of the pronoun.
  EXPECT_EQ(parLaFenêtre("  Aimer  "), tableAttendue("j'", aimer(), 11));
}

// se promener, then its button: promener is conjugated in the same window;
// the boxes whose size the model does not set keep what the pronominal
// table gave them.
TEST(PremierGroupe, aprèsUnVerbePronominal) {
  // One state serves both conjugations; a fresh one for the second would hide what the pronominal
  // table leaves behind.
  ÉtatConjugaison é;
  Ouverture o = ouvrirSur("se promener", é);
  std::array<double, 11> tailles{};
  // The sizes have to be copied now, because the next conjugation overwrites some of them in the
  // same boxes.
  for (int n = 0; n < 11; ++n) tailles[n] = é.RTB[n].taille;
  // Puts the bare verb in the header before the analysis, in place of the pronominal input, so
  // that promener is what gets conjugated.
  o.enTête.lblInfinitif = é.VerbeNu;
  AnalyserVerbe(é, o.enTête);
  QString attendu = tableAttendue("je ", paradigme("promèn", "promen", "promen", "promèn{er}"), 11);
  // RTB6 to RTB8 are left out because the model sizes them itself, and tableAttendue already wrote
  // their 11. The pattern holds the whole header line, so "RTB1 12" cannot match inside the
  // headers of RTB10 or RTB11.
  for (int n : {1, 2, 3, 4, 5, 9, 10, 11})
    attendu.replace(QStringLiteral("RTB%1 12\n").arg(n),
                    QStringLiteral("RTB%1 %2\n").arg(n).arg(QString::number(tailles[n - 1])));
  EXPECT_EQ(notationTableau(é.RTB), attendu);
  // The expected table was adjusted with sizes read from the state, so it would agree with any
  // value; this line fixes the one that RTB5 must have kept.
  EXPECT_EQ(é.RTB[4].taille, 11);
}

// A second conjugation in the same window replaces every text and colour;
// the compound boxes of a long verb go back to 11 points for a short one.
TEST(PremierGroupe, uneSecondeConjugaisonRemplaceTout) {
  // A verb of 10 letters comes first, so RTB6 to RTB8 stand at 10 points and the second call has
  // to bring them back to 11.
  ÉtatConjugaison é = état("décongeler", "je ");
  ConjuguerPremierGroupe(é);
  const ÉtatConjugaison suivant = état("aimer", "j'");
  // Only the input fields are copied. Assigning the whole state would also replace the boxes, and
  // text, colours or sizes left over from the first verb could no longer show.
  é.Infinitif = suivant.Infinitif;
  é.Initiale = suivant.Initiale;
  é.PronomJe = suivant.PronomJe;
  é.Radical = suivant.Radical;
  ConjuguerPremierGroupe(é);
  EXPECT_EQ(notationTableau(é.RTB), tableAttendue("j'", aimer(), 11));
}

// The working fields each model leaves behind.
TEST(PremierGroupe, champsDeTravail) {
  // The fields hold plain text without colour marks, so RadicalFutur contains the er itself:
  // commencer, where the table shows commenc{er}. For envoyer it is enverr, as no er follows.
  struct Attendu {
    const char* infinitif;
    const char* Radical;
    const char* RadicalAO;
    const char* RadicalFort;
    const char* RadicalFutur;
  };
  const Attendu cas[] = {
      {"commencer", "commenc", "commenç", "commenc", "commencer"},
      {"envoyer", "envoy", "envoy", "envoi", "enverr"},
      {"appeler", "appel", "appel", "appell", "appeller"},
      {"céder", "céd", "céd", "cèd", "céder"},
      // The sub-models write only their own fields; "-" is left as it was.
      {"peler", "pel", "-", "-", "-"},
      {"acheter", "achet", "-", "-", "-"},
      {"promener", "promen", "-", "-", "promèner"},
      {"dépecer", "dépec", "-", "dépèc", "dépècer"},
  };
  for (const Attendu& a : cas) {
    ÉtatConjugaison é = état(a.infinitif, "je ");
    // Must follow état and precede the model. The dash is no possible stem, so a field still
    // holding it was not written. The expected rows differ by sub-model: peler and acheter write
    // none of the three, promener one, dépecer two.
    é.RadicalAO = é.RadicalFort = é.RadicalFutur = "-";
    ConjuguerPremierGroupe(é);
    // Radical is always the infinitive without its last two letters here, even when a stem with è,
    // ç or a doubled consonant is used for the forms.
    EXPECT_EQ(é.Radical, a.Radical) << a.infinitif;
    EXPECT_EQ(é.RadicalAO, a.RadicalAO) << a.infinitif;
    EXPECT_EQ(é.RadicalFort, a.RadicalFort) << a.infinitif;
    EXPECT_EQ(é.RadicalFutur, a.RadicalFutur) << a.infinitif;
    // The pronoun and the infinitive are inputs: the model reads them and must leave them as they
    // were.
    EXPECT_EQ(é.PronomJe, "je ") << a.infinitif;
    EXPECT_EQ(é.Infinitif, a.infinitif);
  }
}

// peler's table is fixed: it does not depend on PronomJe.
TEST(PremierGroupe, pelerNeLitPasLeProNom) {
  // The pronoun given here is deliberately the one that does not fit; the expected table still has
  // je, which shows that the field has no effect on this verb.
  ÉtatConjugaison é = état("peler", "j'");
  ConjuguerPremierGroupe(é);
  EXPECT_EQ(notationTableau(é.RTB), tableAttendue("je ", peler(), 11));
}

}  // namespace
