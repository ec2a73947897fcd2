// The verbs in -ivre: vivre and its compounds (vécu), suivre and its
// compounds (suivi); avoir in the compound tenses.
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

// All verbs here share one path except for the simple past and participle, where the "vivre"
// family parts from "suivre". Radical is reset before each group of tenses because the writing
// calls take their stem from it.
void ConjuguerVivre(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool vivre = inf.endsWith("vivre");

  é.Radical = moins(inf, 3);
  const QString singulier = é.Radical;  // vi, sui
  const QString pluriel = moins(inf, 2);  // viv, suiv
  écrireSimple(é.boîte(1), é.PronomJe, formes(radicaux(singulier, pluriel, pluriel), kPrésentS));

  é.Radical = moins(inf, 2);
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(é.Radical, "r", kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(é.Radical, kImparfait));

  if (vivre) {
    // Dropping four letters turns "vivre" into "v" and then "véc", and "survivre" into "survéc".
    é.Radical = moins(inf, 4) + "éc";
    écrireSimple(é.boîte(4), é.PronomJe, formes(é.Radical, kPasséSimpleU));
    écrireComposés(é, Auxiliaire::Avoir, é.Radical, "u", 9);
  } else {
    é.Radical = moins(inf, 2);
    écrireSimple(é.boîte(4), é.PronomJe, formes(é.Radical, kPasséSimpleI));
    écrireComposés(é, Auxiliaire::Avoir, é.Radical, "i", 9);
  }

  // The "vivre" branch leaves "véc" in Radical, so the stem must go back to "viv" before the
  // remaining tenses.
  é.Radical = moins(inf, 2);
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(é.Radical, "r", kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(é.Radical, kSubjonctif));
  // The singular comes from the copy kept at the start, since Radical now holds the plural stem:
  // "vi" + "s", but "viv" + "ons".
  écrireImpératif(é.boîte(11), Forme{singulier, "s"}, Forme{é.Radical, "ons"}, Forme{é.Radical, "ez"});
}
