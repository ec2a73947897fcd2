/*
 * Computes where the right-hand part of each sentence line starts, from character counts, and
 * moves it to the second row when its width would pass the limit.
 */
#include "Disposition.h"

namespace disposition {

Place placeDroite1(const QString& gauche, const QString& verbe1, int largeurDroite) {
  // With 10 and 5 characters, g is 2000 + 1000 + 350 = 3350; a width of 8250 ends exactly at 11600
  // and stays on the first row.
  const int g = 200 * int(gauche.size()) + 200 * int(verbe1.size()) + 350;
  if (g + largeurDroite > kLimite) return {kGauche, kHautModèleSuite};
  return {g, kHautModèle};
}

Place placeDroite2(const QString& gauche, int largeurDroite) {
  const int g = gaucheRéponse(gauche) + 3950;
  if (g + largeurDroite > kLimite) return {kGauche, kHautRéponseSuite};
  return {g, kHautRéponse};
}

}  // namespace disposition
