#pragma once
// A pronominal table, then the header's button: the plain verb in the same
// window, whose boxes keep the pronominal table's sizes where the model sets
// none.
#include "Notation.h"

inline ÉtatConjugaison aprèsBouton(const char* pronominal) {
  ÉtatConjugaison é;
  Ouverture o = ouvrirSur(QString::fromUtf8(pronominal), é);
  o.enTête.lblInfinitif = é.VerbeNu;
  AnalyserVerbe(é, o.enTête);
  return é;
}
