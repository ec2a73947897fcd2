// mourir: meur- where the stem is stressed (meurs, meurent, que je meure),
// mour- elsewhere; futur mourr-, whose second r alone is the future marker;
// passé simple mourus; participle mort, with être and its agreement marks.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

void ConjuguerMourir(ÉtatConjugaison& é) {
  const QString meur = QStringLiteral("meur");
  é.Radical = moins(é.Infinitif, 2);  // mour
  const QString mour = é.Radical;

  écrireSimple(é.boîte(1), é.PronomJe, formes(radicaux(meur, mour), kPrésentS));
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(mour, "r", kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(mour, kImparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(mour, kPasséSimpleU));
  // The font rule covers RTB8 as well, so that its size never depends on the
  // table shown before. The passé antérieur alone ends with a line break.
  écrireComposés(é, Auxiliaire::Être, "mor", "t", 9,
                 {Fin::SansSautFinal, Fin::SansSautFinal, Fin::SansSautFinal, Fin::AvecSautFinal});
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(mour, "r", kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radicaux(meur, mour), kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{meur, "s"}, Forme{mour, "ons"}, Forme{mour, "ez"});
}
