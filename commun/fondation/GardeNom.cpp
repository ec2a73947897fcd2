#include "GardeNom.h"

#include <QStringList>

#include "Cp1252.h"

namespace garde {

namespace {

bool fichierDuProgramme(const QString& fichier) {
  const QString f = fichier.toLower();
  static const QStringList exacts = {
      QStringLiteral("classes.txt"),     QStringLiteral("defaut.txt"),
      QStringLiteral("fichexercice.txt"), QStringLiteral("infinitif.txt"),
      QStringLiteral("verbes_non_conj.txt"), kFichierRéglages.toLower()};
  if (exacts.contains(f)) return true;
  return f.startsWith(QStringLiteral("conjug_vb_")) || f.startsWith(QStringLiteral("eleves"));
}

}  // namespace

bool nomAcceptable(const QString& nom) {
  if (nom.isEmpty() || nom.startsWith(QLatin1Char('.'))) return false;
  for (QChar c : nom) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\')) return false;
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) return false;
  }
  if (!cp1252::encodable(nom)) return false;
  return !fichierDuProgramme(nom + QStringLiteral(".txt"));
}

QString fichierRésultats(const QString& élève) {
  return nomAcceptable(élève) ? élève + QStringLiteral(".txt") : QString();
}

QString fichierElèves(const QString& classe) {
  return nomAcceptable(classe) ? QStringLiteral("ELEVES") + classe + QStringLiteral(".txt") : QString();
}

}  // namespace garde
