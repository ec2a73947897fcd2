// aller: three stems (vais, irai, aille) and être in the compound tenses.
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;
using enum Temps;

// The pronouns are fixed here, not read from the state: vais needs "je ", while the other simple
// tenses and the subjonctif begin on a vowel and take "j'".
void ConjuguerAller(ÉtatConjugaison& é) {
  é.Radical = QStringLiteral("all");
  const QStringView all = u"all", ir = u"ir", aill = u"aill";

  écrireSimple(é.boîte(Présent), kJe,
               {Forme::noire(u"vais"), Forme::noire(u"vas"), Forme::noire(u"va"), Forme{all, u"ons"},
                Forme{all, u"ez"}, Forme::noire(u"vont")});
  écrireSimple(é.boîte(Futur), kJ, formes(ir, kFutur));
  écrireSimple(é.boîte(Imparfait), kJ, formes(all, kImparfait));
  écrireSimple(é.boîte(PasséSimple), kJ, formes(all, {u"ai", u"as", u"a", u"âmes", u"âtes", u"èrent"}));
  // aller has 5 characters, under the threshold of 9, so the three boxes sized here take 11
  // points.
  écrireComposés(é, Auxiliaire::Être, all, u"é", seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), kJ, formes(ir, kConditionnel));
  // Only nous and vous go on all: que j'aille, but que nous allions.
  écrireSubjonctif(é.boîte(Subjonctif), kJ, formes(radicaux(aill, all, aill), kSubjonctif));
  écrireImpératif(é.boîte(Impératif), Forme::rouge(u"va"), Forme{all, u"ons"}, Forme{all, u"ez"});
}
