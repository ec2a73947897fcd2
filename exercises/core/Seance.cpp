/*
 * Keeps the state of one run: commencer resets it, tirer picks phrase_, valider judges the typed
 * text against that phrase_, and passer clears the tries before the next draw.
 */
#include "Seance.h"

#include <algorithm>

#include "Graphies.h"

namespace exercice {

void Séance::commencer() {
  numQuestion_ = 1;
  score_ = 0;
  nbErreurs_ = 0;
  aideUtilisée_ = false;
  répJ_ = 0;
  nbAides_ = 0;
  // One above the pool size, because tirer lowers the count before it draws: the first draw is
  // among 15.
  nbRestants_ = kNbPhrases + 1;
  tirage_ = 0;
}

const Phrase& Séance::tirer(double r) {
  nbRestants_ = std::max(1, nbRestants_ - 1);
  r = std::clamp(r, 0.0, 1.0);
  // Maps r to a rank from 1 to nbRestants_: with 15 left, 0.5 gives 7 + 1 = 8, and 1.0 gives 16,
  // capped at 15.
  tirage_ = std::min(nbRestants_, static_cast<int>(nbRestants_ * r) + 1);
  phrase_ = pool_[tirage_ - 1];
  // Close the gap: the last item keeps a stale copy that is never drawn again,
  // since the next draw lowers the count first.
  for (int rang = tirage_; rang <= nbRestants_ - 1; ++rang) pool_[rang - 1] = pool_[rang];
  return phrase_;
}

int Séance::points(Issue issue) {
  switch (issue) {
    case Issue::PremierEssai: return 10;
    case Issue::AprèsErreurs: return 8;
    case Issue::AprèsAide: return 6;
    default: return 0;
  }
}

Issue Séance::valider(const QString& tapé, const QString& temps) {
  const QString verbe2 = texteComparé(tapé, temps == kTempsImpératif);
  Issue issue;
  // Outside the imperative the typed text is lower-cased but the stored answer is not, so it has
  // to be stored in lower case.
  if (graphiesAdmises(phrase_.Réponse, phrase_.InfinitifPhrase).contains(verbe2)) {
    if (aideUtilisée_) {
      issue = Issue::AprèsAide;
      ++nbAides_;
    } else if (nbErreurs_ == 0) {
      issue = Issue::PremierEssai;
      ++répJ_;
    } else {
      issue = Issue::AprèsErreurs;
    }
    score_ += points(issue);
  } else {
    ++nbErreurs_;
    if (nbErreurs_ < 3) return Issue::Faux;
    issue = Issue::FauxTroisFois;
  }
  ++numQuestion_;
  return issue;
}

void Séance::passer() {
  aideUtilisée_ = false;
  nbErreurs_ = 0;
}

}  // namespace exercice
