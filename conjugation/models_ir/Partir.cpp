// The partir, sortir and dormir families: the singular of the présent and
// of the impératif on the stem less its last consonant (je pars, je dors),
// être for partir and sortir, avoir for dormir and départir.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

void ConjuguerPartir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString s2 = moins(inf, 2);
  const QString s3 = moins(inf, 3);
  // départir (to hand out) is transitive: il a départi.
  const bool avecAvoir = fin(inf, 6) == "dormir" || inf.endsWith("départir");
  const Auxiliaire aux = avecAvoir ? Auxiliaire::Avoir : Auxiliaire::Être;
  const QString marque = fin(inf, 2);  // ir

  é.Radical = s2;
  écrireSimple(é.boîte(1), é.PronomJe, formes(radicaux(s3, s2, s2), kPrésentS));
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(s2, marque, kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(s2, kImparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(s2, kPasséSimpleI));

  é.boîte(5).taille = inf.size() > 8 ? 11 : 12;
  écrireComposés(é, aux, s2, QStringLiteral("i"), 8);

  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(s2, marque, kConditionnel));

  // The subjonctif elides as every other box does (que j'endorme), a word
  // beginning with é included.
  é.Initiale = inf.left(1);
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(s2, kSubjonctif));

  écrireImpératif(é.boîte(11), Forme{s3, "s"}, Forme{s2, "ons"}, Forme{s2, "ez"});
}
