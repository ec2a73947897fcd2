#pragma once
// The third-group models of the verbs in -ir and -oir, one file each in this
// folder, named after its entry. Each reads the state the classifier set and
// writes the 11 tense boxes.
#include "Etat.h"

void ConjuguerFuir(ÉtatConjugaison& é);
void ConjuguerMourir(ÉtatConjugaison& é);
void ConjuguerBouillir(ÉtatConjugaison& é);
void ConjuguerOuvrir(ÉtatConjugaison& é);
void ConjuguerCourir(ÉtatConjugaison& é);
void ConjuguerValoir(ÉtatConjugaison& é);
void ConjuguerRecevoir(ÉtatConjugaison& é);
void ConjuguerQuérir(ÉtatConjugaison& é);
void ConjuguerVoir(ÉtatConjugaison& é);
void ConjuguerCueillir(ÉtatConjugaison& é);
void ConjuguerPartir(ÉtatConjugaison& é);
void ConjuguerAsseoir(ÉtatConjugaison& é);
void ConjuguerVenir(ÉtatConjugaison& é);
