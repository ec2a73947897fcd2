// courir and the verbs ending in it: cours, court; futur on the stem and a
// second r (courrai), both r marked; passé simple courus; participle couru,
// with avoir.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

void ConjuguerCourir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString radical = moins(inf, 2);  // cour
  const QString futur = radical + "r";    // courr
  // The future stem's last two letters (rr) are the marker.
  const QString avantMarque = moins(futur, 2);  // cou

  é.Radical = radical;
  écrireSimple(é.boîte(1), é.PronomJe, formes(radical, kPrésentS));
  é.Radical = futur;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(avantMarque, fin(futur, 2), kFutur));
  é.Radical = radical;
  écrireSimple(é.boîte(3), é.PronomJe, formes(radical, kImparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(radical, kPasséSimpleU));
  écrireComposés(é, Auxiliaire::Avoir, radical, "u", 9);
  é.Radical = futur;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(avantMarque, fin(futur, 2), kConditionnel));
  é.Radical = radical;
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radical, kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{radical, "s"}, Forme{radical, "ons"}, Forme{radical, "ez"});
}
