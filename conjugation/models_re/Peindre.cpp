// The verbs in -indre (peindre, craindre, joindre): one pattern, the stems
// cut from the word, gn before a vowel ending (peign-).
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;
using enum Temps;

void ConjuguerPeindre(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString pein = moins(inf, 3);
  const QString peind = moins(inf, 2);
  é.Radical = moins(inf, 4) + "gn";  // peign
  const QString& peign = é.Radical;

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(radicaux(pein, peign, peign), kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(peind, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(peign, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(peign, kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, pein, u"t",
                 SeuilsPolice{.futurAntérieur = kToujoursOnzePoints, .plusQueParfait = 11, .passéAntérieur = 11});
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(peind, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(peign, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {pein, u"s"}, {peign, u"ons"}, {peign, u"ez"});
}
