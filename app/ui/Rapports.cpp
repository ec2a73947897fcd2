/*
 * Fills the programme's two registries, windows by name and commands by menu. A viewer command
 * only asks montrer for a window name registered here, while the print and delete commands call
 * straight into rapports::.
 */
#include "Rapports.h"

#include "NomsFenetres.h"
#include "NomsMenus.h"
#include "Programme.h"
#include "RapportCommandes.h"
#include "RapportVisionneuses.h"

void enregistrerRapports(Programme& programme) {
  // Registering builds no window: the dialog is created when this factory is called, a new one at
  // each call.
  programme.enregistrer(nomsFenêtres::kLecRésElCh,
                        [](Programme& p) -> QWidget* { return new frmLecRésElCh(p); });
  programme.enregistrer(nomsFenêtres::kLectRésultElèves,
                        [](Programme& p) -> QWidget* { return new frmLectRésultElèves(p); });

  // Copied into each command, so that none refers to this function's locals after it returns; the
  // Programme must outlive the commands.
  Programme* p = &programme;
  programme.enregistrerCommande(nomsMenus::kLectRésultElève,
                                [p] { p->montrer(nomsFenêtres::kLecRésElCh); });
  programme.enregistrerCommande(nomsMenus::kLectRésultElèves,
                                [p] { p->montrer(nomsFenêtres::kLectRésultElèves); });
  programme.enregistrerCommande(nomsMenus::kImpRésultElèveChoisi,
                                [p] { rapports::imprimerRésultatsElèveChoisi(*p); });
  programme.enregistrerCommande(nomsMenus::kImpRésultatsElèves,
                                [p] { rapports::imprimerRésultatsElèves(*p); });
  programme.enregistrerCommande(nomsMenus::kSupRésultElevChoisi,
                                [p] { rapports::supprimerRésultatsElèveChoisi(*p); });
  programme.enregistrerCommande(nomsMenus::kSuppRésultatsElèves,
                                [p] { rapports::supprimerRésultatsElèves(*p); });
}
