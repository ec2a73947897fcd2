// voir and the five verbs listed with it: voir, revoir and entrevoir build
// their futur on ver-, pourvoir and prévoir on the infinitive, surseoir has
// stems of its own (sursois, sursoyais, surseoirai, sursis); pourvoir's
// passé simple is in u (je pourvus).
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

void ConjuguerVoir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool surseoir = inf == "surseoir";
  const bool surInfinitif = surseoir || inf == "pourvoir" || inf == "prévoir";

  // P: the stem before i and y (vo, prévo, surso).
  é.Radical = surseoir ? moins(inf, 4) + "o" : moins(inf, 2);
  const QString p = é.Radical;
  écrireSimple(é.boîte(1), é.PronomJe,
               formes(radicaux(p + "i", p + "y"), kPrésentS));

  é.Radical = surInfinitif ? moins(inf, 3) + "oi" : moins(inf, 3) + "er";
  const QString f = é.Radical;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(f, "r", kFutur));

  é.Radical = surseoir ? moins(inf, 4) + "oy" : moins(inf, 2) + "y";
  écrireSimple(é.boîte(3), é.PronomJe, formes(é.Radical, kImparfait));

  é.Radical = surseoir ? moins(inf, 4) : moins(inf, 3);
  écrireSimple(é.boîte(4), é.PronomJe,
               formes(é.Radical, inf == "pourvoir" ? kPasséSimpleU : kPasséSimpleI));

  // The participle, its last letter red: vu, prévu, sursis.
  if (surseoir)
    écrireComposés(é, Auxiliaire::Avoir, moins(inf, 4) + "i", "s", 9);
  else
    écrireComposés(é, Auxiliaire::Avoir, moins(inf, 3), "u", 9);

  é.Radical = f;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(f, "r", kConditionnel));

  é.Radical = p;
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radicaux(p + "i", p + "y"), kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{p + "i", "s"}, Forme{p + "y", "ons"}, Forme{p + "y", "ez"});
}
