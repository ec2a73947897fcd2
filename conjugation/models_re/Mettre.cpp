// The verbs in -ttre: the mettre family (ending in -ettre: mis) and the
// battre family (battu); avoir in the compound tenses.
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;
using enum Temps;

void ConjuguerMettre(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool mettre = inf.endsWith(u"ettre");
  const QString met = moins(inf, 3);  // met, bat
  é.Radical = moins(inf, 2);          // mett, batt
  const QString& mett = é.Radical;
  // Passé simple and participle: m[is], mis; batt[is], battu.
  const QString m = mettre ? moins(inf, 5) : mett;

  // Présent: met[s], met[s], met (nothing red), mett[ons] ...
  Six présent = formes(radicaux(met, mett, mett), kPrésentS);
  présent[2] = Forme::noire(met);
  écrireSimple(é.boîte(Présent), é.PronomJe, présent);
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(mett, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(mett, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(m, kPasséSimpleI));
  if (mettre)
    écrireComposés(é, Auxiliaire::Avoir, m, u"is",
                   SeuilsPolice{.futurAntérieur = 11, .plusQueParfait = 9, .passéAntérieur = 9});
  else
    écrireComposés(é, Auxiliaire::Avoir, m, u"u", seuilPolice(8));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(mett, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(mett, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {met, u"s"}, {mett, u"ons"}, {mett, u"ez"});
}
