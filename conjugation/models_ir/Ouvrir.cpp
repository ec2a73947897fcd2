// ouvrir, offrir, souffrir and the verbs ending in -ouvrir: the endings of
// the first group in the présent, the subjonctif and the impératif (ouvre);
// futur on the whole infinitive; passé simple ouvris; participle ouvert,
// with avoir.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

void ConjuguerOuvrir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  é.Radical = moins(inf, 2);  // ouvr
  const QString& ouvr = é.Radical;
  const QString ouver = moins(inf, 3) + "er";  // then the red t

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(ouvr, kPrésentE));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(ouvr, u"ir", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(ouvr, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(ouvr, kPasséSimpleI));
  // The plus-que-parfait, the longest of the three, takes 10 points one
  // letter earlier.
  écrireComposés(é, Auxiliaire::Avoir, ouver, u"t",
                 SeuilsPolice{.futurAntérieur = 9, .plusQueParfait = 8, .passéAntérieur = 9});
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(ouvr, u"ir", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(ouvr, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {ouvr, u"e"}, {ouvr, u"ons"}, {ouvr, u"ez"});
}
