// The impersonal verbs pleuvoir, neiger and falloir: one "il" form on the
// third line of each box, the impératif "inusité".
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;
using enum Temps;

namespace {

// The forms of each tense, for pleuvoir, neiger and falloir; the compound
// tenses share the participle.
using ParVerbe = std::array<Forme, 3>;
struct Formes {
  ParVerbe présent, futur, imparfait, passéSimple, participe, conditionnel, subjonctif;
};
constexpr Formes kFormes = {
    .présent = {{{u"pleu", u"t"}, {u"neig", u"e"}, {u"fau", u"t"}}},
    .futur = {{{u"pleuv", u"a", u"r"}, {u"neige", u"a", u"r"}, {u"faud", u"a", u"r"}}},
    .imparfait = {{{u"pleuv", u"ait"}, {u"neige", u"ait"}, {u"fall", u"ait"}}},
    .passéSimple = {{{u"pl", u"ut"}, {u"neig", u"ea"}, {u"fall", u"ut"}}},
    .participe = {{{u"pl", u"u"}, {u"neig", u"é"}, {u"fall", u"u"}}},
    .conditionnel = {{{u"pleuv", u"ait", u"r"}, {u"neige", u"ait", u"r"}, {u"faud", u"ait", u"r"}}},
    .subjonctif = {{{u"pleuv", u"e"}, {u"neig", u"e"}, {u"faill", u"e"}}},
};

// A box whose one line is the third: two empty lines, the subject, the
// auxiliary of a compound tense (magenta, then a blank), the form, a line
// break.
void écrireLigne3(Boîte& boîte, QStringView sujet, const Forme& forme, QStringView auxiliaire = {}) {
  Écriture é(boîte);
  é.ligne().ligne().noir(sujet);
  if (!auxiliaire.isEmpty()) é.magenta(auxiliaire).noir(u" ");
  é.forme(forme).ligne();
}

}  // namespace

void ConjuguerImpersonnel(ÉtatConjugaison& é) {
  // The verb's column: pleuvoir, neiger, or else falloir.
  const int v = é.Infinitif == u"pleuvoir" ? 0 : (é.Infinitif == u"neiger" ? 1 : 2);
  é.Radical = kFormes.subjonctif[v].radical.toString();

  écrireLigne3(é.boîte(Présent), u"il ", kFormes.présent[v]);
  écrireLigne3(é.boîte(Futur), u"il ", kFormes.futur[v]);
  écrireLigne3(é.boîte(Imparfait), u"il ", kFormes.imparfait[v]);
  écrireLigne3(é.boîte(PasséSimple), u"il ", kFormes.passéSimple[v]);
  for (Temps t : kComposés) {
    if (t == FuturAntérieur) é.boîte(t).taille = 12;
    const QStringView avoir = formesAuxiliaire(Auxiliaire::Avoir, tempsDeLAuxiliaire(t))[2];
    écrireLigne3(é.boîte(t), u"il ", kFormes.participe[v], avoir);
  }
  écrireLigne3(é.boîte(Conditionnel), u"il ", kFormes.conditionnel[v]);
  écrireLigne3(é.boîte(Subjonctif), u"qu'il ", kFormes.subjonctif[v]);
  écrireInusité(é.boîte(Impératif), kInusité22);
}
