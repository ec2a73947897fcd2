// The verbs in -quérir: stem A before "érir" (acqu) takes ier, ièr, err
// and the participle in is; stem B before "ir" (acquér) takes the weak forms.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

void ConjuguerQuérir(ÉtatConjugaison& é) {
  const QString a = moins(é.Infinitif, 4);  // acqu, qu
  const QString b = moins(é.Infinitif, 2);  // acquér, quér

  é.Radical = a + "ier";
  const RadicauxParPersonne présent = {a + "ier", a + "ier", a + "ier", b, b, a + "ièr"};
  écrireSimple(é.boîte(1), é.PronomJe, formes(présent, kPrésentS));
  é.Radical = a + "er";
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(é.Radical, "r", kFutur));
  é.Radical = b;
  écrireSimple(é.boîte(3), é.PronomJe, formes(b, kImparfait));
  é.Radical = a;
  écrireSimple(é.boîte(4), é.PronomJe, formes(a, kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, a, "is", 9);
  é.Radical = a + "er";
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(é.Radical, "r", kConditionnel));
  é.Radical = a + "ièr";
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radicaux(é.Radical, b), kSubjonctif));
  é.Radical = b;
  écrireImpératif(é.boîte(11), Forme{a + "ier", "s"}, Forme{b, "ons"}, Forme{b, "ez"});
}
