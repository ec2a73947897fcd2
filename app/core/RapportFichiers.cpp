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

// The message of a failed rewrite, empty when it went through.
QString échec(Réécriture r, const QString& nom) {
  if (r == Réécriture::EchecLecture) return échecLecture(nom);
  if (r == Réécriture::EchecEcriture) return échecRéécriture(nom);
  return QString();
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
bool supprimerRésultats(const QString& élève, QString& erreur) {
  const QString nom = garde::fichierRésultats(élève);
  if (nom.isEmpty() || !fichier::existe(nom)) return true;
  if (fichier::supprimer(nom)) return true;
  erreur = échecSuppression(nom);
  return false;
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
    if (const auto lignes = résultatsElève(élève)) rangées.append(lignesDuNiveau(*lignes, niveau));
    rangées.append(QString());
  }
  return rangées;
}

Réécriture réécrireSans(const QString& fichierListe, const QString& nom, const std::function<bool()>& avant) {
  if (fichierListe.isEmpty() || !fichier::existe(fichierListe)) return Réécriture::Absente;
  // Applied to the list as the file holds it now, under its lock: what
  // another program changed in it meanwhile stays.
  Réécriture r = Réécriture::Absente;
  const auto issue = fichier::changerLignes(fichierListe, [&](const std::optional<QStringList>& lignes) {
    if (!lignes) return fichier::Changement{};
    r = Réécriture::Abandonnée;
    if (avant && !avant()) return fichier::Changement{};
    const fichier::Changement sans = registres::sansLeNom(*lignes, nom);
    r = sans.action == fichier::Changement::Action::Supprimer ? Réécriture::Supprimée : Réécriture::Réécrite;
    return sans;
  });
  if (issue == fichier::Issue::Illisible) return Réécriture::EchecLecture;
  if (issue == fichier::Issue::NonEcrite) return Réécriture::EchecEcriture;
  return r;
}

BilanSuppression supprimerRésultatsElève(const QString& classe, const QString& élève) {
  BilanSuppression bilan;
  const QString liste = garde::fichierElèves(classe);
  // The results go while the list is locked, so that a program recording a
  // result for the pupil meanwhile (which checks the list under its lock)
  // either sees the pupil listed and is done before, or does not see it.
  bool résultatsVus = false;
  const Réécriture r = réécrireSans(liste, élève, [&] {
    résultatsVus = true;
    return supprimerRésultats(élève, bilan.erreur);
  });
  if (r == Réécriture::Abandonnée) return bilan;
  // Without a list that could be locked, the results go all the same, first.
  if (!résultatsVus && !supprimerRésultats(élève, bilan.erreur)) return bilan;
  bilan.erreur = échec(r, liste);
  if (r != Réécriture::Supprimée) return bilan;
  bilan.listeSupprimée = true;
  bilan.erreur = échec(registres::retirerClasseSansListe(classe), kClasses);
  return bilan;
}

BilanSuppression supprimerRésultatsClasse(const QString& classe) {
  BilanSuppression bilan;
  const QString liste = garde::fichierElèves(classe);
  if (liste.isEmpty() || !fichier::existe(liste)) {
    bilan.pasDeListe = true;
    return bilan;
  }
  // The list stays locked while its pupils' results go, so that a pupil that
  // another program adds meanwhile is in the list that the command reads.
  bool résultatsSupprimés = false;
  const auto issue = fichier::changerLignes(liste, [&](const std::optional<QStringList>& lignes) {
    if (!lignes) return fichier::Changement{};
    for (const QString& élève : registres::nomsDe(*lignes))
      if (!supprimerRésultats(élève, bilan.erreur)) return fichier::Changement{};
    résultatsSupprimés = true;
    return fichier::Changement{fichier::Changement::Action::Supprimer, {}};
  });
  if (issue == fichier::Issue::Illisible) bilan.erreur = échecLecture(liste);
  if (issue == fichier::Issue::NonEcrite) bilan.erreur = échecSuppression(liste);
  if (!résultatsSupprimés || issue != fichier::Issue::Faite) {
    bilan.pasDeListe = bilan.erreur.isEmpty() && !résultatsSupprimés;
    return bilan;
  }
  bilan.listeSupprimée = true;
  bilan.erreur = échec(registres::retirerClasseSansListe(classe), kClasses);
  return bilan;
}

}  // namespace rapports
