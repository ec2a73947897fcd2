// The run logic on its own: outcomes, points and counters of one question.
#include <gtest/gtest.h>

#include <vector>

#include "Seance.h"

using exercice::Issue;
using exercice::Séance;

namespace {

// One row of the table below: the attempts are played in order on a single question, and the other
// fields give the state expected once they are all played, issue being the result of the last
// valider call.
struct CasQuestion {
  const char* nom;
  QStringList essais;  // typed answers, in order; "?" asks for the help
  QString temps;
  Issue issue;
  int score, répJ, nbAides;
  friend void PrintTo(const CasQuestion& c, std::ostream* os) { *os << c.nom; }
};

class UneQuestion : public ::testing::TestWithParam<CasQuestion> {};

TEST_P(UneQuestion, IssuePointsEtCompteurs) {
  const CasQuestion& c = GetParam();
  exercice::DonnéesExercice d;
  // All sentences start with the same words, then the first one alone receives the answer that
  // suits the tense. The draw with 0.0 further down has to pick that first sentence: "Parle"
  // stands nowhere else, so the imperative cases depend on it.
  d.phrases.fill({QStringLiteral("Ils"), QStringLiteral("tomberont"), QStringLiteral("tombent"), QStringLiteral("tomber"),
                  QStringLiteral("en automne.")});
  d.phrases[0].Réponse = c.temps == exercice::kTempsImpératif ? QStringLiteral("Parle") : QStringLiteral("tombent");
  Séance s;
  s.remplir(d);
  s.commencer();
  s.tirer(0.0);
  Issue dernière = Issue::Faux;
  for (const QString& essai : c.essais) {
    if (essai == QStringLiteral("?")) {
      s.aide();
      continue;
    }
    // An attempt listed after the question has closed would be played on the next one; this stops
    // such a case at once.
    ASSERT_EQ(s.numQuestion(), 1);
    dernière = s.valider(essai, c.temps);
  }
  EXPECT_EQ(dernière, c.issue);
  EXPECT_EQ(s.score(), c.score);
  EXPECT_EQ(s.répJ(), c.répJ);
  EXPECT_EQ(s.nbAides(), c.nbAides);
  // A plain Faux leaves the question open, so the number stays 1; a right answer or the third
  // wrong one closes it and moves on to 2.
  EXPECT_EQ(s.numQuestion(), c.issue == Issue::Faux ? 1 : 2);
}

const QString kPrésent = QStringLiteral("Présent de l'indicatif");

// Points go down by stages: 10 at the first try, 8 after one or two errors alike, 6 once the help
// was asked, 0 after three wrong answers. Only the first-try rows raise répJ, and a help followed
// by failure leaves nbAides at 0. Tests are named by index because GoogleTest wants plain ASCII
// names, which the accented nom would break.
INSTANTIATE_TEST_SUITE_P(
    Issues, UneQuestion,
    ::testing::Values(
        CasQuestion{"premierEssai", {QStringLiteral("tombent")}, kPrésent, Issue::PremierEssai, 10, 1, 0},
        CasQuestion{"majusculeHorsImpératif", {QStringLiteral("Tombent")}, kPrésent, Issue::PremierEssai, 10, 1, 0},
        CasQuestion{"blancsAuxDeuxBouts", {QStringLiteral(" tombent ")}, kPrésent, Issue::PremierEssai, 10, 1, 0},
        CasQuestion{"blancIntérieur", {QStringLiteral("tom bent")}, kPrésent, Issue::Faux, 0, 0, 0},
        CasQuestion{"secondEssai", {QStringLiteral("tombe"), QStringLiteral("tombent")}, kPrésent, Issue::AprèsErreurs, 8, 0, 0},
        CasQuestion{"troisièmeEssai", {QStringLiteral(""), QStringLiteral("x"), QStringLiteral("tombent")}, kPrésent, Issue::AprèsErreurs, 8, 0, 0},
        CasQuestion{"aprèsAide", {QStringLiteral("tombe"), QStringLiteral("?"), QStringLiteral("tombent")}, kPrésent, Issue::AprèsAide, 6, 0, 1},
        CasQuestion{"aideEtFauxTroisFois",
                    {QStringLiteral("a"), QStringLiteral("?"), QStringLiteral("b"), QStringLiteral("c")},
                    kPrésent,
                    Issue::FauxTroisFois,
                    0,
                    0,
                    0},
        CasQuestion{"impératifSansMajuscule", {QStringLiteral("parle")}, exercice::kTempsImpératif, Issue::Faux, 0, 0, 0},
        CasQuestion{"impératifAvecMajuscule", {QStringLiteral("Parle")}, exercice::kTempsImpératif, Issue::PremierEssai, 10, 1, 0}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

TEST(Séance, UnNouveauDépartRemetToutÀZéroEtLePoolComplet) {
  exercice::DonnéesExercice d;
  for (int k = 0; k < 15; ++k) d.phrases[k].Réponse = QString::number(k + 1);
  Séance s;
  s.remplir(d);
  s.commencer();
  for (int q = 1; q <= 10; ++q) {
    // 0.999 takes the last sentence left, so the ten draws give the answers 15, 14 and so on down
    // to 6.
    s.tirer(0.999);
    s.valider(q == 10 ? QStringLiteral("faux") : s.phrase().Réponse, QString());
    if (q == 10) {
      // With the wrong answer above, these make three, which closes question 10 without points:
      // nine times 10 gives the 90 expected below.
      s.valider(QStringLiteral("faux"), QString());
      s.valider(QStringLiteral("faux"), QString());
    }
    s.passer();
  }
  EXPECT_TRUE(s.finie());
  EXPECT_EQ(s.score(), 90);
  // The sentence on show still counts as remaining: ten draws out of 15 leave 6, not 5.
  EXPECT_EQ(s.nbRestants(), 6);
  EXPECT_EQ(s.phrase().Réponse, QStringLiteral("6"));
  s.remplir(d);
  s.commencer();
  EXPECT_EQ(s.numQuestion(), 1);
  EXPECT_EQ(s.score(), 0);
  EXPECT_EQ(s.répJ(), 0);
  EXPECT_EQ(s.nbErreurs(), 0);
  s.tirer(0.999);
  // 15 was the first answer drawn in the finished run, so getting it again shows that the pool was
  // refilled.
  EXPECT_EQ(s.phrase().Réponse, QStringLiteral("15"));
  EXPECT_EQ(s.valider(QStringLiteral("15"), QString()), Issue::PremierEssai);
}

// Fifteen draws take each of the 15 sentences exactly once, whatever mix of
// the lowest and the highest random values the draw gets.
TEST(Séance, QuinzeTiragesPrennentChaquePhraseUneFois) {
  constexpr double bas = 0.0, haut = 0.9999999;
  const std::vector<std::vector<double>> suites = {
      std::vector<double>(15, bas),
      std::vector<double>(15, haut),
      {bas, haut, bas, haut, bas, haut, bas, haut, bas, haut, bas, haut, bas, haut, bas},
      {haut, haut, haut, bas, bas, bas, 0.5, haut, bas, 0.5, haut, bas, haut, bas, 0.5},
      {0.5, 0.5, bas, bas, haut, haut, 0.25, 0.75, bas, haut, 0.5, bas, haut, bas, haut},
  };
  for (std::size_t n = 0; n < suites.size(); ++n) {
    exercice::DonnéesExercice d;
    for (int k = 0; k < 15; ++k) d.phrases[k].Réponse = QString::number(k + 1);
    Séance s;
    s.remplir(d);
    s.commencer();
    QStringList tirées;
    for (double r : suites[n]) tirées << s.tirer(r).Réponse;
    // Sorted as text, "10" comes before "2", but both lists follow the same order. A sentence
    // drawn twice would show as one repeated and another absent.
    tirées.sort();
    QStringList toutes;
    for (int k = 1; k <= 15; ++k) toutes << QString::number(k);
    toutes.sort();
    EXPECT_EQ(tirées, toutes) << "suite " << n;
  }
}

}  // namespace
