// boire, croire and the words that end like them. Each word takes its stems
// from its own letters: reboire and emboire like boire (nous rebuvons,
// ils reboivent), mécroire like croire (nous mécroyons).
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;
using enum Temps;

void ConjuguerBoireCroire(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool boire = inf.endsWith(u"boire");
  const QString sing = moins(inf, 2);                              // boi, croi
  const QString fort = boire ? sing + "v" : sing;                  // boiv, croi
  é.Radical = boire ? moins(inf, 4) + "uv" : moins(inf, 3) + "y";  // buv, croy
  const QString& faible = é.Radical;
  const QString passé = moins(inf, 4);  // b, cr

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(radicaux(sing, faible, fort), kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(sing, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(faible, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(passé, kPasséSimpleU));
  écrireComposés(é, Auxiliaire::Avoir, passé, u"u", seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(sing, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(radicaux(fort, faible), kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {sing, u"s"}, {faible, u"ons"}, {faible, u"ez"});
}
