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
      QStringLiteral("classes.txt"), QStringLiteral("defaut.txt"),
      QStringLiteral("fichexercice.txt"), QStringLiteral("infinitif.txt"),
      QStringLiteral("verbes_non_conj.txt"), kFichierRéglages.toLower()};
  if (exacts.contains(f)) return true;
  return f.startsWith(QStringLiteral("conjug_vb_")) || f.startsWith(kPréfixeElèves.toLower());
}

}  // namespace

QString fichierDe(const QString& nom, Sorte sorte) {
  return sorte == Sorte::Classe ? kPréfixeElèves + nom + kExtension : nom + kExtension;
}

bool nomAcceptable(const QString& nom, Sorte sorte) { return motifRefus(nom, sorte).refus == Refus::Aucun; }

Motif motifRefus(const QString& nom, Sorte sorte) {
  if (nom.isEmpty()) return {Refus::Vide, {}};
  for (QChar c : nom) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\')) return {Refus::Séparateur, QString(c)};
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) return {Refus::Contrôle, {}};
  }
  for (qsizetype i = 0; i < nom.size();) {
    const bool paire = nom.at(i).isHighSurrogate() && i + 1 < nom.size() && nom.at(i + 1).isLowSurrogate();
    const QString caractère = nom.mid(i, paire ? 2 : 1);
    if (!cp1252::encodable(caractère)) return {Refus::HorsCp1252, caractère};
    i += caractère.size();
  }
  const QString fichier = fichierDe(nom, sorte);
  if (fichier.startsWith(QLatin1Char('.'))) return {Refus::Point, {}};
  if (QFile::encodeName(fichier).size() > kOctetsNomFichierMax) return {Refus::TropLong, {}};
  if (sorte == Sorte::Elève && fichierDuProgramme(fichier)) return {Refus::FichierDuProgramme, {}};
  return {};
}

QString fichierRésultats(const QString& élève) {
  return nomAcceptable(élève, Sorte::Elève) ? fichierDe(élève, Sorte::Elève) : QString();
}

QString fichierElèves(const QString& classe) {
  return nomAcceptable(classe, Sorte::Classe) ? fichierDe(classe, Sorte::Classe) : QString();
}

}  // namespace garde
