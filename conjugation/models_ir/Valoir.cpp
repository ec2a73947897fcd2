// The verbs in -valoir: a short stem (vau, vaud, vaill) and a long one (val);
// prévaloir keeps the long stem in the subjonctif.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

void ConjuguerValoir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString va = moins(inf, 4);  // va, reva, équiva, préva
  const QString vau = va + "u", vaud = va + "ud", vaill = va + "ill";
  é.Radical = moins(inf, 3);  // val, reval, équival, préval
  const QString& val = é.Radical;

  écrireSimple(é.boîte(Présent), é.PronomJe,
               formes(radicaux(vau, val, val), {u"x", u"x", u"t", u"ons", u"ez", u"ent"}));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(vaud, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(val, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(val, kPasséSimpleU));
  écrireComposés(é, Auxiliaire::Avoir, val, u"u", seuilPolice(10));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(vaud, u"r", kConditionnel));
  const bool prévaloir = inf == u"prévaloir";
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(radicaux(prévaloir ? val : vaill, val), kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {vau, u"x"}, {val, u"ons"}, {val, u"ez"});
}
