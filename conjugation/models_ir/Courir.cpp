// courir and the verbs ending in it: cours, court; futur on the stem and a
// second r (courrai), both r marked; passé simple courus; participle couru,
// with avoir.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

void ConjuguerCourir(ÉtatConjugaison& é) {
  é.Radical = moins(é.Infinitif, 2);  // cour
  const QString& cour = é.Radical;
  // The futur stem courr- has its last two letters, rr, blue.
  const QString cou = moins(cour, 1);

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(cour, kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(cou, u"rr", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(cour, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(cour, kPasséSimpleU));
  écrireComposés(é, Auxiliaire::Avoir, cour, u"u", seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(cou, u"rr", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(cour, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {cour, u"s"}, {cour, u"ons"}, {cour, u"ez"});
}
