#include "Notation.h"

#include <bit>
#include <cstring>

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

void ajouterEntier(QString& sortie, qint64 n) {
  char16_t chiffres[24];
  int k = 0;
  do {
    chiffres[k++] = char16_t(u'0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (k > 0) sortie += QChar(chiffres[--k]);
}

// The size as QString::number writes it: the sizes of the boxes (a whole
// number of points, or hundredths of one) without a conversion of their own.
void ajouterTaille(QString& sortie, double taille) {
  const double centièmes = taille * 100;
  if (taille >= 0 && taille < 10000 && centièmes == double(qint64(centièmes))) {
    const qint64 c = qint64(centièmes);
    ajouterEntier(sortie, c / 100);
    if (c % 100 != 0) {
      sortie += u'.';
      sortie += QChar(char16_t(u'0' + c % 100 / 10));
      if (c % 10 != 0) sortie += QChar(char16_t(u'0' + c % 10));
    }
    return;
  }
  sortie += QString::number(taille);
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
// past the colours, the text is black. The colours are compared eight at a
// time.
qsizetype finDeCouleur(const Couleur* couleurs, qsizetype nCouleurs, qsizetype i, qsizetype fin) {
  if (i >= nCouleurs) return fin;
  const Couleur c = couleurs[i];
  const qsizetype borne = qMin(fin, nCouleurs);
  const std::uint64_t motif = 0x0101010101010101ull * std::uint8_t(c);
  qsizetype j = i + 1;
  for (; j + 8 <= borne; j += 8) {
    std::uint64_t bloc;
    std::memcpy(&bloc, couleurs + j, 8);
    if (const std::uint64_t écart = bloc ^ motif) {
      if constexpr (std::endian::native == std::endian::little) return j + std::countr_zero(écart) / 8;
      else return j + std::countl_zero(écart) / 8;
    }
  }
  while (j < borne && couleurs[j] == c) ++j;
  if (j == nCouleurs && c == Couleur::Noir) return fin;
  return j;
}

}  // namespace

void ajouterNotationBoîte(QString& sortie, const Boîte& b, int numéro) {
  sortie += u"RTB";
  ajouterEntier(sortie, numéro);
  sortie += u' ';
  ajouterTaille(sortie, b.taille);
  sortie += u'\n';
  const QChar* t = b.texte.constData();
  const qsizetype n = b.texte.size();
  const Couleur* couleurs = b.couleurs.constData();
  const qsizetype nCouleurs = b.couleurs.size();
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
      copierCourt(reinterpret_cast<char16_t*>(s), reinterpret_cast<const char16_t*>(t + i), j - i);
      s += j - i;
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

Ouverture ouvrirSur(const QString& ligne, ÉtatConjugaison& état) {
  Ouverture o;
  état.boîtesDeDépart();
  o.enTête.lblInfinitif = ligne;
  AnalyserVerbe(état, o.enTête);
  o.boîtes = état.RTB;
  return o;
}

Tableau conjuguerLigne(const QString& ligne) {
  ÉtatConjugaison état;
  return ouvrirSur(ligne, état).boîtes;
}
