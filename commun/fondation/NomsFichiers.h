#pragma once
// The names of the program's own files in the data folder. A class's pupil
// list and a pupil's results file are named after the class and the pupil
// (through the name guard, GardeNom.h, which also keeps a pupil's name from
// becoming one of these files).
#include <QString>

namespace nomsFichiers {

inline const QString kExtension = QStringLiteral(".txt");
// The class list, one class a line.
inline const QString kClasses = QStringLiteral("CLASSES.txt");
// A class's pupil list: kPréfixeElèves + class + kExtension.
inline const QString kPréfixeElèves = QStringLiteral("ELEVES");
// The default pupil: its class, then its name.
inline const QString kDéfaut = QStringLiteral("DEFAUT.txt");
// The teacher's settings: the password's hash.
inline const QString kRéglages = QStringLiteral("REGLAGES.txt");
// The exercise a tense page hands to the exercise window.
inline const QString kFichExercice = QStringLiteral("FichExercice.txt");
// The infinitive handed to the conjugation table.
inline const QString kInfinitif = QStringLiteral("Infinitif.txt");
// The verbs that exist but that the conjugation table leaves unconjugated.
inline const QString kVerbesExclus = QStringLiteral("verbes_non_conj.txt");
// The known infinitives of an initial: kPréfixeVerbes + initial + kExtension.
inline const QString kPréfixeVerbes = QStringLiteral("conjug_vb_");
inline QString listeVerbes(QChar initiale) { return kPréfixeVerbes + initiale + kExtension; }
// Every list of known infinitives, as a file name filter.
inline QString filtreListesVerbes() { return kPréfixeVerbes + QLatin1Char('*') + kExtension; }

}  // namespace nomsFichiers
