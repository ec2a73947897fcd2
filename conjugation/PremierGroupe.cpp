// First-group model and its four sub-models (interim: not written yet).
#include "Modeles.h"

void ConjuguerPremierGroupe(ÉtatConjugaison&) {}
void ConjuguerPeler(ÉtatConjugaison&) {}
void ConjuguerAcheter(ÉtatConjugaison&) {}
void ConjuguerMener(ÉtatConjugaison&) {}
void ConjuguerGeler(ÉtatConjugaison&) {}
