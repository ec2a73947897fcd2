// voir and the five verbs listed with it: voir, revoir and entrevoir build
// their futur on ver-, pourvoir and prévoir on the infinitive, surseoir has
// stems of its own (sursois, sursoyais, surseoirai, sursis); pourvoir's
// passé simple is in u (je pourvus).
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

void ConjuguerVoir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool surseoir = inf == u"surseoir";
  const bool surInfinitif = surseoir || inf == u"pourvoir" || inf == u"prévoir";

  // The stem before i and y: vo, prévo, surso.
  é.Radical = surseoir ? moins(inf, 4) + "o" : moins(inf, 2);
  const QString& vo = é.Radical;
  const QString voi = vo + "i", voy = vo + "y";
  const QString futur = moins(inf, 3) + (surInfinitif ? "oi" : "er");  // ver, prévoi, sursoi
  const QString imparfait = surseoir ? moins(inf, 4) + "oy" : voy;
  const QString passé = surseoir ? moins(inf, 4) : moins(inf, 3);  // v, prév, surs
  // The participle, its last letter red: vu, prévu, sursis.
  const QString participe = surseoir ? moins(inf, 4) + "i" : moins(inf, 3);

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(radicaux(voi, voy), kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(futur, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(imparfait, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(passé, inf == u"pourvoir" ? kPasséSimpleU : kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, participe, surseoir ? u"s" : u"u", seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(futur, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(radicaux(voi, voy), kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {voi, u"s"}, {voy, u"ons"}, {voy, u"ez"});
}
