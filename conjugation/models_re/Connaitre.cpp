// The verbs in -aître and -oître (naître and renaître aside): the stems
// ai/aî/aiss (oi/oî/oiss), the infinitive less its e for the futur, the
// passé simple and the participle in u on the infinitive less five. croître
// keeps its circumflex where it would read like croire; paître has no passé
// simple and no compound tenses; apparaître takes être.
#include "AidesAitre.h"
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

void ConjuguerConnaître(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool croître = inf == "croître";
  const bool paître = inf == "paître";
  const QString p = moins(inf, 4);  // conna, cro, pa
  const QString f = moins(inf, 1);  // connaîtr
  const QString s = moins(inf, 5);  // conn, cr, p
  const QString i = p + (croître ? "î" : "i");

  é.Radical = s;
  if (paître) {
    écrireInusité(é.boîte(4), kInusité17);
    écrireComposésInusités(é, 11);
  } else {
    écrireSimple(é.boîte(4), é.PronomJe,
                 formes(s, croître ? Terminaisons{"ûs", "ûs", "ût", "ûmes", "ûtes", "ûrent"} : kPasséSimpleU));
    const bool circonflexe = croître || inf == "recroître";  // crû, recrû
    const Auxiliaire aux = inf.endsWith("apparaître") ? Auxiliaire::Être : Auxiliaire::Avoir;
    écrireComposés(é, aux, s, circonflexe ? "û" : "u", 11);
  }

  écrireTempsEnAître(é, p, i, f);
}
