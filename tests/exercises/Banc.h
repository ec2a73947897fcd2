#pragma once
// A program with the exercise windows registered, the class "CM1" (whose
// list holds Julie and Paul) and the pupil "Julie" chosen, and stand-ins for the conjugation table and the pupil
// dialog that count how often they are shown.
#include <QCoreApplication>
#include <QWidget>
#include <map>

#include "DonneesExercice.h"
#include "DossierTest.h"
#include "Faux.h"
#include "FenetresExercices.h"
#include "Programme.h"

class FenêtreTémoin : public QWidget, public Redémarrable {
 public:
  void démarrer() override { ++montrée; }
  int montrée = 0;
};

// An exercise whose sentences say which item they are: item k answers
// "réponse k" (k from 1), its infinitive is "verbe k".
exercice::DonnéesExercice exerciceNuméroté(const QString& niveau = QStringLiteral("3.4"),
                                           const QString& temps = QStringLiteral("Imparfait"));
// The example items of the catalogue's level 1.1 item 1 and of level 11.1.
exercice::Phrase phraseTombent();

class Banc : public DossierTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Processes the posted events (windows unloaded after their click).
  static void traiter() { QCoreApplication::processEvents(); }

  Fakes f;
  Programme programme{f.services};
  // What the pages hand out, by level code (the catalogue in the program).
  std::map<QString, exercice::DonnéesExercice> exercices;
  FenêtreTémoin* conjug = nullptr;
  FenêtreTémoin* choixElève = nullptr;
};
