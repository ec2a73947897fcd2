#include "DonneesExercice.h"

#include "FichierTexte.h"
#include "NomsFichiers.h"

namespace exercice {

QStringList versLignes(const DonnéesExercice& d) {
  QStringList lignes{d.Niveau, d.TypeVerbe, d.Temps};
  for (const Phrase& p : d.phrases) lignes << p.Gauche << p.Verbe1 << p.Réponse << p.InfinitifPhrase << p.Droite;
  return lignes;
}

DonnéesExercice depuisLignes(const QStringList& lignes) {
  auto ligne = [&](int i) { return i < lignes.size() ? lignes.at(i) : QString(); };
  DonnéesExercice d;
  d.Niveau = ligne(0);
  d.TypeVerbe = ligne(1);
  d.Temps = ligne(2);
  for (int k = 0; k < kNbPhrases; ++k) {
    const int début = 3 + 5 * k;
    Phrase& p = d.phrases[k];
    p.Gauche = ligne(début);
    p.Verbe1 = ligne(début + 1);
    p.Réponse = ligne(début + 2);
    p.InfinitifPhrase = ligne(début + 3);
    p.Droite = ligne(début + 4);
  }
  return d;
}

bool écrireFichExercice(const DonnéesExercice& données) {
  return fichier::remplacerLignes(nomsFichiers::kFichExercice, versLignes(données));
}

std::optional<DonnéesExercice> lireRemise(const QStringList& lignes) {
  // Read by line position: a line too long for the file is an empty field
  // in its place, so that no later field moves.
  const auto relues = fichier::relire(lignes, fichier::LigneLongue::Vide);
  if (!relues) return std::nullopt;
  return depuisLignes(*relues);
}

}  // namespace exercice
