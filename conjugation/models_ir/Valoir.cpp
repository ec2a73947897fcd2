// The verbs in -valoir: a short stem (vau, vaud, vaill) and a long one (val);
// prévaloir keeps the long stem in the subjonctif.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

void ConjuguerValoir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString court = moins(inf, 4);  // va, reva, équiva, préva
  const QString long_ = moins(inf, 3);  // val, reval, équival, préval
  é.Décalage = 0;

  é.Radical = court + "u";
  const QString vau = é.Radical;
  écrireSimple(é.boîte(1), é.PronomJe,
               formes(radicaux(vau, long_, long_), {"x", "x", "t", "ons", "ez", "ent"}));

  é.Radical = court + "ud";
  const QString vaud = é.Radical;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(vaud, "r", kFutur));

  é.Radical = long_;
  écrireSimple(é.boîte(3), é.PronomJe, formes(long_, kImparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(long_, kPasséSimpleU));
  écrireComposés(é, Auxiliaire::Avoir, long_, "u", 10);

  é.Radical = vaud;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(vaud, "r", kConditionnel));

  if (inf == "prévaloir") {
    é.Radical = long_;
    écrireSubjonctif(é.boîte(10), é.PronomJe, formes(long_, kSubjonctif));
  } else {
    é.Radical = court + "ill";
    écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radicaux(é.Radical, long_), kSubjonctif));
  }

  é.Radical = long_;
  écrireImpératif(é.boîte(11), Forme{vau, "x"}, Forme{long_, "ons"}, Forme{long_, "ez"});
}
