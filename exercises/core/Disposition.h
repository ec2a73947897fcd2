#pragma once
// Where the exercise window puts the parts of its two sentence lines, in
// twips. Positions count characters: 200 twips a character of the sentence
// font leaves room. A right part that would end beyond 11600 goes to a second
// row at the left.
#include <QString>

namespace disposition {

inline constexpr int kGauche = 200;
inline constexpr int kLimite = 11600;
inline constexpr int kHautModèle = 3720, kHautModèleSuite = 4160;
inline constexpr int kHautRéponse = 4920, kHautRéponseSuite = 5360;

struct Place {
  int gauche;
  int haut;
  bool operator==(const Place&) const = default;
};

// Model line: Gauche, Verbe1, Droite (largeurDroite = width of the sized label).
inline int gaucheVerbe1(const QString& gauche) { return 200 * int(gauche.size()) + 300; }
Place placeDroite1(const QString& gauche, const QString& verbe1, int largeurDroite);
// Answer line: Gauche, the answer box, Droite.
inline int gaucheRéponse(const QString& gauche) { return 200 * int(gauche.size()) + 300; }
Place placeDroite2(const QString& gauche, int largeurDroite);

}  // namespace disposition
