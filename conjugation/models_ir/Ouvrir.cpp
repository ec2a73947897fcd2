// ouvrir, offrir, souffrir and the verbs ending in -ouvrir: the endings of
// the first group in the présent, the subjonctif and the impératif (ouvre);
// futur on the whole infinitive; passé simple ouvris; participle ouvert,
// with avoir.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

void ConjuguerOuvrir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString court = moins(inf, 2);          // ouvr
  const QString participe = moins(inf, 3) + "er";  // ouver, then the red t
  const QString marque = fin(inf, 2);           // ir

  é.Radical = court;
  écrireSimple(é.boîte(1), é.PronomJe, formes(court, kPrésentE));
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(court, marque, kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(court, kImparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(court, kPasséSimpleI));

  // The plus-que-parfait, the longest of the three, takes 10 points one
  // letter earlier.
  é.Radical = moins(inf, 3);
  écrireComposés(é, Auxiliaire::Avoir, participe, "t", Seuils{9, 8, 9});

  é.Radical = court;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(court, marque, kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(court, kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{court, "e"}, Forme{court, "ons"}, Forme{court, "ez"});
}
