#pragma once
// The default pupil, "DEFAUT.txt": the class on line 1 and the pupil on line 2,
// both exactly as shown in the main window. Present means a default is set.
#include <QString>
#include <optional>

namespace défaut {

inline const QString kFichierDéfaut = QStringLiteral("DEFAUT.txt");

struct ElèveDéfaut {
  QString classe;
  QString élève;
  bool operator==(const ElèveDéfaut&) const = default;
};

// Writes the two lines whole (the pupil may be empty).
bool écrire(const ElèveDéfaut& défaut);
// The saved default, or nothing when no default is set or the file is
// damaged (a line longer than any name). A missing line reads as the empty
// text. A default whose class, or whose non-empty pupil, may not
// become a file name is not restored, since it would become one.
std::optional<ElèveDéfaut> lire();
// Removes the default (nothing to do when none is set).
bool enlever();

}  // namespace défaut
