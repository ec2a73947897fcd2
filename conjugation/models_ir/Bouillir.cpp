// bouillir and the verbs ending in it (rebouillir, débouillir): bou- in the
// singular of the présent and in the impératif bous, bouill- everywhere
// else; futur on the whole infinitive; passé simple bouillis; participle
// bouilli, with avoir. The stems keep the infinitive's prefix.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

void ConjuguerBouillir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString bou = moins(inf, 5);
  é.Radical = moins(inf, 2);  // bouill
  const QString& bouill = é.Radical;

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(radicaux(bou, bouill, bouill), kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(bouill, u"ir", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(bouill, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(bouill, kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, bouill, u"i", seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(bouill, u"ir", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(bouill, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {bou, u"s"}, {bouill, u"ons"}, {bouill, u"ez"});
}
