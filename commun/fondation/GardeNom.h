#pragma once
// The name guard: class and pupil names become file names ("ELEVES" + class +
// ".txt", pupil + ".txt"). Every place where a name turns into a path asks here
// first; a refused name is never turned into a path.
#include <QString>

namespace garde {

// Name of the settings file that keeps the teacher password's hash.
inline const QString kFichierRéglages = QStringLiteral("REGLAGES.txt");

// True when the name may become a file name: no "/", "\" or control
// character, not "." or ".." and not starting with ".", every character held by
// Windows-1252, and name + ".txt" is none of the program's own files (compared
// without regard to case). The empty name is refused.
bool nomAcceptable(const QString& nom);

// The results file of a pupil, or the empty text when the name is refused.
QString fichierRésultats(const QString& élève);

// The pupil list of a class, or the empty text when the name is refused.
QString fichierElèves(const QString& classe);

}  // namespace garde
