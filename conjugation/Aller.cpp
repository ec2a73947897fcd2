// aller: three stems (vais, irai, aille) and être in the compound tenses.
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;

namespace {

const std::array<QString, 6> kÉlidées = {"j'", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};

}  // namespace

void ConjuguerAller(ÉtatConjugaison& é) {
  é.Radical = QStringLiteral("all");
  const QString& r = é.Radical;

  écrireLignes(é.RTB[0], préfixesSimples("je "),
               {Forme::noire("vais"), Forme::noire("vas"), Forme::noire("va"), Forme{r, "ons"},
                Forme{r, "ez"}, Forme::noire("vont")},
               Fin::SansSautFinal);
  écrireLignes(é.RTB[1], kÉlidées, formes("ir", kFutur), Fin::SansSautFinal);
  écrireLignes(é.RTB[2], kÉlidées, formes(r, kImparfait), Fin::SansSautFinal);
  écrireLignes(é.RTB[3], kÉlidées, formes(r, {"ai", "as", "a", "âmes", "âtes", "èrent"}), Fin::SansSautFinal);
  for (int n = 5; n <= 8; ++n) {
    if (n >= 6) TaillePoliceComposés(é.RTB[n - 1], é.Infinitif, 9);
    écrireComposé(é.RTB[n - 1], n, Auxiliaire::Être, r, "é");
  }
  écrireLignes(é.RTB[8], kÉlidées, formes("ir", kConditionnel), Fin::SansSautFinal);
  écrireLignes(é.RTB[9], préfixesSubjonctif("j'"),
               {Forme{"aill", "e"}, Forme{"aill", "es"}, Forme{"aill", "e"}, Forme{r, "ions"},
                Forme{r, "iez"}, Forme{"aill", "ent"}},
               Fin::SansSautFinal);
  écrireImpératif(é.RTB[10], Forme::rouge("va"), Forme{r, "ons"}, Forme{r, "ez"});
}
