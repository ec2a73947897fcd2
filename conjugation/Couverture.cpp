/*
 * Finds which listed infinitives get no forms by opening a table for each and looking for
 * ending-coloured characters in its boxes. nonConjugués does this on one state, then sorts the
 * misses and drops repeats; sansTable asks the narrower question of whether every box is without
 * text.
 */
#include "Couverture.h"

#include <QDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "FichierTexte.h"
#include "NomsFichiers.h"
#include "Notation.h"

namespace couverture {

namespace {

// The sorting key: the letters without their accents, œ as oe.
QString clé(const QString& mot) {
  QString k;
  for (const QChar c : mot.normalized(QString::NormalizationForm_D)) {
    // Form D splits é into e and a combining accent, which is dropped here; œ does not decompose,
    // hence its own case: œuvrer gives oeuvrer.
    if (c.category() == QChar::Mark_NonSpacing) continue;
    if (c == u'œ') k += QStringLiteral("oe");
    else if (c == u'æ') k += QStringLiteral("ae");
    else k += c;
  }
  return k;
}

}  // namespace

QStringList infinitifsConnus(const QString& dossier) {
  const QDir d(dossier);
  QStringList infinitifs;
  for (const QString& f : d.entryList({nomsFichiers::filtreListesVerbes()}, QDir::Files, QDir::Name))
    if (const auto lignes = fichier::lireLignes(d.filePath(f))) infinitifs << *lignes;
  return infinitifs;
}

bool conjugué(const QString& infinitif, ÉtatConjugaison& état) {
  ouvrir(infinitif, état);
  for (const Boîte& b : état.RTB)
    if (b.contient(Couleur::Terminaison)) return true;
  return false;
}

QStringList nonConjugués(const QStringList& infinitifs) {
  ÉtatConjugaison état;
  std::vector<std::pair<QString, QString>> exclus;
  for (const QString& v : infinitifs)
    if (!v.isEmpty() && !conjugué(v, état)) exclus.emplace_back(clé(v), v);
  std::sort(exclus.begin(), exclus.end());
  // unique removes only neighbours: the sort by key, then word, has put equal pairs side by side,
  // while words that differ just by an accent both stay.
  exclus.erase(std::unique(exclus.begin(), exclus.end()), exclus.end());
  QStringList liste;
  for (const auto& [k, v] : exclus) liste << v;
  return liste;
}

bool sansTable(const QString& ligne) {
  ÉtatConjugaison état;
  ouvrir(ligne, état);
  for (const Boîte& b : état.RTB)
    if (!b.texte.isEmpty()) return false;
  return true;
}

}  // namespace couverture
