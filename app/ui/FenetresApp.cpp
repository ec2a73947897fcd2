#include "FenetresApp.h"

#include "FenetreApropos.h"
#include "FenetreDebut.h"
#include "FenetreMotDePasse.h"
#include "FenetresChoix.h"
#include "NomsFichiers.h"
#include "Programme.h"
#include "Rapports.h"

void enregistrerFenêtresApp(Programme& programme) {
  programme.enregistrer(QStringLiteral("frmDébut"), [](Programme& p) { return new FenêtreDébut(p); });
  programme.enregistrer(QStringLiteral("frmApropos"), [](Programme& p) { return new FenêtreApropos(p); });
  programme.enregistrer(QStringLiteral("frmMotDePasse"),
                        [](Programme& p) { return new FenêtreMotDePasse(p, nomsFichiers::kRéglages); });
  programme.enregistrer(QStringLiteral("frmEntréeChoixClasse"), [](Programme& p) { return new FenêtreChoixClasse(p); });
  programme.enregistrer(QStringLiteral("frmEntréeChoixElève"), [](Programme& p) { return new FenêtreChoixElève(p); });
  enregistrerRapports(programme);
}
