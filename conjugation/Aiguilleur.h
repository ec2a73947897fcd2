#pragma once
// The third-group router: its tests in their fixed order, the first that
// holds runs its model, unless the word is shorter than the model's cuts
// allow; then nothing is written, as for an infinitive that no test serves.
#include <QString>
#include <QStringList>
#include <vector>

#include "Etat.h"

struct TestAiguillage {
  QStringList est;       // the whole of Infinitif equals one of these
  QStringList finitPar;  // or its last characters equal one of these
  const char* entrée;    // the model entry's name
  Modèle modèle;         // the model it runs
  int longueurMin = 0;   // shorter words match the test but run no model
};

const std::vector<TestAiguillage>& testsAiguillage();

// Whether the test's model serves this infinitive (the test holds and the
// word is long enough for the model's cuts).
bool serviPar(const TestAiguillage& test, const QString& infinitif);

// The test that holds for this infinitive (index into testsAiguillage), or -1.
int testQuiTient(const QString& infinitif);

void AiguillerTroisièmeGroupe(ÉtatConjugaison& état);
