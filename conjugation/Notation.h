#pragma once
// The notation of the conjugation tables: a box as text, one line per line
// of the box, with [x] red, {x} blue and ⟨x⟩ magenta around each run of one
// colour, black unmarked; and the conjugation of one hand-off line as a
// freshly opened conjugation-table window does it.
#include <QString>
#include <array>

#include "Boite.h"
#include "Classifieur.h"
#include "Etat.h"

using Tableau = std::array<Boîte, 11>;

// "RTBn SIZE" then the box's lines, split at CR LF, each ended by "\n": a
// text that ends with CR LF shows an empty last line, so whether a box ends
// with a line break can be read; an empty box shows no line.
QString notationBoîte(const Boîte& boîte, int numéro);
// The 11 boxes, RTB1 to RTB11.
QString notationTableau(const Tableau& boîtes);
// The same notations appended to `sortie`, which keeps its capacity from one
// call to the next.
void ajouterNotationBoîte(QString& sortie, const Boîte& boîte, int numéro);
void ajouterNotationTableau(QString& sortie, const Tableau& boîtes);

// What a window opened on a hand-off file whose first line is `ligne` shows:
// fresh boxes, the header caption set to the line, then the classifier.
// `état` carries the conjugation state from one conjugation to the next, as
// the window's fields do for the whole run of the program; its boxes are the
// ones the window shows.
EnTêteConjug ouvrir(const QString& ligne, ÉtatConjugaison& état);
// The same, with a copy of the boxes.
struct Ouverture {
  EnTêteConjug enTête;
  Tableau boîtes;
};
Ouverture ouvrirSur(const QString& ligne, ÉtatConjugaison& état);
Tableau conjuguerLigne(const QString& ligne);
