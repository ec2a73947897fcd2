#pragma once
// A pronominal table, then the header's button: the plain verb in the same
// window, whose boxes keep the pronominal table's sizes where the model sets
// none.
#include <gtest/gtest.h>

#include <vector>

#include "Notation.h"

inline ÉtatConjugaison aprèsBouton(const char* pronominal) {
  ÉtatConjugaison é;
  Ouverture o = ouvrirSur(QString::fromUtf8(pronominal), é);
  EXPECT_TRUE(o.enTête.cmdVerbeVisible) << pronominal << " : pas de bouton";
  o.enTête.lblInfinitif = é.VerbeNu;
  AnalyserVerbe(é, o.enTête);
  return é;
}

// The font sizes of the 11 boxes, RTB1 to RTB11.
inline std::vector<double> tailles(const ÉtatConjugaison& é) {
  std::vector<double> t;
  for (const Boîte& b : é.RTB) t.push_back(b.taille);
  return t;
}
