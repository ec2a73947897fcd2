#pragma once
// The results line that every finished run appends, with an empty line, to
// the pupil's results file (the pupil's name + ".txt").
#include <QDate>
#include <QString>

namespace résultat {

// 77 characters for a level code of 3 or 4: three blanks, the level code,
// blanks up to column 18, the answers right at the first try in columns 19-20,
// the helps in 34-35, the score right-aligned in 50-52, the date DD/MM/YYYY in
// 67-76.
QString ligneRésultat(const QString& niveau, int répJ, int nbAides, int score, const QDate& date);

// What became of a results line.
enum class Enregistrement { Fait,
                            NonInscrit,  // the pupil is on the class's list no more
                            Echec };
// Appends the line and an empty line to the pupil's results file, but only
// while the pupil is on the list of the class (read under the list's lock,
// so that a deletion of the pupil by another program sharing the folder comes
// wholly before or after): a deleted pupil's results file is never made
// anew. A list that exists but cannot be read does not stop the line. Echec
// when the name cannot be a results file or the file could not be written.
Enregistrement enregistrer(const QString& classe, const QString& élève, const QString& ligne);

}  // namespace résultat
