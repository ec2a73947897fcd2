/*
 * Works on the text of levels and results lines, without opening any file. Lines are picked and
 * titles looked up by the level's exact characters, because as numbers 1.1 and 1.10 would be the
 * same. Only the check of the prompt's answer turns the text into a number, and it tests a range,
 * not whether the level has a title. The titles and headings are built on first use and then
 * shared by all calls.
 */
#include "RapportNiveaux.h"

#include <QHash>

namespace rapports {

// Compares at fixed positions instead of searching, so a level's digits that turn up elsewhere in
// the line, in a score or a date for instance, do not count. The match is exact: a typed level
// with a blank in it is not tidied up first.
bool appartientAuNiveau(const QString& ligne, const QString& niveau) {
  const qsizetype n = niveau.size();
  // The shortest codes, such as "1.1", have 3 characters and "10.1" has 4. An empty level or a
  // bare "1" picks nothing.
  if (n < 3 || n > 5) return false;
  // Three characters before the level, the level itself and the blank after it must all be there,
  // or the at() below would read past the end. For "1.10" that makes 3 + 4 + 1 = 8 characters.
  if (ligne.size() < 3 + n + 1) return false;
  // For "1.10" the level is compared with indexes 3 to 6 and the blank is expected at index 7.
  // QStringView makes the comparison without copying that piece of the line.
  return QStringView(ligne).mid(3, n) == niveau && ligne.at(3 + n) == QLatin1Char(' ');
}

QStringList lignesDuNiveau(const QStringList& lignes, const QString& niveau) {
  QStringList choisies;
  for (const QString& ligne : lignes)
    if (appartientAuNiveau(ligne, niveau)) choisies.append(ligne);
  return choisies;
}

// Collects the characters of the leading number, then converts them in one go. Reading stops at
// the first character that cannot continue the number: "2,5" gives 2, "1.2.3" gives 1.2 and "3-4"
// gives 3.
double valeurNiveau(const QString& réponse) {
  QString chiffres;
  bool point = false;
  bool signe = false;
  for (QChar c : réponse) {
    // Blanks are dropped wherever they stand, even between digits, so "1 2" reads as 12.
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) continue;
    // isDigit also accepts the digits of other scripts; the second test keeps to ASCII 0 to 9, and
    // any other digit ends the number.
    if (c.isDigit() && c.unicode() < 0x80) {
      chiffres.append(c);
    } else if (c == QLatin1Char('.') && !point) {
      // A second point then falls through to the break below.
      point = true;
      chiffres.append(c);
    } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && chiffres.isEmpty() && !signe) {
      // A sign counts only before the first digit or point.
      signe = true;
      chiffres.append(c);
    } else {
      break;
    }
  }
  // The conversion fails when no digit was collected, as for an empty answer, "abc" or a lone "-".
  // The result is then 0, which niveauAcceptable refuses.
  bool ok = false;
  const double valeur = chiffres.toDouble(&ok);
  return ok ? valeur : 0.0;
}

// Both ends are included: "1" and "13" pass, "0.9" and "13.1" do not. Passing does not mean that
// the level exists: "12.5" is accepted here, yet titreNiveau has no title for it.
bool niveauAcceptable(const QString& réponse) {
  const double v = valeurNiveau(réponse);
  return v >= 1.0 && v <= 13.0;
}

