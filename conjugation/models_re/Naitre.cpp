// naître and renaître: the stems nai/naî/naiss, naîtr for the futur, naqu
// for the passé simple; naître takes être with né(e), the compound tenses of
// renaître are not used.
#include "AidesAitre.h"
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;
using enum Temps;

void ConjuguerNaître(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  é.Radical = moins(inf, 4);  // na, rena
  const QString& na = é.Radical;

  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(na + "qu", kPasséSimpleI));
  if (inf == u"renaître") écrireComposésInusités(é, 9, Fin::SansSautFinal);
  else écrireComposés(é, Auxiliaire::Être, u"n", u"é", seuilPolice(9));
  écrireTempsEnAître(é, na, na + "i");
}
