// The verbs in -ivre: vivre and its compounds (vécu), suivre and its
// compounds (suivi); avoir in the compound tenses.
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;
using enum Temps;

void ConjuguerVivre(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool vivre = inf.endsWith(u"vivre");
  const QString vi = moins(inf, 3);  // vi, sui
  é.Radical = moins(inf, 2);         // viv, suiv
  const QString& viv = é.Radical;
  // Passé simple and participle: véc[us], véc[u]; suiv[is], suiv[i].
  const QString passé = vivre ? moins(inf, 4) + "éc" : viv;

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(radicaux(vi, viv, viv), kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(viv, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(viv, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(passé, vivre ? kPasséSimpleU : kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, passé, vivre ? u"u" : u"i", seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(viv, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(viv, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {vi, u"s"}, {viv, u"ons"}, {viv, u"ez"});
}
