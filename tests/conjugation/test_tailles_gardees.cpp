// The boxes a model does not size keep the size the previous conjugation
// left on them; the stem a model leaves in Radical.
#include <gtest/gtest.h>

#include "ModelesIr.h"
#include "ModelesRe.h"

namespace {

struct Cas {
  const char* infinitif;
  const char* pronom;
  Modèle modèle;
  // Index 0 is RTB1.
  std::array<double, 11> tailles;  // 5 stands for "kept"
  const char* radical;
};

}  // namespace

TEST(TaillesGardées, ChaqueModèleNeRègleQueSesBoîtes) {
  const Cas cas[] = {
      {"asseoir", "j'", &ConjuguerAsseoir, {11, 10, 10, 5, 5, 11, 11, 11, 10, 10, 5}, "ass"},
      {"rasseoir", "je ", &ConjuguerAsseoir, {10, 10, 10, 5, 5, 11, 11, 11, 10, 10, 5}, "rass"},
      {"venir", "je ", &ConjuguerVenir, {5, 5, 5, 5, 12, 11, 11, 11, 5, 5, 5}, "ven"},
      {"intervenir", "j'", &ConjuguerVenir, {5, 5, 5, 5, 11, 10, 10, 10, 5, 5, 5}, "interven"},
      {"naître", "je ", &ConjuguerNaître, {5, 5, 5, 5, 5, 11, 11, 11, 5, 5, 5}, "na"},
      {"renaître", "je ", &ConjuguerNaître, {5, 5, 5, 5, 5, 11, 11, 11, 5, 5, 5}, "rena"},
      {"transparaître", "je ", &ConjuguerConnaître, {5, 5, 5, 5, 5, 10, 10, 10, 5, 5, 5}, "transpara"},
      {"paître", "je ", &ConjuguerConnaître, {5, 5, 5, 5, 5, 11, 11, 11, 5, 5, 5}, "pa"},
  };
  for (const Cas& c : cas) {
    ÉtatConjugaison é;
    // No model in the table is expected to set 5 points, so a 5 read afterwards marks a box left
    // alone. It has to be written before the model runs.
    for (Boîte& b : é.RTB) b.taille = 5;
    é.Infinitif = QString::fromUtf8(c.infinitif);
    é.PronomJe = QString::fromUtf8(c.pronom);
    // A stem no case expects: a model that failed to write Radical would leave it and be caught.
    é.Radical = "xx";
    // The model is called through its pointer, without the classifier, so the infinitive and the
    // pronoun it works from have to be filled in by hand above.
    c.modèle(é);
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(é.RTB[n - 1].taille, c.tailles[n - 1]) << c.infinitif << " RTB" << n;
    EXPECT_EQ(é.Radical, QString::fromUtf8(c.radical)) << c.infinitif;
  }
}
