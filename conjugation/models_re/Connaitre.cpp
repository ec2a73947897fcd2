// The verbs in -aître and -oître (naître and renaître aside): the stems
// ai/aî/aiss (oi/oî/oiss), the infinitive less its e for the futur, the
// passé simple and the participle in u on the infinitive less five. croître
// keeps its circumflex where it would read like croire; paître has no passé
// simple and no compound tenses; apparaître takes être.
#include "AidesAitre.h"
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;
using enum Temps;

void ConjuguerConnaître(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool croître = inf == u"croître";
  é.Radical = moins(inf, 4);  // conna, cro, pa
  const QString& p = é.Radical;
  const QString s = moins(inf, 5);  // conn, cr, p

  if (inf == u"paître") {
    écrireInusité(é.boîte(PasséSimple), kInusité17);
    écrireComposésInusités(é, 11);
  } else {
    écrireSimple(é.boîte(PasséSimple), é.PronomJe,
                 formes(s, croître ? Terminaisons{u"ûs", u"ûs", u"ût", u"ûmes", u"ûtes", u"ûrent"} : kPasséSimpleU));
    const bool circonflexe = croître || inf == u"recroître";  // crû, recrû
    const Auxiliaire aux = inf.endsWith(u"apparaître") ? Auxiliaire::Être : Auxiliaire::Avoir;
    écrireComposés(é, aux, s, circonflexe ? u"û" : u"u", seuilPolice(11));
  }
  écrireTempsEnAître(é, p, p + (croître ? "î" : "i"));
}
