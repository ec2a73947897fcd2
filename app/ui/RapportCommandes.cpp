#include "RapportCommandes.h"

#include "AvisSuppression.h"
#include "EleveDefaut.h"
#include "Programme.h"
#include "RapportFichiers.h"
#include "RapportNiveaux.h"

namespace rapports {

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");

void avisImprimante(Programme& programme) {
  programme.services.messages.avis(QStringLiteral("L'imprimante est-elle prête ?"));
}

// The three strings are read by fixed index, so enTêteRésultats() must hold at least three.
void imprimerEnTête(IImprimante& imprimante) {
  const QStringList& enTête = enTêteRésultats();
  imprimante.imprimer(enTête[0]);
  imprimante.imprimer(enTête[1], false);
  imprimante.imprimer(enTête[2]);
}

// Called on each path that has sent something to the printer, including the one for an unknown
// level; the returns that come before the first police() call do without it.
void terminer(Programme& programme) {
  if (!programme.services.imprimante.finDocument())
    programme.services.messages.erreur(QStringLiteral("L'impression a échoué !"));
}

// The eight result and default-pupil menus.
void désactiverMenusRésultats(ÉtatProgramme& état) {
  état.désactiverMenusEnseignant();
  état.activerLectRésultElève(false);
}

}  // namespace

void imprimerRésultatsElèveChoisi(Programme& programme) {
  ÉtatProgramme& état = programme.état;
  IImprimante& imprimante = programme.services.imprimante;
  état.désactiverMenusEnseignant();
  avisImprimante(programme);
  const QString ElèveChoisi = état.nomElève();
  if (ElèveChoisi.isEmpty()) return;
  const auto lignes = résultatsElève(ElèveChoisi);
  if (!lignes) return;

  imprimante.police(kTimes, 14, false, false, false);
  imprimante.imprimer(QString());
  imprimante.police(kTimes, 14, false, false, true);
  imprimante.imprimer(QStringLiteral("Résultats de ") + ElèveChoisi);
  imprimante.imprimer(QString());
  imprimante.police(kTimes, 10, false, false, false);
  imprimerEnTête(imprimante);
  imprimante.police(kCourier, 12, false, false, false);
  for (const QString& ligne : *lignes) imprimante.imprimer(ligne);
  terminer(programme);
}

void imprimerRésultatsElèves(Programme& programme) {
  ÉtatProgramme& état = programme.état;
  IImprimante& imprimante = programme.services.imprimante;
  état.désactiverMenusEnseignant();
  avisImprimante(programme);

  // The prompt comes back until the answer's value is from 1 to 13; the typed
  // text itself is the level from here on. Leaving the box (Annuler, Esc,
  // its close box) ends the command with nothing printed.
  QString niveau;
  do {
    const auto réponse = programme.services.saisie.demander(QStringLiteral("Tapez le niveau choisi (Ex : 1.4)"),
                                                            QStringLiteral("Choix du niveau"));
    if (!réponse) return;
    niveau = *réponse;
  } while (!niveauAcceptable(niveau));

  const QString classe = état.classe();
  if (classe.isEmpty()) {
    programme.services.messages.erreur(QStringLiteral("Vous n'avez pas choisi le nom de la classe !"));
    return;
  }

  // The page opens with an empty line in the printer's plain font.
  imprimante.police(kTimes, 12, false, false, false);
  imprimante.imprimer(QString());
  imprimante.police(kTimes, 16, false, true, true);
  imprimante.imprimer(niveau + QStringLiteral("   "), false);
  const auto titre = titreNiveau(niveau);
  if (!titre) {
    imprimante.imprimer(QStringLiteral("Ce niveau n'existe pas !"));
    terminer(programme);
    return;
  }
  imprimante.imprimer(*titre);
  imprimante.police(kTimes, 12, false, true, false);
  imprimante.imprimer(QString());
  imprimante.police(kTimes, 12, true, false, false);
  imprimante.imprimer(QString());
  imprimante.police(kTimes, 10, false, false, false);
  imprimerEnTête(imprimante);

  if (const auto elèves = elèvesDeClasse(classe)) {
    for (const QString& élève : *elèves) {
      imprimante.police(kTimes, 14, false, false, false);
      imprimante.imprimer(QString());
      imprimante.police(kTimes, 14, false, false, true);
      imprimante.imprimer(QStringLiteral("Résultats de ") + élève);
      imprimante.police(kCourier, 12, false, false, false);
      if (const auto lignes = résultatsElève(élève))
        for (const QString& ligne : lignesDuNiveau(*lignes, niveau)) imprimante.imprimer(ligne);
    }
  }
  terminer(programme);
}

void supprimerRésultatsElèveChoisi(Programme& programme) {
  ÉtatProgramme& état = programme.état;
  désactiverMenusRésultats(état);
  const QString élève = état.nomElève();
  if (élève.isEmpty()) return;
  const QString ClasseChoisie = état.classe();
  if (!programme.services.messages.confirmer(confirmationSuppressionElève(ClasseChoisie, élève))) return;
  // One wait for other programs' locks, for all the files of the command.
  const fichier::Echéance échéance;
  const BilanSuppression bilan = supprimerRésultatsElève(ClasseChoisie, élève, échéance);
  // The captions follow what was done: the class goes with its last pupil,
  // the pupil once off the class's list; so does a default naming them.
  bool défautSuivi = true;
  if (bilan.classeRetirée) état.définirClasse(QString());
  if (bilan.erreur.isEmpty() || bilan.classeRetirée) {
    état.définirNomElève(QString());
    état.activerBoutonsTemps(false);
    défautSuivi = bilan.classeRetirée ? défaut::enleverSiClasse(ClasseChoisie, échéance)
                                      : défaut::enleverSiElève(ClasseChoisie, élève, échéance);
  }
  if (!bilan.erreur.isEmpty()) programme.services.messages.erreur(bilan.erreur);
  if (!défautSuivi) programme.services.messages.erreur(défaut::kEchecEnlever);
}

void supprimerRésultatsElèves(Programme& programme) {
  ÉtatProgramme& état = programme.état;
  désactiverMenusRésultats(état);
  if (état.classe().isEmpty()) {
    programme.services.messages.erreur(QStringLiteral("Vous n'avez pas choisi la classe !"));
    return;
  }
  if (!programme.services.messages.confirmer(confirmationSuppressionClasse(état.classe()))) return;
  état.définirNomElève(QString());
  const QString ClasseChoisie = état.classe();
  const fichier::Echéance échéance;
  const BilanSuppression bilan = supprimerRésultatsClasse(ClasseChoisie, échéance);
  // With the pupil gone, no exercise can start.
  état.activerBoutonsTemps(false);
  // The class goes with its list, and so does a default in it.
  const bool défautSuivi = !bilan.classeRetirée || défaut::enleverSiClasse(ClasseChoisie, échéance);
  if (bilan.classeRetirée) état.définirClasse(QString());
  if (!bilan.erreur.isEmpty()) programme.services.messages.erreur(bilan.erreur);
  if (!défautSuivi) programme.services.messages.erreur(défaut::kEchecEnlever);
}

}  // namespace rapports
