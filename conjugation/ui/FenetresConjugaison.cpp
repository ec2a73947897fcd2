#include "FenetresConjugaison.h"

#include <memory>

#include "FenetreConjug.h"
#include "NomsFenetres.h"
#include "Programme.h"

void enregistrerFenêtresConjugaison(Programme& programme) {
  // The conjugation state lives as long as the program, across openings.
  auto état = std::make_shared<ÉtatConjugaison>();
  programme.enregistrer(nomsFenêtres::kConjug,
                        [état](Programme& p) -> QWidget* { return new FenêtreConjug(p, état); });
}
