/*
 * Builds a file name from a class or pupil name and judges the joined result, because its length,
 * leading dot and clashes depend on prefix and extension. fichierDe itself checks nothing. The
 * last two functions call nomAcceptable before it, so their empty text means refusal.
 */
#include "GardeNom.h"

#include <QFile>
#include <QStringList>

#include "Cp1252.h"

namespace garde {

namespace {

const QString kPréfixeElèves = QStringLiteral("ELEVES");
const QString kExtension = QStringLiteral(".txt");

bool fichierDuProgramme(const QString& fichier) {
  const QString f = fichier.toLower();
  static const QStringList exacts = {
      QStringLiteral("classes.txt"),     QStringLiteral("defaut.txt"),
      QStringLiteral("fichexercice.txt"), QStringLiteral("infinitif.txt"),
      QStringLiteral("verbes_non_conj.txt"), kFichierRéglages.toLower()};
  if (exacts.contains(f)) return true;
  // Prefixes cover whole families: pupil "Eleves6A" becomes "eleves6a.txt" here and is refused as
  // a pupil list.
  return f.startsWith(QStringLiteral("conjug_vb_")) || f.startsWith(kPréfixeElèves.toLower());
}

}  // namespace

QString fichierDe(const QString& nom, Sorte sorte) {
  return sorte == Sorte::Classe ? kPréfixeElèves + nom + kExtension : nom + kExtension;
}

bool nomAcceptable(const QString& nom, Sorte sorte) {
  if (nom.isEmpty()) return false;
  for (QChar c : nom) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\')) return false;
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) return false;
  }
  if (!cp1252::encodable(nom)) return false;
  const QString fichier = fichierDe(nom, sorte);
  if (fichier.startsWith(QLatin1Char('.'))) return false;
  // Counted in encoded bytes: "ELEVES" and ".txt" take 10, leaving 245 for a class name.
  if (QFile::encodeName(fichier).size() > kOctetsNomFichierMax) return false;
  // A class file starts with "ELEVES", so this test would refuse every class.
  return sorte == Sorte::Classe || !fichierDuProgramme(fichier);
}

QString fichierRésultats(const QString& élève) {
  return nomAcceptable(élève, Sorte::Elève) ? fichierDe(élève, Sorte::Elève) : QString();
}

QString fichierElèves(const QString& classe) {
  return nomAcceptable(classe, Sorte::Classe) ? fichierDe(classe, Sorte::Classe) : QString();
}

}  // namespace garde
