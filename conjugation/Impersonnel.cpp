// The impersonal verbs pleuvoir, neiger and falloir: one "il" form on the
// third line of each box, the impératif "inusité".
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;

namespace {

// Two empty lines, the line, a line break.
void écrireLigne3(Boîte& boîte, const Écriture& ligne) {
  Écriture().ligne().ligne().suite(ligne).ligne().dans(boîte);
}

// A form whose last k letters are red.
Écriture finRouge(const QString& forme, int k) {
  return Écriture().noir(moins(forme, k)).rouge(fin(forme, k));
}

}  // namespace

void ConjuguerImpersonnel(ÉtatConjugaison& é) {
  const bool pleuvoir = é.Infinitif == "pleuvoir";
  const bool neiger = é.Infinitif == "neiger";
  auto radical = [&](const char* p, const char* n, const char* f) {
    é.Radical = QString::fromUtf8(pleuvoir ? p : neiger ? n : f);
    return é.Radical;
  };
  const QString il = QStringLiteral("il ");

  écrireLigne3(é.boîte(1), Écriture().noir(il).suite(finRouge(radical("pleut", "neige", "faut"), 1)));
  écrireLigne3(é.boîte(2), Écriture().noir(il).noir(radical("pleuv", "neige", "faud")).bleu("r").rouge("a"));
  écrireLigne3(é.boîte(3), Écriture().noir(il).noir(radical("pleuv", "neige", "fall")).rouge("ait"));
  écrireLigne3(é.boîte(4), Écriture().noir(il).suite(finRouge(radical("plut", "neigea", "fallut"), 2)));
  const char* auxiliaires[4] = {"a", "aura", "avait", "eut"};
  for (int n = 5; n <= 8; ++n) {
    if (n == 6) é.boîte(6).taille = 12;
    écrireLigne3(é.boîte(n), Écriture().noir(il).magenta(auxiliaires[n - 5]).noir(" ")
                                   .suite(finRouge(radical("plu", "neigé", "fallu"), 1)));
  }
  écrireLigne3(é.boîte(9), Écriture().noir(il).noir(radical("pleuv", "neige", "faud")).bleu("r").rouge("ait"));
  écrireLigne3(é.boîte(10), Écriture().noir("qu'il ").noir(radical("pleuv", "neig", "faill")).rouge("e"));
  écrireInusité(é.boîte(11), kInusité22);
}
