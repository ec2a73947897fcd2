// boire, croire and the words that end like them. Each word takes its stems
// from its own letters: reboire and emboire like boire (nous rebuvons,
// ils reboivent), mécroire like croire (nous mécroyons).
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

void ConjuguerBoireCroire(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool boire = inf.endsWith("boire");

  const QString sing = moins(inf, 2);                                    // boi, croi
  const QString fort = boire ? sing + "v" : sing;                        // boiv, croi
  const QString faible = boire ? moins(inf, 4) + "uv" : moins(inf, 3) + "y";  // buv, croy
  const QString passé = moins(inf, 4);                                   // b, cr

  é.Radical = sing;
  écrireSimple(é.boîte(1), é.PronomJe,
               {Forme{sing, "s"}, Forme{sing, "s"}, Forme{sing, "t"}, Forme{faible, "ons"}, Forme{faible, "ez"},
                Forme{fort, "ent"}});
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(sing, "r", kFutur));
  é.Radical = faible;
  écrireSimple(é.boîte(3), é.PronomJe, formes(faible, kImparfait));
  é.Radical = passé;
  écrireSimple(é.boîte(4), é.PronomJe, formes(passé, kPasséSimpleU));
  écrireComposés(é, Auxiliaire::Avoir, passé, "u", 9);
  é.Radical = sing;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(sing, "r", kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radicaux(fort, faible), kSubjonctif));
  é.Radical = faible;
  écrireImpératif(é.boîte(11), Forme{sing, "s"}, Forme{faible, "ons"}, Forme{faible, "ez"});
}
