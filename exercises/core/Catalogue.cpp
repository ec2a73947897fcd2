/*
 * Finds and loads exercises embedded as text resources, one per level. niveauxPrésents goes by
 * file names alone, so a level it lists can still be refused by entrée, which checks the content.
 */
#include "Catalogue.h"

#include <QDir>

#include "FichierTexte.h"

namespace catalogue {

QString ressource(const QString& niveau) { return QStringLiteral(":/catalogue/") + niveau + QStringLiteral(".txt"); }

std::optional<exercice::DonnéesExercice> entrée(const QString& niveau) {
  const auto lignes = fichier::lireLignes(ressource(niveau));
  // The size is tested before first(), which must not be called on an empty list.
  if (!lignes || lignes->size() != exercice::kNbLignes || lignes->first() != niveau) return std::nullopt;
  return exercice::depuisLignes(*lignes);
}

QStringList niveauxPrésents() {
  QStringList niveaux;
  const QStringList fichiers = QDir(QStringLiteral(":/catalogue")).entryList({QStringLiteral("*.txt")}, QDir::Files);
  // Drops ".txt": "1.10.txt" gives "1.10".
  for (const QString& f : fichiers) niveaux.append(f.chopped(4));
  return niveaux;
}

}  // namespace catalogue
