#pragma once
// The model entries of the conjugation-table core. Each reads the state the
// classifier set and writes the tense boxes.
#include "Etat.h"

void ConjuguerÊtre(ÉtatConjugaison& é);
void ConjuguerAvoir(ÉtatConjugaison& é);
void ConjuguerImpersonnel(ÉtatConjugaison& é);
void ConjuguerPremierGroupe(ÉtatConjugaison& é);
void ConjuguerPeler(ÉtatConjugaison& é);
void ConjuguerAcheter(ÉtatConjugaison& é);
void ConjuguerMener(ÉtatConjugaison& é);
void ConjuguerGeler(ÉtatConjugaison& é);
void ConjuguerFinir(ÉtatConjugaison& é);
void ConjuguerAller(ÉtatConjugaison& é);
void ConjuguerSeLever(ÉtatConjugaison& é);
void ConjuguerSÉlever(ÉtatConjugaison& é);
