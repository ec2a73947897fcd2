/*
 * Hands an infinitive to the conjugation table through its one-line file, and strips the pronoun
 * from pronominal verbs.
 */
#include "RemiseInfinitif.h"

#include "FichierTexte.h"
#include "NomsFichiers.h"

namespace remise {

QString verbeNu(const QString& verbe) {
  // "s'en " comes before "s'", or "s'en aller" would give "en aller".
  for (const QString& préfixe : {QStringLiteral("se "), QStringLiteral("s'en "), QStringLiteral("s'")}) {
    if (verbe.startsWith(préfixe) && verbe.size() > préfixe.size()) return verbe.mid(préfixe.size());
  }
  return verbe;
}

bool écrireInfinitif(const QString& infinitif) { return fichier::remplacerLignes(nomsFichiers::kInfinitif, {infinitif}); }

}  // namespace remise
