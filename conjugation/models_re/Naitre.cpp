// naître and renaître: the stems nai/naî/naiss, naîtr for the futur, naqu
// for the passé simple; naître takes être with né(e), the compound tenses of
// renaître are not used.
#include "AidesAitre.h"
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

void ConjuguerNaître(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const QString p = moins(inf, 4);  // na, rena
  const QString f = moins(inf, 1);  // naîtr, renaîtr
  const QString s = p + "qu";       // naqu, renaqu
  é.Radical = s;
  écrireSimple(é.boîte(4), é.PronomJe, formes(s, kPasséSimpleI));

  if (inf == "renaître") {
    écrireComposésInusités(é, 9, Fin::SansSautFinal);
  } else {
    écrireComposés(é, Auxiliaire::Être, "n", "é", 9);
  }

  écrireTempsEnAître(é, p, p + "i", f);
}
