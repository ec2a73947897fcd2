#pragma once
// The catalogue of the 67 exercises, one data file per exercise in the file
// form of "FichExercice.txt", embedded in the program as resources
// ":/catalogue/<level>.txt".
#include <QString>
#include <QStringList>
#include <optional>

#include "DonneesExercice.h"

namespace catalogue {

// The resource name of an exercise.
QString ressource(const QString& niveau);
// The exercise of that level: nothing when its file is not embedded or is not
// exactly 78 lines whose first is the level code.
std::optional<exercice::DonnéesExercice> entrée(const QString& niveau);
// The level codes whose file is embedded, in resource order.
QStringList niveauxPrésents();

}  // namespace catalogue
