// The verbs in -ttre: the mettre family (ending in -ettre: mis) and the
// battre family (battu); avoir in the compound tenses.
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

void ConjuguerMettre(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool mettre = inf.endsWith("ettre");

  // Présent: met[s], met[s], met (nothing red), mett[ons] ...
  é.Radical = moins(inf, 3);
  const QString court = é.Radical;  // met, bat
  é.Radical = moins(inf, 2);
  const QString long_ = é.Radical;  // mett, batt
  Six présent = formes(radicaux(court, long_, long_), kPrésentS);
  présent[2] = Forme::noire(court);
  écrireSimple(é.boîte(1), é.PronomJe, présent);

  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(long_, "r", kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(long_, kImparfait));

  // Passé simple and participle: m[is], mis; batt[is], battu.
  é.Radical = mettre ? moins(inf, 5) : moins(inf, 2);
  const QString fort = é.Radical;
  écrireSimple(é.boîte(4), é.PronomJe, formes(fort, kPasséSimpleI));
  if (mettre) {
    // RTB6 follows a threshold of its own.
    écrireComposés(é, Auxiliaire::Avoir, fort, "is", Seuils{11, 9, 9});
  } else {
    écrireComposés(é, Auxiliaire::Avoir, fort, "u", 8);
  }

  é.Radical = moins(inf, 2);
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(é.Radical, "r", kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(é.Radical, kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{court, "s"}, Forme{é.Radical, "ons"}, Forme{é.Radical, "ez"});
}
