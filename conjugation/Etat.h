#pragma once
// The conjugation state: the fields that the classifier sets and the models
// read and overwrite, and the 11 tense boxes (TableauTemps). The fields live
// as long as the program; the boxes start afresh at every opening of the
// window.
#include <QString>
#include <array>
#include <cstdint>

#include "Boite.h"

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
  std::int16_t Décalage = 0;

  // TableauTemps: RTB[0] is RTB1 (présent) ... RTB[10] is RTB11 (impératif).
  std::array<Boîte, 11> RTB;
  // Box n as the tables number them: boîte(1) is RTB1 ... boîte(11) is RTB11.
  Boîte& boîte(int n) { return RTB[n - 1]; }
  const Boîte& boîte(int n) const { return RTB[n - 1]; }

  // The boxes as the window opens them: empty, 12 points (RTB6 11.25).
  void boîtesDeDépart() {
    for (Boîte& b : RTB) {
      b.vider();
      b.taille = 12;
    }
    RTB[5].taille = 11.25;
  }
};

// A model entry: reads the state the classifier set, writes the boxes.
using Modèle = void (*)(ÉtatConjugaison&);
