#include "Aiguilleur.h"

#include "Modeles.h"
#include "ModelesIr.h"
#include "ModelesRe.h"

namespace {

bool tient(const TestAiguillage& t, const QString& mot) {
  if (t.est.contains(mot)) return true;
  for (const QString& f : t.finitPar)
    if (mot.endsWith(f)) return true;
  return false;
}

}  // namespace

const std::vector<TestAiguillage>& testsAiguillage() {
  // A model not built yet is null: its test holds, and nothing runs.
  static const std::vector<TestAiguillage> tests = {
      {{"avoir"}, {}, "ConjuguerAvoir", &ConjuguerAvoir},
      {{"être"}, {}, "ConjuguerÊtre", &ConjuguerÊtre},
      {{}, {"faire", "dire"}, "ConjuguerFaireDire", nullptr},
      {{}, {"partir", "sortir", "dormir"}, "ConjuguerPartir", nullptr},
      {{"mourir"}, {}, "ConjuguerMourir", &ConjuguerMourir},
      // fuir and enfuir, bouillir and rebouillir share their model.
      {{}, {"fuir"}, "ConjuguerFuir", &ConjuguerFuir},
      {{}, {"bouillir"}, "ConjuguerBouillir", &ConjuguerBouillir},
      {{}, {"quérir"}, "ConjuguerQuérir", nullptr},
      {{}, {"ivre"}, "ConjuguerVivre", nullptr},
      {{"servir"}, {"cueillir", "ssaillir", "mentir", "esservir", "vêtir", "clure", "sentir"},
       "ConjuguerCueillir", nullptr},
      {{}, {"courir"}, "ConjuguerCourir", &ConjuguerCourir},
      {{}, {"indre"}, "ConjuguerPeindre", nullptr},
      {{}, {"dre", "cre", "pre"}, "ConjuguerRendre", nullptr},
      {{"naître", "renaître"}, {}, "ConjuguerNaître", nullptr},
      {{}, {"aître", "oître"}, "ConjuguerConnaître", nullptr},
      {{}, {"ttre"}, "ConjuguerMettre", nullptr},
      {{}, {"venir", "tenir"}, "ConjuguerVenir", nullptr},
      {{"offrir", "souffrir"}, {"ouvrir"}, "ConjuguerOuvrir", &ConjuguerOuvrir},
      {{"voir", "revoir", "entrevoir", "pourvoir", "prévoir", "surseoir"}, {}, "ConjuguerVoir", nullptr},
      {{"pleuvoir", "neiger", "falloir"}, {}, "ConjuguerImpersonnel", &ConjuguerImpersonnel},
      {{}, {"valoir"}, "ConjuguerValoir", nullptr},
      {{"asseoir", "rasseoir"}, {}, "ConjuguerAsseoir", nullptr},
      // The recevoir model cuts stems that a word of fewer than six
      // characters (choir, seoir) cannot give: such a word runs no model.
      {{}, {"oir"}, "ConjuguerRecevoir", nullptr, 6},
      {{}, {"oire"}, "ConjuguerBoireCroire", nullptr},
      {{}, {"ire"}, "ConjuguerLire", nullptr},
  };
  return tests;
}

bool serviPar(const TestAiguillage& t, const QString& infinitif) {
  return tient(t, infinitif) && infinitif.size() >= t.longueurMin;
}

int testQuiTient(const QString& infinitif) {
  const auto& tests = testsAiguillage();
  for (int i = 0; i < int(tests.size()); ++i)
    if (tient(tests[i], infinitif)) return i;
  return -1;
}

void AiguillerTroisièmeGroupe(ÉtatConjugaison& état) {
  const int i = testQuiTient(état.Infinitif);
  if (i < 0) return;
  const TestAiguillage& t = testsAiguillage()[i];
  if (t.modèle && serviPar(t, état.Infinitif)) t.modèle(état);
}
