#pragma once
// The default pupil, "DEFAUT.txt": the class on line 1 and the pupil on line 2,
// both exactly as shown in the main window. Present means a default is set.
#include <QString>
#include <optional>

#include "FichierTexte.h"

namespace défaut {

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
bool enlever(const fichier::Echéance& échéance = fichier::Echéance());

inline const QString kEchecEnlever = QStringLiteral("L'élève par défaut n'a pas pu être enlevé !");

// True when the default's class is on the class list and its pupil, when it
// has one, on that class's pupil list: a start restores no other.
bool listé(const ElèveDéfaut& défaut);

// After a deletion: removes the default when it names that pupil of that
// class, or any pupil of that class. False only when it had to go and could
// not be removed.
// They wait for another program's lock no later than the deadline of the
// deletion.
bool enleverSiElève(const QString& classe, const QString& élève,
                    const fichier::Echéance& échéance = fichier::Echéance());
bool enleverSiClasse(const QString& classe, const fichier::Echéance& échéance = fichier::Echéance());

}  // namespace défaut
