#include "FenetresConjugaison.h"

#include "Programme.h"

void enregistrerFenêtresConjugaison(Programme&) {}
