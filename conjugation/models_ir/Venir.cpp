// venir, tenir and their compounds: the stems ien, en, ienn, iend after the
// prefix, the passé simple in -ins on the prefix alone, the participle in u.
// The -tenir verbs and the -venir verbs used transitively or with "à" take
// avoir; the others take être.
#include <QSet>

#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

namespace {

// The -venir verbs conjugated with avoir (j'ai prévenu, cela m'a convenu).
bool avecAvoir(const QString& inf) {
  static const QSet<QString> kAvoir = {"convenir", "prévenir", "subvenir", "circonvenir", "contrevenir"};
  return inf.endsWith("tenir") || kAvoir.contains(inf);
}

}  // namespace

void ConjuguerVenir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString b = moins(inf, 4);  // v, t, rev, obt, interv, appart
  const QString ien = b + "ien", en = b + "en", ienn = b + "ienn", iend = b + "iend";

  é.Radical = ien;
  écrireSimple(é.boîte(1), é.PronomJe, formes(radicaux(ien, en, ienn), kPrésentS));
  é.Radical = iend;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(iend, "r", kFutur));
  é.Radical = en;
  écrireSimple(é.boîte(3), é.PronomJe, formes(en, kImparfait));
  é.Radical = b;
  écrireSimple(é.boîte(4), é.PronomJe, formes(b, kPasséSimpleIn));

  é.Radical = en;
  é.boîte(5).taille = inf.size() > 7 ? 11 : 12;
  écrireComposés(é, avecAvoir(inf) ? Auxiliaire::Avoir : Auxiliaire::Être, en, "u", 7);

  é.Radical = iend;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(iend, "r", kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radicaux(ienn, en), kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{ien, "s"}, Forme{en, "ons"}, Forme{en, "ez"});
  é.Radical = en;
}
