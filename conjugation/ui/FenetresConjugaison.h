#pragma once
class Programme;
// Registers the conjugation-table window.
void enregistrerFenêtresConjugaison(Programme& programme);
