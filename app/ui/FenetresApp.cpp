/*
 * Hands the program one factory for each window name listed here; a factory builds its window from
 * the Programme it receives when it is run, and the reports then add their own.
 */
#include "FenetresApp.h"

#include "FenetreApropos.h"
#include "FenetreDebut.h"
#include "FenetreMotDePasse.h"
#include "FenetresChoix.h"
#include "NomsFenetres.h"
#include "NomsFichiers.h"
#include "Programme.h"
#include "Rapports.h"

void enregistrerFenêtresApp(Programme& programme) {
  programme.enregistrer(nomsFenêtres::kDébut, [](Programme& p) { return new FenêtreDébut(p); });
  programme.enregistrer(nomsFenêtres::kApropos, [](Programme& p) { return new FenêtreApropos(p); });
  // This factory also supplies the settings file, which the window's constructor takes besides the
  // program.
  programme.enregistrer(nomsFenêtres::kMotDePasse,
                        [](Programme& p) { return new FenêtreMotDePasse(p, nomsFichiers::kRéglages); });
  programme.enregistrer(nomsFenêtres::kChoixClasse, [](Programme& p) { return new FenêtreChoixClasse(p); });
  programme.enregistrer(nomsFenêtres::kChoixElève, [](Programme& p) { return new FenêtreChoixElève(p); });
  enregistrerRapports(programme);
}
