// The verbs in -quérir: stem A before "érir" (acqu) takes ier, ièr, err
// and the participle in is; stem B before "ir" (acquér) takes the weak forms.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

void ConjuguerQuérir(ÉtatConjugaison& é) {
  const QString a = moins(é.Infinitif, 4);  // acqu, qu
  const QString ier = a + "ier", ièr = a + "ièr", er = a + "er";
  é.Radical = moins(é.Infinitif, 2);  // acquér, quér
  const QString& b = é.Radical;

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(RadicauxParPersonne{ier, ier, ier, b, b, ièr}, kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(er, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(b, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(a, kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, a, u"is", seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(er, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(radicaux(ièr, b), kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {ier, u"s"}, {b, u"ons"}, {b, u"ez"});
}
