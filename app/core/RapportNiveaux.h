#pragma once
// Levels in the teacher's reports: the level test that picks a level's lines
// out of a results file, the value of the answer to the level prompt, the
// titles of the 67 levels and the column headings printed above results lines.
#include <QString>
#include <QStringList>
#include <optional>

namespace rapports {

// True when the results line belongs to the typed level: the level is 3 to 5
// characters long, stands in the line from its 4th character on and is
// followed there by a blank. "1.1" thus never picks a line of 1.10.
bool appartientAuNiveau(const QString& ligne, const QString& niveau);

// The lines of the level, in their order.
QStringList lignesDuNiveau(const QStringList& lignes, const QString& niveau);

// The value of an answer to the level prompt: the number written at its start
// (a point as the decimal separator, blanks ignored); 0 when the answer does
// not start with a number.
double valeurNiveau(const QString& réponse);

// The level prompt takes an answer whose value is from 1 to 13.
bool niveauAcceptable(const QString& réponse);

// The title printed after a level code (exact, case-sensitive look-up).
std::optional<QString> titreNiveau(const QString& code);

// The three column headings: the first on its own line, the second and third
// sharing the next one.
const QStringList& enTêteRésultats();

}  // namespace rapports
