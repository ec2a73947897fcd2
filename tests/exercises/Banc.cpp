#include "Banc.h"

exercice::DonnéesExercice exerciceNuméroté(const QString& niveau, const QString& temps) {
  exercice::DonnéesExercice d;
  d.Niveau = niveau;
  d.TypeVerbe = QStringLiteral("Verbes en cer et ger");
  d.Temps = temps;
  for (int k = 0; k < exercice::kNbPhrases; ++k) {
    const QString n = QString::number(k + 1);
    d.phrases[k] = {QStringLiteral("Sujet ") + n, QStringLiteral("modèle ") + n, QStringLiteral("réponse ") + n,
                    QStringLiteral("verbe ") + n, QStringLiteral("fin ") + n + QStringLiteral(".")};
  }
  return d;
}

exercice::Phrase phraseTombent() {
  return {QStringLiteral("Les feuilles mortes"), QStringLiteral("tomberont"), QStringLiteral("tombent"),
          QStringLiteral("tomber"), QStringLiteral("en automne.")};
}

void Banc::SetUp() {
  DossierTest::SetUp();
  programme.état.définirClasse(QStringLiteral("CM1"));
  programme.état.définirNomElève(QStringLiteral("Julie"));
  // A result is recorded only for a pupil of the class's list.
  écrire(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Julie"), QStringLiteral("Paul")});
  enregistrerFenêtresExercices(programme, [this](const QString& niveau) -> std::optional<exercice::DonnéesExercice> {
    auto it = exercices.find(niveau);
    if (it == exercices.end()) return std::nullopt;
    return it->second;
  });
  programme.enregistrer(QStringLiteral("frmConjug"), [this](Programme&) -> QWidget* {
    conjug = new FenêtreTémoin;
    return conjug;
  });
  programme.enregistrer(QStringLiteral("frmEntréeChoixElève"), [this](Programme&) -> QWidget* {
    choixElève = new FenêtreTémoin;
    return choixElève;
  });
}

void Banc::TearDown() {
  // Unloaded windows go through posted events, so these are processed before the base class tears
  // down.
  programme.fermerTout();
  traiter();
  DossierTest::TearDown();
}
