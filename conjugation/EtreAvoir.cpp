// The fixed tables of the two auxiliaries: every verb form red as a whole,
// the auxiliary of the compound tenses magenta, the participle red.
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;
using enum Temps;

namespace {

struct TableFixe {
  // The first person of each simple tense (présent, futur, imparfait, passé
  // simple, conditionnel) and of the subjonctif: "je " or "j'".
  std::array<QStringView, 5> pronomsSimples;
  QStringView pronomSubjonctif;
  Terminaisons conditionnel;
  Terminaisons subjonctif;
  std::array<QStringView, 3> impératif;
  QStringView participe;
};

Six rouges(const Terminaisons& formes) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = Forme::rouge(formes[i]);
  return six;
}

// The présent, futur, imparfait and passé simple are the forms the verb
// lends as an auxiliary.
void écrireTable(ÉtatConjugaison& é, Auxiliaire aux, const TableFixe& t) {
  for (Temps simple : {Présent, Futur, Imparfait, PasséSimple})
    écrireSimple(é.boîte(simple), t.pronomsSimples[int(simple)], rouges(formesAuxiliaire(aux, simple)));
  écrireComposés(é, Auxiliaire::Avoir, {}, t.participe, seuilPolice(9), kSansSautFinal);
  écrireSimple(é.boîte(Conditionnel), t.pronomsSimples[4], rouges(t.conditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), t.pronomSubjonctif, rouges(t.subjonctif));
  écrireImpératif(é.boîte(Impératif), Forme::rouge(t.impératif[0]), Forme::rouge(t.impératif[1]),
                  Forme::rouge(t.impératif[2]));
}

}  // namespace

void ConjuguerÊtre(ÉtatConjugaison& é) {
  static constexpr TableFixe être = {
      {kJe, kJe, kJ, kJe, kJe},
      kJe,
      {u"serais", u"serais", u"serait", u"serions", u"seriez", u"seraient"},
      {u"sois", u"sois", u"soit", u"soyons", u"soyez", u"soient"},
      {u"sois", u"soyons", u"soyez"},
      u"été",
  };
  écrireTable(é, Auxiliaire::Être, être);
}

void ConjuguerAvoir(ÉtatConjugaison& é) {
  static constexpr TableFixe avoir = {
      {kJ, kJ, kJ, kJ, kJ},
      kJ,
      {u"aurais", u"aurais", u"aurait", u"aurions", u"auriez", u"auraient"},
      {u"aie", u"aies", u"ait", u"ayons", u"ayez", u"aient"},
      {u"aie", u"ayons", u"ayez"},
      u"eu",
  };
  écrireTable(é, Auxiliaire::Avoir, avoir);
}
