// The faire family (faire, défaire, satisfaire) and the dire family (dire,
// interdire, prédire): each compound keeps its leading letters. Only dire
// and redire make "vous dites"; contredire, dédire, interdire, médire and
// prédire make "vous disez", in the présent and in the impératif.
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;
using enum Temps;

void ConjuguerFaireDire(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool faire = inf.endsWith(u"faire");
  é.Radical = moins(inf, 2);  // fai, di
  const QString& fai = é.Radical;
  const QString fais = fai + "s";
  const QStringView vous = faire || inf == u"dire" || inf == u"redire" ? u"tes" : u"sez";
  const QString f = moins(inf, 4);                                 // f: ils f[ont]
  const QString futur = faire ? f + "e" : fai;                     // fe, di
  const QString passé = moins(inf, faire ? 4 : 3);                 // f, d
  const QString subjonctif = faire ? moins(inf, 3) + "ss" : fais;  // fass, dis
  const Forme ils = faire ? Forme{f, u"ont"} : Forme{fais, u"ent"};

  écrireSimple(é.boîte(Présent), é.PronomJe,
               {Forme{fai, u"s"}, Forme{fai, u"s"}, Forme{fai, u"t"}, Forme{fais, u"ons"}, Forme{fai, vous}, ils});
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(futur, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(fais, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(passé, kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, fai, u"t", seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(futur, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(subjonctif, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {fai, u"s"}, {fais, u"ons"}, {fai, vous});
}
