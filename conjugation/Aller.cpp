// aller: three stems (vais, irai, aille) and être in the compound tenses.
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;

namespace {

// Elided throughout, since the forms written with these prefixes begin with a vowel, on the stems
// "ir" and "all".
const std::array<QString, 6> kÉlidées = {"j'", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};

}  // namespace

void ConjuguerAller(ÉtatConjugaison& é) {
  é.Radical = QStringLiteral("all");
  // A reference to the state's own field, not a copy: changing é.Radical further down would change
  // the stem of the later tenses.
  const QString& r = é.Radical;

  // The present needs the full "je ", as vais begins with a consonant.
  écrireLignes(é.boîte(1), préfixesSimples("je "),
               {Forme::noire("vais"), Forme::noire("vas"), Forme::noire("va"), Forme{r, "ons"},
                Forme{r, "ez"}, Forme::noire("vont")},
               Fin::SansSautFinal);
  écrireLignes(é.boîte(2), kÉlidées, formes("ir", kFutur), Fin::SansSautFinal);
  écrireLignes(é.boîte(3), kÉlidées, formes(r, kImparfait), Fin::SansSautFinal);
  écrireLignes(é.boîte(4), kÉlidées, formes(r, {"ai", "as", "a", "âmes", "âtes", "èrent"}), Fin::SansSautFinal);
  écrireComposés(é, Auxiliaire::Être, r, "é", 9);
  écrireLignes(é.boîte(9), kÉlidées, formes("ir", kConditionnel), Fin::SansSautFinal);
  // The stem changes with the person: "aill" gives aille, ailles and aillent, while nous and vous
  // return to "all" for allions and alliez.
  écrireLignes(é.boîte(10), préfixesSubjonctif("j'"),
               {Forme{"aill", "e"}, Forme{"aill", "es"}, Forme{"aill", "e"}, Forme{r, "ions"},
                Forme{r, "iez"}, Forme{"aill", "ent"}},
               Fin::SansSautFinal);
  écrireImpératif(é.boîte(11), Forme::rouge("va"), Forme{r, "ons"}, Forme{r, "ez"});
}
