/*
 * Keeps one class and pupil pair in a small file and vets it on the way back in. lire judges only
 * the form of the names; listé compares them with the registers. Both conditional removals read
 * the file again before they delete it.
 */
#include "EleveDefaut.h"

#include "FichierTexte.h"
#include "GardeNom.h"
#include "NomsFichiers.h"
#include "Registres.h"

namespace défaut {

bool écrire(const ElèveDéfaut& d) { return fichier::écrireLignes(nomsFichiers::kDéfaut, {d.classe, d.élève}); }

std::optional<ElèveDéfaut> lire() {
  if (!fichier::existe(nomsFichiers::kDéfaut)) return std::nullopt;
  // Read by line position: a line too long for the file makes it damaged.
  const auto lignes = fichier::lireLignes(nomsFichiers::kDéfaut, fichier::LigneLongue::Refusée);
  if (!lignes) return std::nullopt;
  ElèveDéfaut d{lignes->value(0), lignes->value(1)};
  if (!garde::nomAcceptable(d.classe, garde::Sorte::Classe)) return std::nullopt;
  if (!d.élève.isEmpty() && !garde::nomAcceptable(d.élève, garde::Sorte::Elève)) return std::nullopt;
  return d;
}

bool enlever(const fichier::Echéance& échéance) { return fichier::supprimer(nomsFichiers::kDéfaut, échéance); }

bool listé(const ElèveDéfaut& d) {
  if (!registres::lireClasses().contains(d.classe)) return false;
  return d.élève.isEmpty() || registres::lireElèves(d.classe).contains(d.élève);
}

bool enleverSiElève(const QString& classe, const QString& élève, const fichier::Echéance& échéance) {
  const auto d = lire();
  // The tests run in this order so that *d is read only when there is a value, and enlever is
  // called only on an exact match of both names.
  return !d || *d != ElèveDéfaut{classe, élève} || enlever(échéance);
}

bool enleverSiClasse(const QString& classe, const fichier::Echéance& échéance) {
  const auto d = lire();
  // A default with an empty pupil matches too.
  return !d || d->classe != classe || enlever(échéance);
}

}  // namespace défaut