// The code is compared as text, so "1.1" and "1.10" keep their own titles and "01.1" or "1.1 "
// finds nothing. The caller has to deal with the empty result.
std::optional<QString> titreNiveau(const QString& code) {
  // Built once, at the first call, and only read afterwards. The order of the entries carries no
  // meaning, since a hash does not keep it.
  static const QHash<QString, QString> titres = {
      {QStringLiteral("1.1"), QStringLiteral("Ecrire les verbes du premier groupe au présent de l'indicatif")},
      {QStringLiteral("1.2"), QStringLiteral("Ecrire les verbes avoir et être au présent de l'indicafif")},
      {QStringLiteral("1.3"), QStringLiteral("Ecrire les verbes du deuxième groupe au présent de l'indicatif")},
      {QStringLiteral("1.4"), QStringLiteral("Ecrire les verbes en cer et ger au présent de l'indicatif")},
      {QStringLiteral("1.5"), QStringLiteral("Ecrire les verbes en eler, ener, eter, ever au présent de l'indicatif")},
      {QStringLiteral("1.6"), QStringLiteral("Ecrire les verbes en ier, uer et yer au présent de l'indicatif")},
      {QStringLiteral("1.7"), QStringLiteral("Ecrire les verbes aller, faire et dire au présent de l'indicatif")},
      {QStringLiteral("1.8"), QStringLiteral("Ecrire les verbes du 3e groupe en ir au présent de l'indicatif")},
      {QStringLiteral("1.9"), QStringLiteral("Ecrire les verbes du 3e groupe en dre au présent de l'indicatif")},
      {QStringLiteral("1.10"), QStringLiteral("Ecrire les verbes du 3e groupe en tre au présent de l'indicatif")},
      {QStringLiteral("1.11"), QStringLiteral("Ecrire les verbes du 3e groupe en oir au présent de l'indicatif")},
      {QStringLiteral("1.12"), QStringLiteral("Ecrire les verbes du 3e groupe en ire et ivre au présent de l'indicatif")},
      {QStringLiteral("2.1"), QStringLiteral("Ecrire les verbes du premier groupe au futur simple")},
      {QStringLiteral("2.2"), QStringLiteral("Ecrire les verbes avoir et être au futur simple")},
      {QStringLiteral("2.3"), QStringLiteral("Ecrire les verbes du deuxième groupe au futur simple")},
      {QStringLiteral("2.4"), QStringLiteral("Ecrire les verbes en eler, ener, eter et ever au futur simple")},
      {QStringLiteral("2.5"), QStringLiteral("Ecrire les verbes en ier, uer et yer au futur simple")},
      {QStringLiteral("2.6"), QStringLiteral("Ecrire les verbes aller et faire au futur simple")},
      {QStringLiteral("2.7"), QStringLiteral("Ecrire les verbes du 3e groupe en ir et ire au futur simple")},
      {QStringLiteral("2.8"), QStringLiteral("Ecrire les verbes du 3e groupe en oir et oire au futur simple")},
      {QStringLiteral("2.9"), QStringLiteral("Ecrire les verbes du 3e groupe en dre au futur simple")},
      {QStringLiteral("2.10"), QStringLiteral("Ecrire les verbes du 3e groupe en tre au futur simple")},
      {QStringLiteral("3.1"), QStringLiteral("Ecrire les verbes du premier groupe à l'imparfait")},
      {QStringLiteral("3.2"), QStringLiteral("Ecrire les verbes avoir et être à l'imparfait")},
      {QStringLiteral("3.3"), QStringLiteral("Ecrire les verbes du deuxième groupe à l'imparfait")},
      {QStringLiteral("3.4"), QStringLiteral("Ecrire les verbes en cer et ger à l'imparfait")},
      {QStringLiteral("3.5"), QStringLiteral("Ecrire les verbes en ier, uer et yer à l'imparfait")},
      {QStringLiteral("3.6"), QStringLiteral("Ecrire les verbes aller et faire à l'imparfait")},
      {QStringLiteral("3.7"), QStringLiteral("Ecrire les verbes du 3e groupe en ir et ire à l'imparfait")},
      {QStringLiteral("3.8"), QStringLiteral("Ecrire les verbes du 3e groupe en oir et oire à l'imparfait")},
      {QStringLiteral("3.9"), QStringLiteral("Ecrire les verbes du 3e groupe en dre à l'imparfait")},
      {QStringLiteral("3.10"), QStringLiteral("Ecrire les verbes du 3e groupe en tre à l'imparfait")},
      {QStringLiteral("4.1"), QStringLiteral("Ecrire les verbes du premier groupe au passé simple")},
      {QStringLiteral("4.2"), QStringLiteral("Ecrire les verbes avoir et être au passé simple")},
      {QStringLiteral("4.3"), QStringLiteral("Ecrire les verbes en ir(2e et 3e groupes) au passé simple")},
      {QStringLiteral("4.4"), QStringLiteral("Ecrire les verbes en cer et ger au passé simple")},
      {QStringLiteral("4.5"), QStringLiteral("Ecrire les verbes en aire, ire, oir, oire et ure au passé simple")},
      {QStringLiteral("4.6"), QStringLiteral("Ecrire les verbes en dre et tre au passé simple")},
      {QStringLiteral("5.1"), QStringLiteral("Ecrire les verbes du 1er groupe au passé composé (auxiliaire avoir")},
      {QStringLiteral("5.2"), QStringLiteral("Ecrire les verbes avoir et être au passé composé")},
      {QStringLiteral("5.3"), QStringLiteral("Ecrire les verbes du deuxième groupe au passé composé")},
      {QStringLiteral("5.4"), QStringLiteral("Ecrire les verbes du 3e groupe en dre et tre au passé composé")},
      {QStringLiteral("5.5"), QStringLiteral("Ecrire les verbes du 3e groupe en ir, ire, oir et oire au passé composé")},
      {QStringLiteral("5.6"), QStringLiteral("Ecrire les verbes en er au passé composé (auxiliaire être)")},
      {QStringLiteral("5.7"), QStringLiteral("Ecrire les verbes en ir au passé composé (auxiliaire être)")},
      {QStringLiteral("6.1"), QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire avoir au futur antérieur")},
      {QStringLiteral("6.2"), QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire être au futur antérieur")},
      {QStringLiteral("6.3"), QStringLiteral("Choisir entre le passé composé et le futur antérieur")},
      {QStringLiteral("7.1"), QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire avoir au plus-que-parfait")},
      {QStringLiteral("7.2"), QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire être au plus-que-parfait")},
      {QStringLiteral("7.3"), QStringLiteral("Choisir entre le passé composé et le plus-que-parfait")},
      {QStringLiteral("8.1"), QStringLiteral("Ecrire les verbes au passé antérieur")},
      {QStringLiteral("9.1"), QStringLiteral("Ecrire les verbes du 1er et du 2e groupe au présent du conditionnel")},
      {QStringLiteral("9.2"), QStringLiteral("Ecrire les verbes avoir, être, aller et faire au présent du conditionnel")},
      {QStringLiteral("9.3"), QStringLiteral("Ecrire les verbes en eler, ener, eter, ever, ier, uer, ouer, et yer au présent du conditionnel.")},
      {QStringLiteral("9.4"), QStringLiteral("Ecrire les verbes du troisième groupe au présent du conditionnel.")},
      {QStringLiteral("9.5"), QStringLiteral("Choisir entre le futur simple et le présent du conditionnel.")},
      {QStringLiteral("10.1"), QStringLiteral("Ecrire les verbes du premier groupe au présent du subjonctif.")},
      {QStringLiteral("10.2"), QStringLiteral("Ecrire les verbes avoir, être, aller, faire et dire au présent du subjonctif.")},
      {QStringLiteral("10.3"), QStringLiteral("Ecrire les verbes du 2e groupe au présent du subjonctif.")},
      {QStringLiteral("10.4"), QStringLiteral("Ecrire les verbes du 3e groupe en dre et tre au présent du subjonctif.")},
      {QStringLiteral("10.5"), QStringLiteral("Ecrire les verbes du 3e groupe en ir, ire, oir, oire au présent du subjonctif.")},
      {QStringLiteral("11.1"), QStringLiteral("Ecrire les verbes du premier groupe au présent de l'impératif.")},
      {QStringLiteral("11.2"), QStringLiteral("Ecrire les verbes avoir, être, aller, faire et dire au présent de l'impératif.")},
      {QStringLiteral("11.3"), QStringLiteral("Ecrire les verbes du 2e groupe au présent de l'impératif.")},
      {QStringLiteral("11.4"), QStringLiteral("Ecrire les verbes en cer, ger, ier, ouer et yer au présent de l'impératif.")},
      {QStringLiteral("11.5"), QStringLiteral("Ecrire les verbes du troisième groupe au présent de l'impératif.")},
  };
  auto it = titres.constFind(code);
  if (it == titres.constEnd()) return std::nullopt;
  return *it;
}

// The reference stays valid until the program ends, because the list is static.
const QStringList& enTêteRésultats() {
  // The runs of blanks set the columns, counted in characters. "Niveau" starts at index 7, "Nombre
  // de" at 42 and "Nombre" at 77. On the next row "réponses" starts at 31 and "d'aides" at 74,
  // which puts each text roughly under its upper half. The second heading is 81 characters long,
  // so with the third appended directly "Score" lands at 81 + 34 = 115. Changing one text or run
  // shifts everything to its right.
  static const QStringList enTête = {
      QString(7, QLatin1Char(' ')) + QStringLiteral("Niveau") + QString(29, QLatin1Char(' ')) +
          QStringLiteral("Nombre de") + QString(26, QLatin1Char(' ')) + QStringLiteral("Nombre"),
      QString(31, QLatin1Char(' ')) + QStringLiteral("réponses justes au premier essai") +
          QString(11, QLatin1Char(' ')) + QStringLiteral("d'aides"),
      QString(34, QLatin1Char(' ')) + QStringLiteral("Score") + QString(47, QLatin1Char(' ')) +
          QStringLiteral("Date"),
  };
  return enTête;
}

}  // namespace rapports
