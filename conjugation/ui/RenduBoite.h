#pragma once
// Shows a tense box in a rich-text control: its text, the colour of every
// character and its font size (Times New Roman bold). When a text would not
// fit the control at that size, it is drawn smaller, so that no box is ever
// clipped or scrolled; the box keeps its own size.
#include <QColor>
#include <QTextEdit>

#include "Boite.h"

QColor couleurQt(Couleur c);

// A read-only rich-text box without scroll bars.
QTextEdit* créerBoîteTemps(QWidget* parent);

// Writes the box into the control.
void afficherBoîte(QTextEdit* contrôle, const Boîte& boîte);

// What the control shows, read back: text (CR LF between lines), colours and
// the font size asked for.
Boîte boîteAffichée(const QTextEdit* contrôle);

// The size the text is drawn at (the box's size, or less when it would not fit).
double tailleDessinée(const QTextEdit* contrôle);

// Whether the whole text lies inside the control's visible area.
bool toutVisible(const QTextEdit* contrôle);
