// venir, tenir and their compounds: the stems ien, en, ienn, iend after the
// prefix, the passé simple in -ins on the prefix alone, the participle in u.
// The -tenir verbs and the -venir verbs used transitively or with "à" take
// avoir; the others take être.
#include <QSet>

#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

namespace {

// The -venir verbs conjugated with avoir (j'ai prévenu, cela m'a convenu).
bool avecAvoir(const QString& inf) {
  static const QSet<QString> kAvoir = {"convenir", "prévenir", "subvenir", "circonvenir", "contrevenir"};
  return inf.endsWith(u"tenir") || kAvoir.contains(inf);
}

}  // namespace

void ConjuguerVenir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString v = moins(inf, 4);  // v, t, rev, obt, interv, appart
  const QString ien = v + "ien", ienn = v + "ienn", iend = v + "iend";
  é.Radical = v + "en";
  const QString& en = é.Radical;

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(radicaux(ien, en, ienn), kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(iend, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(en, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(v, kPasséSimpleIn));
  é.boîte(PasséComposé).taille = inf.size() > 7 ? 11 : 12;
  écrireComposés(é, avecAvoir(inf) ? Auxiliaire::Avoir : Auxiliaire::Être, en, u"u", seuilPolice(7));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(iend, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(radicaux(ienn, en), kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {ien, u"s"}, {en, u"ons"}, {en, u"ez"});
}
