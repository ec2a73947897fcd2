// The faire family (faire, défaire, satisfaire) and the dire family (dire,
// interdire, prédire): each compound keeps its leading letters. Only dire
// and redire make "vous dites"; contredire, dédire, interdire, médire and
// prédire make "vous disez", in the présent and in the impératif.
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

void ConjuguerFaireDire(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool faire = inf.endsWith("faire");
  const QString court = moins(inf, 2);    // fai, di
  const QString s = court + "s";          // fais, dis
  const QString vous = faire || inf == "dire" || inf == "redire" ? QStringLiteral("tes") : QStringLiteral("sez");
  const Forme ils = faire ? Forme{moins(inf, 4), "ont"} : Forme{s, "ent"};
  const QString futur = faire ? moins(inf, 4) + "e" : court;  // fe, di
  const QString passé = moins(inf, faire ? 4 : 3);             // f, d
  const QString subjonctif = faire ? moins(inf, 3) + "ss" : s;  // fass, dis

  é.Décalage = 0;
  é.Radical = court;
  écrireSimple(é.boîte(1), é.PronomJe,
               {Forme{court, "s"}, Forme{court, "s"}, Forme{court, "t"}, Forme{s, "ons"}, Forme{court, vous}, ils});
  é.Radical = futur;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(futur, "r", kFutur));
  é.Radical = s;
  écrireSimple(é.boîte(3), é.PronomJe, formes(s, kImparfait));
  é.Radical = passé;
  écrireSimple(é.boîte(4), é.PronomJe, formes(passé, kPasséSimpleI));
  é.Radical = court;
  écrireComposés(é, Auxiliaire::Avoir, court, "t", 9);
  é.Radical = futur;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(futur, "r", kConditionnel));
  é.Radical = subjonctif;
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(subjonctif, kSubjonctif));
  é.Radical = court;
  écrireImpératif(é.boîte(11), Forme{court, "s"}, Forme{s, "ons"}, Forme{court, vous});
}
