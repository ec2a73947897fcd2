// bouillir and the verbs ending in it (rebouillir, débouillir): bou- in the
// singular of the présent and in the impératif bous, bouill- everywhere
// else; futur on the whole infinitive; passé simple bouillis; participle
// bouilli, with avoir. The stems keep the infinitive's prefix.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

void ConjuguerBouillir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  é.Radical = moins(inf, 5);  // bou
  const QString bou = é.Radical;
  é.Radical = moins(inf, 2);  // bouill
  const QString bouill = é.Radical;
  const QString marque = fin(inf, 2);  // ir

  écrireSimple(é.boîte(1), é.PronomJe, formes(radicaux(bou, bouill, bouill), kPrésentS));
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(bouill, marque, kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(bouill, kImparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(bouill, kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, bouill, "i", 9);
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(bouill, marque, kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(bouill, kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{bou, "s"}, Forme{bouill, "ons"}, Forme{bouill, "ez"});
}
