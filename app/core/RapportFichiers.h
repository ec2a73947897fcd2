#pragma once
// The files behind the teacher's reports: reading a pupil's results and a
// class's pupil list, and the two deletions with the order of their file
// operations. A name that the name guard refuses is never turned into a path.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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

// Rewriting a list without one name (every equal line goes); a list left
// without any line is deleted instead. `avant`, when given, runs first while
// the list is locked; when it returns false the list is left as it is
// (Abandonnée).
enum class Réécriture { Réécrite,
                        Supprimée,
                        Absente,
                        Abandonnée,
                        EchecLecture,
                        EchecEcriture };
Réécriture réécrireSans(const QString& fichierListe, const QString& nom, const std::function<bool()>& avant = {});

struct BilanSuppression {
  // The pupil list was deleted (the class lost its last pupil, or the whole
  // class went): the class is no longer current.
  bool listeSupprimée = false;
  // The class command found no pupil list and stopped.
  bool pasDeListe = false;
  // Not empty when a file operation failed: the command stopped there.
  QString erreur;
};

// Deletes the pupil's results file, takes the pupil off the class's list, and
// the class off "CLASSES.txt" when its list became empty (and no other
// program has made it anew meanwhile), in that order.
BilanSuppression supprimerRésultatsElève(const QString& classe, const QString& élève);

// Deletes every results file of the class's pupils in list order, then the
// pupil list, then the class's line in "CLASSES.txt" (unless another program
// has made the list anew meanwhile).
BilanSuppression supprimerRésultatsClasse(const QString& classe);

}  // namespace rapports
