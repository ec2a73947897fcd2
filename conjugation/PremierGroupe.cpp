// First-group model (every infinitive in -er) and its four sub-models:
// peler, the è verbs of geler, the acheter list and the -ener verbs.
#include <QStringList>
#include <array>

#include "Modeles.h"

namespace {

// The word less its last n characters; empty when it is shorter than that,
// so that no cut ever goes below zero.
QString sansFin(const QString& mot, qsizetype n) {
  return mot.left(qMax<qsizetype>(0, mot.size() - n));
}

// ---------------------------------------------------------------------------
// Writing the boxes.

// One form: stem (black), the e kept after g (magenta), the future marker
// (blue) and the person ending (red).
struct Forme {
  QString radical;
  QString e;
  QString marqueur;
  QString fin;
};

QStringList préfixesSimples(const QString& pronomJe) {
  return {pronomJe, "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};
}

QStringList préfixesSubjonctif(const QString& pronomJe) {
  return {"que " + pronomJe, "que tu ", "qu'il, elle, on ", "que nous ", "que vous ", "qu'ils, elles "};
}

void écrireForme(Écriture& é, const Forme& f) {
  é.noir(f.radical).magenta(f.e).bleu(f.marqueur).rouge(f.fin);
}

// Six person lines; the sixth has no line break after it.
void écrireSimple(Boîte& boîte, const QStringList& préfixes, const std::array<Forme, 6>& formes) {
  Écriture é;
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    é.noir(préfixes[i]);
    écrireForme(é, formes[i]);
  }
  é.dans(boîte);
}

// Impératif: the tu, nous and vous forms on lines 2, 4 and 5, closing line break.
void écrireImpératif(Boîte& boîte, const Forme& tu, const Forme& nous, const Forme& vous) {
  Écriture é;
  é.ligne();
  écrireForme(é, tu);
  é.ligne().ligne();
  écrireForme(é, nous);
  é.ligne();
  écrireForme(é, vous);
  é.ligne();
  é.dans(boîte);
}

// Compound tenses: pronoun (black) and auxiliary word (magenta) of each line.
struct PréfixeComposé {
  QString pronom;
  QString auxiliaire;
};
using PréfixesComposés = std::array<PréfixeComposé, 6>;

// [tense][person], tenses in box order: passé composé, futur antérieur,
// plus-que-parfait, passé antérieur.
const std::array<PréfixesComposés, 4> kAvoir = {{
    {{{"j'", "ai"}, {"tu ", "as"}, {"il, elle, on ", "a"}, {"nous ", "avons"}, {"vous ", "avez"}, {"ils, elles ", "ont"}}},
    {{{"j'", "aurai"}, {"tu ", "auras"}, {"il, elle, on ", "aura"}, {"nous ", "aurons"}, {"vous ", "aurez"}, {"ils, elles ", "auront"}}},
    {{{"j'", "avais"}, {"tu ", "avais"}, {"il, elle, on ", "avait"}, {"nous ", "avions"}, {"vous ", "aviez"}, {"ils, elles ", "avaient"}}},
    {{{"j'", "eus"}, {"tu ", "eus"}, {"il, elle, on ", "eut"}, {"nous ", "eûmes"}, {"vous ", "eûtes"}, {"ils, elles ", "eurent"}}},
}};
const std::array<PréfixesComposés, 4> kÊtre = {{
    {{{"je ", "suis"}, {"tu ", "es"}, {"il, elle, on ", "est"}, {"nous ", "sommes"}, {"vous ", "êtes"}, {"ils, elles ", "sont"}}},
    {{{"je ", "serai"}, {"tu ", "seras"}, {"il, elle, on ", "sera"}, {"nous ", "serons"}, {"vous ", "serez"}, {"ils, elles ", "seront"}}},
    {{{"j'", "étais"}, {"tu ", "étais"}, {"il, elle, on ", "était"}, {"nous ", "étions"}, {"vous ", "étiez"}, {"ils, elles ", "étaient"}}},
    {{{"je ", "fus"}, {"tu ", "fus"}, {"il, elle, on ", "fut"}, {"nous ", "fûmes"}, {"vous ", "fûtes"}, {"ils, elles ", "furent"}}},
}};

enum class FinDernièreLigne { Avec, Sans };

// One compound box (temps 0 to 3 = RTB5 to RTB8): auxiliary prefix, the
// participle's stem and its ending "é", with être "é(e)" / "é(e)s".
void écrireComposé(Boîte& boîte, int temps, bool avecÊtre, const QString& radicalParticipe,
                   FinDernièreLigne dernière = FinDernièreLigne::Avec) {
  const PréfixesComposés& préfixes = (avecÊtre ? kÊtre : kAvoir)[temps];
  Écriture é;
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    é.noir(préfixes[i].pronom).magenta(préfixes[i].auxiliaire).noir(" ").noir(radicalParticipe);
    é.rouge(!avecÊtre ? QStringLiteral("é") : i < 3 ? QStringLiteral("é(e)") : QStringLiteral("é(e)s"));
  }
  if (dernière == FinDernièreLigne::Avec) é.ligne();
  é.dans(boîte);
}

