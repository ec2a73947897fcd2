#include "RapportFichiers.h"

#include "FichierTexte.h"
#include "GardeNom.h"
#include "NomsFichiers.h"
#include "RapportNiveaux.h"
#include "Registres.h"

namespace rapports {

namespace {

const QString& kClasses = nomsFichiers::kClasses;

QString échecSuppression(const QString& nom) {
  return QStringLiteral("Le fichier ") + nom + QStringLiteral(" n'a pas pu être supprimé !");
}
QString échecRéécriture(const QString& nom) {
  return QStringLiteral("Le fichier ") + nom + QStringLiteral(" n'a pas pu être modifié !");
}
QString échecLecture(const QString& nom) {
  return QStringLiteral("Le fichier ") + nom + QStringLiteral(" n'a pas pu être lu !");
}
// A list that could not be held: the command stopped before deleting anything.
QString rienEffacé(fichier::Tenu::Etat état, const QString& nom) {
  return QStringLiteral("Le fichier ") + nom +
         (état == fichier::Tenu::Etat::Illisible ? QStringLiteral(" n'a pas pu être lu") : QStringLiteral(" n'a pas pu être modifié")) +
         QStringLiteral(" : rien n'a été effacé !");
}
QString échec(fichier::Issue issue, const QString& nom) {
  if (issue == fichier::Issue::Illisible) return échecLecture(nom);
  if (issue == fichier::Issue::NonEcrite) return échecRéécriture(nom);
  return QString();
}

std::optional<QStringList> lireSiPrésent(const QString& nom) {
  if (nom.isEmpty() || !fichier::existe(nom)) return std::nullopt;
  return fichier::lireLignes(nom);
}

// Deletes the results file of a pupil when it exists; false on failure.
bool supprimerRésultats(const QString& élève, QString& erreur, const fichier::Echéance& échéance) {
  const QString nom = garde::fichierRésultats(élève);
  if (nom.isEmpty() || !fichier::existe(nom)) return true;
  if (fichier::supprimer(nom, échéance)) return true;
  erreur = échecSuppression(nom);
  return false;
}

// A class without a pupil list leaves the class list.
BilanSuppression retirerClasseSansElève(const QString& classe, const fichier::Echéance& échéance) {
  BilanSuppression bilan;
  bilan.erreur = échec(registres::retirerClasseSansListe(classe, échéance, &bilan.classeRetirée), kClasses);
  return bilan;
}

}  // namespace

std::optional<QStringList> résultatsElève(const QString& élève) {
  return lireSiPrésent(garde::fichierRésultats(élève));
}

std::optional<QStringList> elèvesDeClasse(const QString& classe) {
  const auto lignes = lireSiPrésent(garde::fichierElèves(classe));
  if (!lignes) return std::nullopt;
  return registres::nomsDe(*lignes);
}

QStringList rangéesNiveau(const QString& classe, const QString& niveau) {
  QStringList rangées;
  const auto elèves = elèvesDeClasse(classe);
  if (!elèves) return rangées;
  for (const QString& élève : *elèves) {
    rangées.append(élève);
    // A pupil without readable results still gets a name and an empty row; two matching lines
    // would make four rows.
    if (const auto lignes = résultatsElève(élève)) rangées.append(lignesDuNiveau(*lignes, niveau));
    rangées.append(QString());
  }
  return rangées;
}

BilanSuppression supprimerRésultatsElève(const QString& classe, const QString& élève,
                                         const fichier::Echéance& échéance) {
  BilanSuppression bilan;
  const QString liste = garde::fichierElèves(classe);
  // The results go while the list is held, so that a program recording a
  // result for the pupil meanwhile (which reads the list under its lock)
  // either is done before or finds the pupil gone.
  const bool sansListe = liste.isEmpty() || !fichier::existe(liste);
  fichier::Tenu tenu(sansListe ? QString() : liste, échéance);
  switch (tenu.état()) {
    case fichier::Tenu::Etat::Tenu:
      break;
    case fichier::Tenu::Etat::Absent:
      // No list to take the pupil off: the results alone go.
      supprimerRésultats(élève, bilan.erreur, échéance);
      return bilan;
    case fichier::Tenu::Etat::Illisible:
    case fichier::Tenu::Etat::NonEcrit:
      bilan.erreur = rienEffacé(tenu.état(), liste);
      return bilan;
  }
  if (!supprimerRésultats(élève, bilan.erreur, échéance)) return bilan;
  const fichier::Changement sans = registres::sansLeNom(tenu.lignes(), élève);
  const bool dernier = sans.action == fichier::Changement::Action::Supprimer;
  // Either ends the hold: the class list's lock comes before the list's.
  if (!(dernier ? tenu.supprimer() : tenu.écrire(sans.lignes))) {
    bilan.erreur = échecRéécriture(liste);
    return bilan;
  }
  if (!dernier) return bilan;
  bilan.classeRetirée = true;
  bilan.erreur = échec(registres::retirerClasseSansListe(classe, échéance), kClasses);
  return bilan;
}

BilanSuppression supprimerRésultatsClasse(const QString& classe, const fichier::Echéance& échéance) {
  const QString liste = garde::fichierElèves(classe);
  if (liste.isEmpty() || !fichier::existe(liste)) return retirerClasseSansElève(classe, échéance);
  BilanSuppression bilan;
  // The list stays held while its pupils' results go, so that a pupil that
  // another program adds meanwhile is in the list that the command reads.
  fichier::Tenu tenu(liste, échéance);
  switch (tenu.état()) {
    case fichier::Tenu::Etat::Tenu:
      break;
    case fichier::Tenu::Etat::Absent:
      return retirerClasseSansElève(classe, échéance);
    case fichier::Tenu::Etat::Illisible:
    case fichier::Tenu::Etat::NonEcrit:
      bilan.erreur = rienEffacé(tenu.état(), liste);
      return bilan;
  }
  for (const QString& élève : registres::nomsDe(tenu.lignes()))
    if (!supprimerRésultats(élève, bilan.erreur, échéance)) return bilan;
  if (!tenu.supprimer()) {
    bilan.erreur = échecSuppression(liste);
    return bilan;
  }
  bilan.classeRetirée = true;
  bilan.erreur = échec(registres::retirerClasseSansListe(classe, échéance), kClasses);
  return bilan;
}

}  // namespace rapports
