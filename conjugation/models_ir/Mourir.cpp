// mourir: meur- where the stem is stressed (meurs, meurent, que je meure),
// mour- elsewhere; futur mourr-, whose second r alone is the future marker;
// passé simple mourus; participle mort, with être and its agreement marks.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

void ConjuguerMourir(ÉtatConjugaison& é) {
  const QStringView meur = u"meur";
  é.Radical = moins(é.Infinitif, 2);  // mour
  const QString& mour = é.Radical;

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(radicaux(meur, mour), kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(mour, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(mour, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(mour, kPasséSimpleU));
  // The font rule covers the passé antérieur as well, so that its size never
  // depends on the table shown before.
  écrireComposés(é, Auxiliaire::Être, u"mor", u"t", seuilPolice(9), kSautFinalAuPasséAntérieur);
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(mour, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(radicaux(meur, mour), kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {meur, u"s"}, {mour, u"ons"}, {mour, u"ez"});
}
