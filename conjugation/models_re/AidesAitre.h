#pragma once
// The boxes that naître and the other -aître and -oître verbs write alike:
// présent, futur, imparfait, conditionnel, subjonctif and impératif on p
// (the infinitive less four: na, conna, cro), i (p + "i", or "î" for
// croître), and the infinitive less "re" for the futur (naît, connaît).
#include "Ecritures.h"

inline void écrireTempsEnAître(ÉtatConjugaison& é, const QString& p, const QString& i) {
  using namespace écritures;
  using enum Temps;
  const QString î = p + "î", iss = p + "iss";
  const QString futur = moins(é.Infinitif, 2);
  écrireSimple(é.boîte(Présent), é.PronomJe, formes(RadicauxParPersonne{i, i, î, iss, iss, iss}, kPrésentS));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(futur, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(iss, kImparfait));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(futur, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(iss, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {i, u"s"}, {iss, u"ons"}, {iss, u"ez"});
}
