/*
 * Judges a verb by looking for it as a whole line in text lists. A list that is missing or
 * unreadable gives no answer, and each caller sets its own default: estExclu takes it as not
 * excluded, estConnu as known. So a verb that can be encoded is refused only by a list that was
 * read.
 */
#include "RechercheVerbe.h"

#include <QStringList>

#include "Cp1252.h"
#include "FichierTexte.h"
#include "NomsFichiers.h"
#include "RemiseInfinitif.h"

namespace recherche {

namespace {

// True when the list file exists and one of its lines is the text; a list
// that cannot be read counts as missing.
std::optional<bool> dansLaListe(const QString& fichierListe, const QString& verbe) {
  if (fichierListe.isEmpty() || !fichier::existe(fichierListe)) return std::nullopt;
  const auto lignes = fichier::lireLignes(fichierListe);
  if (!lignes) return std::nullopt;
  return lignes->contains(verbe);
}

}  // namespace

QString fichierVerbesConnus(QChar initiale) {
  if (!initiale.isLetter()) return {};
  return nomsFichiers::listeVerbes(initiale);
}

bool estExclu(const QString& verbe) {
  if (dansLaListe(nomsFichiers::kVerbesExclus, verbe).value_or(false)) return true;
  const QString nu = remise::verbeNu(verbe);
  return nu != verbe && dansLaListe(nomsFichiers::kVerbesExclus, nu).value_or(false);
}

bool estConnu(const QString& verbe) {
  // Also keeps at(0) below off an empty text.
  if (verbe.isEmpty()) return true;
  if (dansLaListe(fichierVerbesConnus(verbe.at(0)), verbe).value_or(true)) return true;
  const QString nu = remise::verbeNu(verbe);
  if (nu == verbe) return false;
  // The plain verb has its own initial: "se laver" is first sought under s, then "laver" under l.
  return dansLaListe(fichierVerbesConnus(nu.at(0)), nu).value_or(true);
}

Verdict vérifier(const QString& verbe) {
  if (!cp1252::encodable(verbe)) return Verdict::Inconnu;
  if (estExclu(verbe)) return Verdict::Exclu;
  if (!estConnu(verbe)) return Verdict::Inconnu;
  return Verdict::Accepté;
}

}  // namespace recherche
