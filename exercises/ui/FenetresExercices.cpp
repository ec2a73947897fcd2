/*
 * Ties each window name to a function that builds the window, for the eleven tense pages, the
 * exercise window and the two end screens, and makes the SDL2 sound player.
 */
#include "FenetresExercices.h"

#include "Catalogue.h"
#include "EcransFin.h"
#include "FenetreExercice.h"
#include "NomsFenetres.h"
#include "Programme.h"
#include "SonsSdl.h"

void enregistrerFenêtresExercices(Programme& programme) { enregistrerFenêtresExercices(programme, catalogue::entrée); }

void enregistrerFenêtresExercices(Programme& programme, SourceExercices source) {
  // The lambda keeps its own copies of the design and the source, so it can run after this loop
  // has ended.
  for (const DescriptionPage& d : descriptionsPages())
    programme.enregistrer(d.nom, [d, source](Programme& p) -> QWidget* { return new PageTemps(p, d, source); });
  programme.enregistrer(nomsFenêtres::kExercice, [](Programme& p) -> QWidget* { return new FenêtreExercice(p); });
  programme.enregistrer(nomsFenêtres::kBravo, [](Programme& p) -> QWidget* { return new FenêtreBravo(p); });
  programme.enregistrer(nomsFenêtres::kFin, [](Programme& p) -> QWidget* { return new FenêtreFin(p); });
}

std::unique_ptr<ISons> créerSonsSdl() { return std::make_unique<SonsSdl>(); }
