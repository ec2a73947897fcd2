#pragma once
// Opens the conjugation table on an infinitive: writes it as the only line of
// "Infinitif.txt", then shows frmConjug, handing it the same line.
#include <QString>

class Programme;
class QWidget;

namespace renvoi {

// False (after an error box) when the table would be blank for that verb or
// the file could not be written; the table is then not shown.
bool montrerConjugaison(Programme& programme, const QString& infinitif);

// Unloads a window once its current handler has returned (a window never
// destroys itself inside its own click).
void déchargerPlusTard(Programme& programme, QWidget* fenêtre, const QString& nom);

}  // namespace renvoi
