#pragma once
// The files behind the teacher's reports: reading a pupil's results and a
// class's pupil list, and the two deletions with the order of their file
// operations. A name that the name guard refuses is never turned into a path.
#include <QString>
#include <QStringList>
#include <optional>

#include "FichierTexte.h"

namespace rapports {

// The lines of the pupil's results file; nothing when the name is refused,
// the file is missing or it cannot be read.
std::optional<QStringList> résultatsElève(const QString& élève);

// The pupils of the class, in the list's order; nothing when the class name
// is refused, the list is missing or it cannot be read.
std::optional<QStringList> elèvesDeClasse(const QString& classe);

// The rows of the all-pupils viewer for a level: for each pupil of the class,
// the pupil's name, the pupil's lines of that level and an empty row.
QStringList rangéesNiveau(const QString& classe, const QString& niveau);

struct BilanSuppression {
  // The class went: its pupil list was deleted (the class lost its last
  // pupil, or the whole class went), or, having no list, it left the class
  // list. It is no longer current.
  bool classeRetirée = false;
  // Not empty when a file operation failed: the command stopped there.
  QString erreur;
};

// Deletes the pupil's results file, takes the pupil off the class's list, and
// the class off "CLASSES.txt" when its list became empty (and no other
// program has made it anew meanwhile), in that order. The results go while
// the list is locked: a list that exists but cannot be locked or read stops
// the command before anything is deleted. The whole command waits for other
// programs' locks no longer than the deadline.
BilanSuppression supprimerRésultatsElève(const QString& classe, const QString& élève,
                                         const fichier::Echéance& échéance = fichier::Echéance());

// Deletes every results file of the class's pupils in list order, then the
// pupil list, then the class's line in "CLASSES.txt" (unless another program
// has made the list anew meanwhile); a class without a pupil list leaves the
// class list. A list that cannot be locked or read stops the command before
// anything is deleted.
BilanSuppression supprimerRésultatsClasse(const QString& classe,
                                          const fichier::Echéance& échéance = fichier::Echéance());

}  // namespace rapports