// TaillePoliceComposés: 10 points past the threshold, else 11.
void TaillePoliceComposés(Boîte& boîte, const QString& infinitif, int seuil) {
  boîte.taille = infinitif.size() > seuil ? 10 : 11;
}

// ---------------------------------------------------------------------------
// The one table of the first group. Every model of this file fills it with
// its own stems:
// - fort: the stem of the stressed forms (je, tu, il, ils of the présent and
//   the subjonctif, the tu form of the impératif);
// - simple: the plain stem (nous and vous forms, the participle);
// - ao: the stem before the endings that begin with a, â or o, followed by
//   e (the e kept after g, magenta) where there is one;
// - futur: the futur and conditionnel stem, whose last letters marqueur are
//   the blue future marker.
struct Radicaux {
  QString fort;
  QString simple;
  QString ao;
  QString e;
  QString futur;
  QString marqueur;
};

struct Disposition {
  bool avecÊtre = false;
  // Whether the last line of RTB5 .. RTB8 ends with a line break.
  std::array<FinDernièreLigne, 4> finsComposés{FinDernièreLigne::Avec, FinDernièreLigne::Avec,
                                               FinDernièreLigne::Avec, FinDernièreLigne::Avec};
  std::array<bool, 4> taillesComposés{false, true, true, true};  // the font rule, per compound box
};

void écrireTable(ÉtatConjugaison& état, const QString& pronomJe, const Radicaux& r, const Disposition& d) {
  const auto fort = [&](const char* fin) { return Forme{r.fort, {}, {}, fin}; };
  const auto simple = [&](const char* fin) { return Forme{r.simple, {}, {}, fin}; };
  const auto ao = [&](const char* fin) { return Forme{r.ao, r.e, {}, fin}; };
  const auto futur = [&](const char* fin) { return Forme{r.futur, {}, r.marqueur, fin}; };
  const QStringList personnes = préfixesSimples(pronomJe);

  écrireSimple(état.RTB[0], personnes,
               {{fort("e"), fort("es"), fort("e"), ao("ons"), simple("ez"), fort("ent")}});
  écrireSimple(état.RTB[1], personnes,
               {{futur("ai"), futur("as"), futur("a"), futur("ons"), futur("ez"), futur("ont")}});
  écrireSimple(état.RTB[2], personnes,
               {{ao("ais"), ao("ais"), ao("ait"), simple("ions"), simple("iez"), ao("aient")}});
  écrireSimple(état.RTB[3], personnes,
               {{ao("ai"), ao("as"), ao("a"), ao("âmes"), ao("âtes"), simple("èrent")}});
  for (int temps = 0; temps < 4; ++temps) {
    Boîte& boîte = état.RTB[4 + temps];
    if (d.taillesComposés[temps]) TaillePoliceComposés(boîte, état.Infinitif, 9);
    écrireComposé(boîte, temps, d.avecÊtre, r.simple, d.finsComposés[temps]);
  }
  écrireSimple(état.RTB[8], personnes,
               {{futur("ais"), futur("ais"), futur("ait"), futur("ions"), futur("iez"), futur("aient")}});
  écrireSimple(état.RTB[9], préfixesSubjonctif(pronomJe),
               {{fort("e"), fort("es"), fort("e"), simple("ions"), simple("iez"), fort("ent")}});
  écrireImpératif(état.RTB[10], fort("e"), ao("ons"), simple("ez"));
}

// A futur stem ending in the marker "er".
Radicaux radicauxEnEr(const QString& fort, const QString& simple, const QString& ao) {
  return {fort, simple, ao, {}, fort, QStringLiteral("er")};
}

// ---------------------------------------------------------------------------
// Lists of the dispatch.

// The -eler verbs that take è (sub-case l of geler), besides those in -geler.
const QStringList kVerbesÈl = {"celer",    "déceler", "receler", "harceler", "démanteler",
                               "écarteler", "marteler", "modeler", "remodeler", "ciseler"};

// The -eter verbs that take è instead of tt.
const QStringList kVerbesÈt = {"acheter", "racheter", "crocheter", "corseter",
                               "fileter", "fureter",  "haleter",   "bégueter"};

const QStringList kVerbesAvecÊtre = {"arriver", "entrer",  "rentrer", "tomber",
                                     "rester",  "retomber", "décéder"};

bool estVerbeGeler(const QString& inf) {
  return inf.endsWith(u"geler") || kVerbesÈl.contains(inf) || inf.endsWith(u"ever") ||
         inf.endsWith(u"peser") || inf == u"dépecer" || inf.endsWith(u"emer");
}

// ---------------------------------------------------------------------------
// Stems of the general model.

bool estVoyelle(QChar c) {
  static const QString kVoyelles = QStringLiteral("aeiouyàâäéèêëîïôöùûüÿœæ");
  return kVoyelles.contains(c);
}

