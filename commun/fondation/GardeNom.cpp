#include "GardeNom.h"

#include <QFile>
#include <QStringList>

#include "Cp1252.h"
#include "NomsFichiers.h"

namespace garde {

namespace {

using namespace nomsFichiers;

// The program's own files and lists, whatever the case of their letters.
bool fichierDuProgramme(const QString& fichier) {
  const QString f = fichier.toLower();
  for (const QString& nom : {kClasses, kDéfaut, kFichExercice, kInfinitif, kVerbesExclus, kRéglages})
    if (f == nom.toLower()) return true;
  return f.startsWith(kPréfixeVerbes.toLower()) || f.startsWith(kPréfixeElèves.toLower());
}

// Characters that a FAT file system or a Windows share cannot hold in a
// file name, with the two separators.
bool horsNomDeFichier(QChar c) { return QStringView(u"/\\:*?\"<>|").contains(c); }

// A file whose name starts with a device name of Windows, up to a dot (and
// blanks before it, which Windows drops), is that device there: "CON.txt",
// "nul.txt", "Com1 .txt", "LPT\u00B9.x.txt".
bool nomDePériphérique(const QString& fichier) {
  QString base = fichier.section(QLatin1Char('.'), 0, 0);
  while (base.endsWith(QLatin1Char(' '))) base.chop(1);
  base = base.toUpper();
  if (base == u"CON" || base == u"PRN" || base == u"AUX" || base == u"NUL") return true;
  if (base.size() != 4 || (!base.startsWith(u"COM") && !base.startsWith(u"LPT"))) return false;
  const QChar chiffre = base.at(3);
  return (chiffre >= u'0' && chiffre <= u'9') || chiffre == QChar(0x00B9) || chiffre == QChar(0x00B2) ||
         chiffre == QChar(0x00B3);
}

}  // namespace

QString fichierDe(const QString& nom, Sorte sorte) {
  return sorte == Sorte::Classe ? kPréfixeElèves + nom + kExtension : nom + kExtension;
}

bool nomAcceptable(const QString& nom, Sorte sorte) { return motifRefus(nom, sorte).refus == Refus::Aucun; }

Motif motifRefus(const QString& nom, Sorte sorte) {
  if (nom.isEmpty()) return {Refus::Vide, {}};
  for (QChar c : nom) {
    if (horsNomDeFichier(c)) return {Refus::HorsNomDeFichier, QString(c)};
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
  if (sorte == Sorte::Elève && nomDePériphérique(fichier)) return {Refus::Périphérique, {}};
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
