#include "AvisSuppression.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "FichierTexte.h"
#include "GardeNom.h"
#include "Registres.h"

namespace rapports {

namespace {

const QString kDébut = QStringLiteral("Voulez-vous réellement effacer les résultats de ");

bool listeExiste(const QString& classe) {
  const QString liste = garde::fichierElèves(classe);
  return !liste.isEmpty() && fichier::existe(liste);
}

}  // namespace

QString confirmationSuppressionElève(const QString& classe, const QString& élève) {
  QString texte = kDébut + élève;
  const bool existe = listeExiste(classe);
  // Nothing when the list exists but cannot be read: the command still
  // rewrites it. Read as the deletion reads it: the empty lines that end the
  // file are no names.
  auto élèves = existe ? fichier::lireLignes(garde::fichierElèves(classe)) : QStringList();
  if (élèves) *élèves = registres::nomsDe(*élèves);
  if (!élèves || élèves->contains(élève))
    texte += QStringLiteral(" et retirer ") + élève + QStringLiteral(" de la liste des élèves de la classe ") + classe;
  texte += QStringLiteral(" ?");
  // The rewrite deletes a list left without a name, and the class goes with it.
  const bool dernier = existe && élèves &&
                       std::all_of(élèves->cbegin(), élèves->cend(), [&élève](const QString& nom) { return nom == élève; });
  if (dernier && registres::lireClasses().contains(classe))
    texte += QStringLiteral("\nLa classe ") + classe +
             QStringLiteral(" n'aura plus d'élève : elle sera aussi retirée de la liste des classes.");
  return texte;
}

QString confirmationSuppressionClasse(const QString& classe) {
  // Without a pupil list the class has no pupil: only its line goes.
  if (!listeExiste(classe)) {
    if (!registres::lireClasses().contains(classe)) return kDébut + QStringLiteral("tous les élèves de cette classe ?");
    return QStringLiteral("La classe ") + classe +
           QStringLiteral(" n'a pas d'élève : voulez-vous réellement la retirer de la liste des classes ?");
  }
  QString texte = kDébut + QStringLiteral("tous les élèves de la classe ") + classe;
  if (registres::lireClasses().contains(classe))
    texte += QStringLiteral(", effacer la liste de ses élèves et retirer ") + classe +
             QStringLiteral(" de la liste des classes ?");
  else
    texte += QStringLiteral(" et la liste de ses élèves ?");
  return texte;
}

}  // namespace rapports
