#pragma once
// One run of an exercise: ten questions drawn without repeat from the 15
// sentences, up to three tries each, the help, the counters and the score.
// The exercise window shows what this decides.
#include <QString>
#include <array>

#include "DonneesExercice.h"

namespace exercice {

inline constexpr int kNbQuestions = 10;
// A run scoring more than this ends on the congratulation screen, any other
// on the end screen.
inline constexpr int kSeuilBravo = 89;
inline const QString kTempsImpératif = QStringLiteral("Impératif présent");

enum class Issue {
  PremierEssai,   // right at the first try without help: 10 points
  AprèsErreurs,   // right after one or two wrong answers, no help: 8 points
  AprèsAide,      // right after using the help: 6 points
  Faux,           // wrong, the same question stays
  FauxTroisFois,  // wrong a third time: no points, next question
};

class Séance {
 public:
  // The pool of a new run: the 15 sentences of the exercise.
  void remplir(const DonnéesExercice& données) { pool_ = données.phrases; }
  // Question 1, every counter at 0, the full pool to draw from.
  void commencer();

  // Draws the sentence of the current question among the items still in the
  // pool, r being uniform in [0, 1), and takes it out of the pool.
  const Phrase& tirer(double r);

  // Checks the typed text against the expected answer and its other correct
  // spellings (see Graphies.h), the text lower-cased first unless the tense
  // is the imperative; any of them counts as the answer itself. A right
  // answer or a third wrong one settles the question and moves to the next
  // (question 11 once the run is over).
  Issue valider(const QString& tapé, const QString& temps);
  void aide() { aideUtilisée_ = true; }
  // Fresh tries for the next question.
  void passer();

  int numQuestion() const { return numQuestion_; }
  bool finie() const { return numQuestion_ > kNbQuestions; }
  int nbRestants() const { return nbRestants_; }
  int tirage() const { return tirage_; }
  const Phrase& phrase() const { return phrase_; }
  int nbErreurs() const { return nbErreurs_; }
  bool aideUtilisée() const { return aideUtilisée_; }
  int score() const { return score_; }
  int répJ() const { return répJ_; }
  int nbAides() const { return nbAides_; }

  static int points(Issue issue);

 private:
  std::array<Phrase, kNbPhrases> pool_{};
  Phrase phrase_;
  int numQuestion_ = 1;
  int nbRestants_ = kNbPhrases + 1;
  int tirage_ = 0;
  int nbErreurs_ = 0;
  bool aideUtilisée_ = false;
  int score_ = 0;
  int répJ_ = 0;
  int nbAides_ = 0;
};

}  // namespace exercice
