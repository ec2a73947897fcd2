#pragma once
// The boxes that naître and the other -aître and -oître verbs write alike:
// présent, futur, imparfait, conditionnel, subjonctif and impératif on p
// (the infinitive less four: na, conna, cro), i (p + "i", or "î" for
// croître), and f (the infinitive less its e: naîtr) for the futur.
#include "Ecritures.h"

inline void écrireTempsEnAître(ÉtatConjugaison& é, const QString& p, const QString& i, const QString& f) {
  using namespace écritures;
  const QString iss = p + "iss";
  écrireSimple(é.boîte(1), é.PronomJe, formes(RadicauxParPersonne{i, i, p + "î", iss, iss, iss}, kPrésentS));
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(moins(f, 1), "r", kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(iss, kImparfait));
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(moins(f, 1), "r", kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(iss, kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{i, "s"}, Forme{iss, "ons"}, Forme{iss, "ez"});
  é.Radical = p;
}
