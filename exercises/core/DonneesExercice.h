#pragma once
// The exercise record and its hand-off file "FichExercice.txt": a tense page
// writes it just before it shows the exercise window, to which it hands the
// same lines in memory, once for every exercise.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace exercice {

inline constexpr int kNbPhrases = 15;
// Level, title, tense, then five lines for each of the 15 sentences.
inline constexpr int kNbLignes = 3 + 5 * kNbPhrases;

// One sentence: Gauche + the verb + Droite. Blanks at either end belong to the
// fields.
struct Phrase {
  QString Gauche;
  QString Verbe1;           // the verb as the model sentence shows it
  QString Réponse;          // the answer exactly as it must be typed
  QString InfinitifPhrase;  // what the help hands to the conjugation table
  QString Droite;
  bool operator==(const Phrase&) const = default;
};

struct DonnéesExercice {
  QString Niveau;                          // level code such as "1.10"
  QString TypeVerbe;                       // title of the exercise
  QString Temps;                           // tense, as the exercise window shows it
  std::array<Phrase, kNbPhrases> phrases;  // items 1 to 15 at indexes 0 to 14
  bool operator==(const DonnéesExercice&) const = default;
};

// The 78 lines of the file form.
QStringList versLignes(const DonnéesExercice& données);
// The record of a file form: the first 78 lines are read, anything after them
// is ignored, and fields missing from a shorter list stay empty.
DonnéesExercice depuisLignes(const QStringList& lignes);

// Writes "FichExercice.txt" whole; false when it could not be written (the old
// file is then left as it was).
bool écrireFichExercice(const DonnéesExercice& données);
// The record handed over with these lines (those written into
// "FichExercice.txt"), read as that file reads: a line too long for any field
// reads as an empty field in its place. Nothing when a line cannot be
// written in Windows-1252.
std::optional<DonnéesExercice> lireRemise(const QStringList& lignes);

}  // namespace exercice
