#pragma once
// The confirmations of the two delete commands. Each says all that the
// command will do, as the lists stand when it asks: the results deleted, the
// pupil taken off the class's list, and the class that goes with its list.
#include <QString>

namespace rapports {

// "Voulez-vous réellement effacer les résultats de " + the pupil, then what
// else goes: the pupil's place on the class's list, and the class itself
// when the pupil is the last name of that list.
QString confirmationSuppressionElève(const QString& classe, const QString& élève);

// The class command: every pupil's results, the pupil list and the class's
// line in the class list; for a class without a pupil list, its line.
QString confirmationSuppressionClasse(const QString& classe);

}  // namespace rapports
