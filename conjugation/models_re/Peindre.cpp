// The verbs in -indre (peindre, craindre, joindre): one pattern, the stems
// cut from the word, gn before a vowel ending (peign-).
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

void ConjuguerPeindre(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString court = moins(inf, 3);        // pein
  const QString gn = moins(inf, 4) + "gn";    // peign
  const QString futur = moins(inf, 2);        // peind

  é.Radical = court;
  écrireSimple(é.boîte(1), é.PronomJe,
               {Forme{court, "s"}, Forme{court, "s"}, Forme{court, "t"}, Forme{gn, "ons"}, Forme{gn, "ez"},
                Forme{gn, "ent"}});
  é.Radical = futur;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(futur, "r", kFutur));
  é.Radical = gn;
  écrireSimple(é.boîte(3), é.PronomJe, formes(gn, kImparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(gn, kPasséSimpleI));

  // RTB6 always at 11 points, RTB7 and RTB8 by the rule with threshold 11.
  é.Radical = court;
  écrireComposés(é, Auxiliaire::Avoir, court, "t", Seuils{kToujours11, 11, 11});
  é.Radical = futur;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(futur, "r", kConditionnel));
  é.Radical = gn;
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(gn, kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{court, "s"}, Forme{gn, "ons"}, Forme{gn, "ez"});
}
