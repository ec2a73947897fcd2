#pragma once
// The third-group models of the verbs in -re, one file each in this folder,
// named after its entry. Each reads the state the classifier set and writes
// the 11 tense boxes.
#include "Etat.h"

void ConjuguerNaître(ÉtatConjugaison& é);
void ConjuguerConnaître(ÉtatConjugaison& é);
void ConjuguerBoireCroire(ÉtatConjugaison& é);
void ConjuguerPeindre(ÉtatConjugaison& é);
void ConjuguerRendre(ÉtatConjugaison& é);
void ConjuguerFaireDire(ÉtatConjugaison& é);
void ConjuguerLire(ÉtatConjugaison& é);
void ConjuguerMettre(ÉtatConjugaison& é);
void ConjuguerVivre(ÉtatConjugaison& é);
