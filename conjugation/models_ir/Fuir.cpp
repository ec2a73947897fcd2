// fuir and enfuir: fui- before a silent ending, fuy- before a sounded one
// (fuyons, fuyais, que nous fuyions); futur on the whole infinitive; passé
// simple fuis, fuîmes; participle fui, with avoir. Every stem is taken from
// the infinitive, so enfuir keeps its prefix (nous enfuyons, que j'enfuie).
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

void ConjuguerFuir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString fu = moins(inf, 2);
  const QString fui = moins(inf, 1);
  const QString fuy = fu + "y";
  é.Radical = fuy;

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(radicaux(fui, fuy), kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(fu, u"ir", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(fuy, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(fu, kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, fu, u"i", seuilPolice(9), kSautFinalAuPasséAntérieur);
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(fu, u"ir", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(radicaux(fui, fuy), kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {fui, u"s"}, {fuy, u"ons"}, {fuy, u"ez"});
}
