#pragma once
// The conjugation state: the fields that the classifier sets and the models
// read and overwrite, and the 11 tense boxes (TableauTemps). The fields live
// as long as the program; the boxes start afresh at every opening of the
// window.
#include <QString>
#include <array>

#include "Boite.h"

// The tenses in the order of their boxes: RTB1 is the présent, RTB11 the
// impératif.
enum class Temps {
  Présent,
  Futur,
  Imparfait,
  PasséSimple,
  PasséComposé,
  FuturAntérieur,
  PlusQueParfait,
  PasséAntérieur,
  Conditionnel,
  Subjonctif,
  Impératif,
};

struct ÉtatConjugaison {
  QString Infinitif;
  QString Initiale;
  QString PronomJe;  // "je ", or "j'" with no blank before the form
  QString Radical;
  QString Terminaison;
  QString FinParticipe;
  QString VerbeNu;
  QString RadicalFutur;
  QString RadicalAO;
  QString RadicalFort;

  // TableauTemps: RTB[0] is RTB1 (présent) ... RTB[10] is RTB11 (impératif).
  std::array<Boîte, 11> RTB;
  Boîte& boîte(Temps t) { return RTB[int(t)]; }
  const Boîte& boîte(Temps t) const { return RTB[int(t)]; }

  // The boxes as the window opens them: empty, 12 points (the futur
  // antérieur 11.25).
  void boîtesDeDépart() {
    for (Boîte& b : RTB) {
      b.vider();
      b.taille = 12;
    }
    boîte(Temps::FuturAntérieur).taille = 11.25;
  }
};

// A model entry: reads the state the classifier set, writes the boxes.
using Modèle = void (*)(ÉtatConjugaison&);
