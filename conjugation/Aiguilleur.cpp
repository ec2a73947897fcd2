/*
 * Routes a third-group infinitive to the one model that writes its boxes. The table pairs words
 * and endings with a model; testQuiTient walks it from the top and stops at the first test that
 * holds, and AiguillerTroisièmeGroupe runs that test's model on the state if serviPar agrees. The
 * order of the table carries meaning, because some later endings are broader than earlier ones and
 * would catch their verbs too.
 */
#include "Aiguilleur.h"

#include "Modeles.h"
#include "ModelesIr.h"
#include "ModelesRe.h"

namespace {

// An entry of est must equal the word, one of finitPar need only close it; an empty list never
// matches, so a test may use either alone.
bool tient(const TestAiguillage& t, const QString& mot) {
  if (t.est.contains(mot)) return true;
  for (const QString& f : t.finitPar)
    if (mot.endsWith(f)) return true;
  return false;
}

}  // namespace

const std::vector<TestAiguillage>& testsAiguillage() {
  // Specific endings stand above the wider ones that contain them: peindre meets "indre" before
  // "dre", prévoir its whole-word test before "oir", boire "oire" before "ire". The table is built
  // once, so an index from testQuiTient stays good.
  static const std::vector<TestAiguillage> tests = {
      {{"avoir"}, {}, "ConjuguerAvoir", &ConjuguerAvoir},
      {{"être"}, {}, "ConjuguerÊtre", &ConjuguerÊtre},
      {{}, {"faire", "dire"}, "ConjuguerFaireDire", &ConjuguerFaireDire},
      {{}, {"partir", "sortir", "dormir"}, "ConjuguerPartir", &ConjuguerPartir},
      {{"mourir"}, {}, "ConjuguerMourir", &ConjuguerMourir},
      // fuir and enfuir, bouillir and rebouillir share their model.
      {{}, {"fuir"}, "ConjuguerFuir", &ConjuguerFuir},
      {{}, {"bouillir"}, "ConjuguerBouillir", &ConjuguerBouillir},
      {{}, {"quérir"}, "ConjuguerQuérir", &ConjuguerQuérir},
      {{}, {"ivre"}, "ConjuguerVivre", &ConjuguerVivre},
      // repentir follows mentir, défaillir assaillir.
      {{"servir"},
       {"cueillir", "ssaillir", "mentir", "esservir", "vêtir", "clure", "sentir", "repentir", "défaillir"},
       "ConjuguerCueillir",
       &ConjuguerCueillir},
      {{}, {"courir"}, "ConjuguerCourir", &ConjuguerCourir},
      {{}, {"indre"}, "ConjuguerPeindre", &ConjuguerPeindre},
      {{}, {"dre", "cre", "pre"}, "ConjuguerRendre", &ConjuguerRendre},
      {{"naître", "renaître"}, {}, "ConjuguerNaître", &ConjuguerNaître},
      {{}, {"aître", "oître"}, "ConjuguerConnaître", &ConjuguerConnaître},
      {{}, {"ttre"}, "ConjuguerMettre", &ConjuguerMettre},
      {{}, {"venir", "tenir"}, "ConjuguerVenir", &ConjuguerVenir},
      {{"offrir", "souffrir"}, {"ouvrir"}, "ConjuguerOuvrir", &ConjuguerOuvrir},
      {{"voir", "revoir", "entrevoir", "pourvoir", "prévoir", "surseoir"}, {}, "ConjuguerVoir", &ConjuguerVoir},
      {{"pleuvoir", "neiger", "falloir"}, {}, "ConjuguerImpersonnel", &ConjuguerImpersonnel},
      {{}, {"valoir"}, "ConjuguerValoir", &ConjuguerValoir},
      {{"asseoir", "rasseoir"}, {}, "ConjuguerAsseoir", &ConjuguerAsseoir},
      // The recevoir model cuts stems that a word of fewer than six
      // characters (choir, seoir) cannot give: such a word runs no model.
      {{}, {"oir"}, "ConjuguerRecevoir", &ConjuguerRecevoir, 6},
      {{}, {"oire"}, "ConjuguerBoireCroire", &ConjuguerBoireCroire},
      {{}, {"ire"}, "ConjuguerLire", &ConjuguerLire},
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
  // choir stops at the "oir" test, but its 5 characters are under the minimum of 6: no later test
  // is tried and the boxes stay as they were.
  if (serviPar(t, état.Infinitif)) t.modèle(état);
}
