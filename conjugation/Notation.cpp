#include "Notation.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

char16_t ouvrante(Couleur c) {
  switch (c) {
    case Couleur::Terminaison: return u'[';
    case Couleur::MarqueFutur: return u'{';
    case Couleur::Auxiliaire: return u'⟨';
    case Couleur::Noir: break;
  }
  return 0;
}

char16_t fermante(Couleur c) {
  switch (c) {
    case Couleur::Terminaison: return u']';
    case Couleur::MarqueFutur: return u'}';
    case Couleur::Auxiliaire: return u'⟩';
    case Couleur::Noir: break;
  }
  return 0;
}

// Where the line that starts at `début` ends: at the next CR LF, or at the
// end of the text.
qsizetype finDeLigne(const QChar* t, qsizetype n, qsizetype début) {
  const QStringView texte(t, n);
  for (qsizetype i = début;; ++i) {
    i = texte.indexOf(u'\r', i);
    if (i < 0) return n;
    if (i + 1 < n && t[i + 1] == u'\n') return i;
  }
}

// Where the run of one colour that starts at i ends, at `fin` at the latest;
// past the colours, the text is black.
qsizetype finDeCouleur(const Couleur* couleurs, qsizetype nCouleurs, qsizetype i, qsizetype fin) {
  if (i >= nCouleurs) return fin;
  const Couleur c = couleurs[i];
  const qsizetype borne = qMin(fin, nCouleurs);
  qsizetype j = i + 1;
  while (j < borne && couleurs[j] == c) ++j;
  if (j == nCouleurs && c == Couleur::Noir) return fin;
  return j;
}

}  // namespace

void ajouterNotationBoîte(QString& sortie, const Boîte& b, int numéro) {
  // "RTBn SIZE", the size as printf's %g writes it, six significant digits
  // at most (12, 11.25): for the sizes of the boxes, what QString::number
  // writes too.
  char entête[64] = "RTB";
  char* e = std::to_chars(entête + 3, std::end(entête), numéro).ptr;
  *e++ = ' ';
  e = std::to_chars(e, std::end(entête) - 1, b.taille, std::chars_format::general, 6).ptr;
  *e++ = '\n';
  sortie += QLatin1String(entête, e - entête);
  const QChar* t = b.texte.constData();
  const qsizetype n = b.texte.size();
  const Couleur* couleurs = b.couleurs.data();
  const qsizetype nCouleurs = qsizetype(b.couleurs.size());
  const auto couleur = [&](qsizetype i) { return i < nCouleurs ? couleurs[i] : Couleur::Noir; };
  // The box's lines take at most three characters for each of its own (a
  // character and the two marks of its run) and one line end for each line
  // break, plus the final one: room for that is made, the lines are written
  // into it, and what is left is cut off.
  const qsizetype départ = sortie.size();
  sortie.resize(départ + 3 * n + 2);
  QChar* s = sortie.data() + départ;
  // Line by line, split at CR LF; within a line, each run of one colour is
  // copied whole between its marks. Every line is shown, so a text that ends
  // with CR LF shows an empty last line; an empty box shows no line at all.
  qsizetype début = 0;
  while (début < n) {
    const qsizetype finLigne = finDeLigne(t, n, début);
    for (qsizetype i = début; i < finLigne;) {
      const Couleur c = couleur(i);
      const qsizetype j = finDeCouleur(couleurs, nCouleurs, i, finLigne);
      if (c != Couleur::Noir) *s++ = QChar(ouvrante(c));
      s = std::copy(t + i, t + j, s);
      if (c != Couleur::Noir) *s++ = QChar(fermante(c));
      i = j;
    }
    *s++ = u'\n';
    if (finLigne == n) break;
    début = finLigne + 2;
    if (début == n) *s++ = u'\n';
  }
  sortie.resize(s - sortie.constData());
}

void ajouterNotationTableau(QString& sortie, const Tableau& boîtes) {
  for (int i = 0; i < 11; ++i) ajouterNotationBoîte(sortie, boîtes[i], i + 1);
}

QString notationBoîte(const Boîte& b, int numéro) {
  QString sortie;
  sortie.reserve(32 + b.texte.size() * 2);
  ajouterNotationBoîte(sortie, b, numéro);
  return sortie;
}

QString notationTableau(const Tableau& boîtes) {
  qsizetype taille = 0;
  for (const Boîte& b : boîtes) taille += 32 + b.texte.size() * 2;
  QString sortie;
  sortie.reserve(taille);
  ajouterNotationTableau(sortie, boîtes);
  return sortie;
}

EnTêteConjug ouvrir(const QString& ligne, ÉtatConjugaison& état) {
  EnTêteConjug enTête;
  état.boîtesDeDépart();
  enTête.lblInfinitif = ligne;
  AnalyserVerbe(état, enTête);
  return enTête;
}

Ouverture ouvrirSur(const QString& ligne, ÉtatConjugaison& état) {
  Ouverture o;
  o.enTête = ouvrir(ligne, état);
  o.boîtes = état.RTB;
  return o;
}

Tableau conjuguerLigne(const QString& ligne) {
  ÉtatConjugaison état;
  return ouvrirSur(ligne, état).boîtes;
}
