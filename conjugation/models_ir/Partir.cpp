// The partir, sortir and dormir families: the singular of the présent and
// of the impératif on the stem less its last consonant (je pars, je dors),
// être for partir and sortir, avoir for dormir and départir.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

void ConjuguerPartir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  é.Radical = moins(inf, 2);
  const QString& s2 = é.Radical;
  const QString s3 = moins(inf, 3);
  // départir (to hand out) is transitive: il a départi.
  const bool avecAvoir = inf.endsWith(u"dormir") || inf.endsWith(u"départir");
  const Auxiliaire aux = avecAvoir ? Auxiliaire::Avoir : Auxiliaire::Être;
  // The subjonctif elides as every other box does (que j'endorme), a word
  // beginning with é included.
  é.Initiale = inf.left(1);

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(radicaux(s3, s2, s2), kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(s2, u"ir", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(s2, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(s2, kPasséSimpleI));
  é.boîte(PasséComposé).taille = inf.size() > 8 ? 11 : 12;
  écrireComposés(é, aux, s2, u"i", seuilPolice(8));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(s2, u"ir", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(s2, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {s3, u"s"}, {s2, u"ons"}, {s2, u"ez"});
}