// In the stressed forms the last é of the stem is written è when only
// consonants follow it, a u after g or q counting with them (cèd, règl,
// célèbr, lègu, hypothèqu); cré keeps its é.
QString accentFort(const QString& radical) {
  const qsizetype é = radical.lastIndexOf(u'é');
  if (é < 0 || é == radical.size() - 1) return radical;
  for (qsizetype i = é + 1; i < radical.size(); ++i) {
    const QChar c = radical[i];
    const bool uMuet = c == u'u' && (radical[i - 1] == u'g' || radical[i - 1] == u'q');
    if (estVoyelle(c) && !uMuet) return radical;
  }
  QString fort = radical;
  fort[é] = u'è';
  return fort;
}

bool finitEnYer(const QString& inf) { return inf.endsWith(u"yer") && !inf.endsWith(u"eyer"); }

QString radicalFort(const QString& inf, const QString& radical) {
  if (finitEnYer(inf)) return sansFin(inf, 3) + u'i';
  if (inf == u"sevrer") return QStringLiteral("sèvr");
  if (radical.endsWith(u"el")) return radical + u'l';
  if (radical.endsWith(u"et")) return radical + u't';
  return accentFort(radical);
}

QString radicalFutur(const QString& inf, const QString& radical) {
  if (inf == u"envoyer" || inf == u"renvoyer") return sansFin(inf, 4) + QStringLiteral("err");
  if (finitEnYer(inf)) return sansFin(inf, 3) + QStringLiteral("ier");
  if (inf == u"sevrer") return QStringLiteral("sèvrer");
  if (radical.endsWith(u"el")) return radical + QStringLiteral("ler");
  if (radical.endsWith(u"et")) return radical + QStringLiteral("ter");
  return inf;
}

QString radicalAO(const QString& radical) {
  if (radical.endsWith(u'c')) return sansFin(radical, 1) + u'ç';
  return radical;
}

}  // namespace

// ---------------------------------------------------------------------------

void ConjuguerPremierGroupe(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  if (inf == u"peler") return ConjuguerPeler(é);
  if (estVerbeGeler(inf)) return ConjuguerGeler(é);
  if (kVerbesÈt.contains(inf)) return ConjuguerAcheter(é);
  if (inf.endsWith(u"ener")) return ConjuguerMener(é);

  é.Décalage = 0;
  é.RadicalAO = radicalAO(é.Radical);
  é.RadicalFort = radicalFort(inf, é.Radical);
  é.RadicalFutur = radicalFutur(inf, é.Radical);
  const bool enverr = inf == u"envoyer" || inf == u"renvoyer";
  Radicaux r;
  r.fort = é.RadicalFort;
  r.simple = é.Radical;
  r.ao = é.RadicalAO;
  if (é.Radical.endsWith(u'g')) r.e = QStringLiteral("e");
  r.futur = enverr ? é.RadicalFutur : sansFin(é.RadicalFutur, 2);
  if (!enverr) r.marqueur = é.RadicalFutur.right(2);
  Disposition d;
  d.avecÊtre = kVerbesAvecÊtre.contains(inf);
  écrireTable(é, é.PronomJe, r, d);
}

void ConjuguerPeler(ÉtatConjugaison& é) {
  // A fixed table: none of its lines depends on the state.
  Disposition d;
  d.finsComposés.fill(FinDernièreLigne::Sans);
  écrireTable(é, QStringLiteral("je "), radicauxEnEr("pèl", "pel", "pel"), d);
}

void ConjuguerAcheter(ÉtatConjugaison& é) {
  const QString simple = sansFin(é.Infinitif, 2);
  Disposition d;
  d.finsComposés = {FinDernièreLigne::Sans, FinDernièreLigne::Sans, FinDernièreLigne::Sans,
                    FinDernièreLigne::Avec};
  écrireTable(é, é.PronomJe, radicauxEnEr(sansFin(é.Infinitif, 4) + QStringLiteral("èt"), simple, simple), d);
  é.Radical = simple;
}

void ConjuguerMener(ÉtatConjugaison& é) {
  const QString simple = sansFin(é.Infinitif, 2);
  const Radicaux r = radicauxEnEr(sansFin(é.Infinitif, 4) + QStringLiteral("èn"), simple, simple);
  écrireTable(é, é.PronomJe, r, Disposition{});
  é.Radical = simple;
  é.RadicalFutur = r.fort + QStringLiteral("er");
}

void ConjuguerGeler(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  // The consonant after the è.
  QString consonne = QStringLiteral("èv");
  if (inf.endsWith(u"geler") || kVerbesÈl.contains(inf)) consonne = QStringLiteral("èl");
  else if (inf.endsWith(u"peser")) consonne = QStringLiteral("ès");
  else if (inf.endsWith(u"emer")) consonne = QStringLiteral("èm");
  else if (inf == u"dépecer") consonne = QStringLiteral("èc");
  const QString fort = sansFin(inf, 4) + consonne;
  const QString simple = sansFin(inf, 2);
  const QString ao = inf == u"dépecer" ? sansFin(inf, 3) + u'ç' : simple;
  écrireTable(é, é.PronomJe, radicauxEnEr(fort, simple, ao), Disposition{});
  é.RadicalFort = fort;
  é.RadicalFutur = fort + QStringLiteral("er");
  é.Radical = simple;
}
