#include "Rapports.h"

#include "NomsFenetres.h"
#include "Programme.h"
#include "RapportCommandes.h"
#include "RapportVisionneuses.h"

void enregistrerRapports(Programme& programme) {
  programme.enregistrer(nomsFenêtres::kLecRésElCh,
                        [](Programme& p) -> QWidget* { return new frmLecRésElCh(p); });
  programme.enregistrer(nomsFenêtres::kLectRésultElèves,
                        [](Programme& p) -> QWidget* { return new frmLectRésultElèves(p); });

  Programme* p = &programme;
  programme.enregistrerCommande(QStringLiteral("mnuLectRésultElève"),
                                [p] { p->montrer(nomsFenêtres::kLecRésElCh); });
  programme.enregistrerCommande(QStringLiteral("mnuLectRésultElèves"),
                                [p] { p->montrer(nomsFenêtres::kLectRésultElèves); });
  programme.enregistrerCommande(QStringLiteral("mnuImpRésultElèveChoisi"),
                                [p] { rapports::imprimerRésultatsElèveChoisi(*p); });
  programme.enregistrerCommande(QStringLiteral("mnuImpRésultatsElèves"),
                                [p] { rapports::imprimerRésultatsElèves(*p); });
  programme.enregistrerCommande(QStringLiteral("mnuSupRésultElevChoisi"),
                                [p] { rapports::supprimerRésultatsElèveChoisi(*p); });
  programme.enregistrerCommande(QStringLiteral("mnuSuppRésultatsElèves"),
                                [p] { rapports::supprimerRésultatsElèves(*p); });
}
