// fuir and enfuir: fui- before a silent ending, fuy- before a sounded one
// (fuyons, fuyais, que nous fuyions); futur on the whole infinitive; passé
// simple fuis, fuîmes; participle fui, with avoir. Every stem is taken from
// the infinitive, so enfuir keeps its prefix (nous enfuyons, que j'enfuie).
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

void ConjuguerFuir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  é.Radical = moins(inf, 2);  // fu
  const QString fu = é.Radical;
  const QString fui = moins(inf, 1);
  const QString fuy = fu + "y";
  const QString marque = fin(inf, 2);  // ir

  écrireSimple(é.boîte(1), é.PronomJe, formes(radicaux(fui, fuy), kPrésentS));
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(fu, marque, kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(fuy, kImparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(fu, kPasséSimpleI));
  // The passé antérieur alone ends with a line break.
  écrireComposés(é, Auxiliaire::Avoir, fu, "i", 9,
                 {Fin::SansSautFinal, Fin::SansSautFinal, Fin::SansSautFinal, Fin::AvecSautFinal});
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(fu, marque, kConditionnel));

  é.Radical = fui;
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radicaux(fui, fuy), kSubjonctif));
  const Forme tu{fui, "s"};
  é.Radical = fuy;
  écrireImpératif(é.boîte(11), tu, Forme{fuy, "ons"}, Forme{fuy, "ez"});
}
