// naître and renaître: the stems nai/naî/naiss, naîtr for the futur, naqu
// for the passé simple; naître takes être with né(e), the compound tenses of
// renaître are not used.
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

void ConjuguerNaître(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString p = moins(inf, 4);  // na, rena
  const QString f = moins(inf, 1);  // naîtr, renaîtr
  const QString s = p + "qu";       // naqu, renaqu
  const RadicauxParPersonne présent = {p + "i", p + "i", p + "î", p + "iss", p + "iss", p + "iss"};

  é.Radical = p;
  écrireSimple(é.boîte(1), é.PronomJe, formes(présent, kPrésentS));
  é.Radical = f;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(moins(f, 1), "r", kFutur));
  é.Radical = p;
  écrireSimple(é.boîte(3), é.PronomJe, formes(p + "iss", kImparfait));
  é.Radical = s;
  écrireSimple(é.boîte(4), é.PronomJe, formes(s, kPasséSimpleI));

  if (inf == "renaître") {
    for (int n = 5; n <= 8; ++n) {
      if (n >= 6) TaillePoliceComposés(é.boîte(n), inf, 9);
      écrireInusité(é.boîte(n), kInusité21, Fin::SansSautFinal);
    }
  } else {
    écrireComposés(é, Auxiliaire::Être, "n", "é", 9);
  }

  é.Radical = f;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(moins(f, 1), "r", kConditionnel));
  é.Radical = p;
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(p + "iss", kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{p + "i", "s"}, Forme{p + "iss", "ons"}, Forme{p + "iss", "ez"});
}
