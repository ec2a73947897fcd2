#pragma once
// A tense box as the engine writes it: its text (lines separated by CR LF,
// which counts two characters), the colour of every character and the font
// size of the whole box. The window only renders boxes.
#include <QString>
#include <QVector>
#include <cstdint>
#include <cstring>
#include <functional>

enum class Couleur : std::uint8_t {
  Noir,
  Terminaison,  // CouleurTerminaison, red (255, 0, 0)
  MarqueFutur,  // CouleurMarqueFutur, blue (0, 0, 255)
  Auxiliaire,   // CouleurAuxiliaire, magenta (255, 0, 255)
};

inline const QString kFinLigne = QStringLiteral("\r\n");

// A literal's text as a QString, converted once (per thread) and then shared,
// so that writing the same literal again allocates nothing.
const QString& littéral(const char* texte);

// Empties a string or a list, keeping the room it has when no one else
// shares it, so that what is written next goes into the same buffer.
template <typename Tampon>
void viderEnGardant(Tampon& t) {
  if (t.isDetached()) t.resize(0);
  else t = Tampon();
}

// Copies n characters (a piece of a box: a few) with a few fixed-size moves
// that may overlap, so that the length of a piece costs no loop.
inline void copierCourt(char16_t* __restrict cible, const char16_t* __restrict source, qsizetype n) {
  if (n >= 8) {
    qsizetype k = 0;
    for (; k + 8 <= n; k += 8) std::memcpy(cible + k, source + k, 16);
    if (k < n) std::memcpy(cible + n - 8, source + n - 8, 16);
  } else if (n >= 4) {
    std::memcpy(cible, source, 8);
    std::memcpy(cible + n - 4, source + n - 4, 8);
  } else if (n >= 2) {
    std::memcpy(cible, source, 4);
    std::memcpy(cible + n - 2, source + n - 2, 4);
  } else if (n == 1) {
    cible[0] = source[0];
  }
}

// Sets a string to a text, in the string's own buffer when it has the room
// and no one else shares it.
inline void copierEnGardant(QString& s, QStringView texte) {
  if (texte.isEmpty()) return viderEnGardant(s);
  const std::less<const QChar*> avant;
  if (!avant(texte.data(), s.constData()) && avant(texte.data(), s.constData() + s.size())) {
    s = texte.toString();  // a part of itself
    return;
  }
  s.resize(texte.size());
  std::memcpy(static_cast<void*>(s.data()), texte.data(), texte.size() * sizeof(QChar));
}

struct Boîte {
  QString texte;
  QVector<Couleur> couleurs;  // one per character of texte
  double taille = 12;         // points

  // Replaces the whole text; every colour run is gone.
  void remplacer(const QString& nouveau) {
    texte = nouveau;
    couleurs.fill(Couleur::Noir, nouveau.size());
  }
  // Colours a run (0-based start, length); a run past the end colours what exists.
  void colorer(qsizetype début, qsizetype longueur, Couleur c) {
    for (qsizetype i = qMax<qsizetype>(0, début); i < début + longueur && i < couleurs.size(); ++i)
      couleurs[i] = c;
  }
  // Empty and black; the buffers keep their room for the next text.
  void vider() {
    viderEnGardant(texte);
    viderEnGardant(couleurs);
  }
  // Appends a piece of one colour at the end of the text, in place.
  void ajouter(QStringView morceau, Couleur c) {
    texte.append(morceau);
    couleurs.insert(couleurs.size(), morceau.size(), c);
  }
  // The text and colours of another box (its size stays): copied into this
  // box's own buffers when they have the room, else shared.
  void copierTexte(const QString& autreTexte, const QVector<Couleur>& autresCouleurs) {
    if (texte.isDetached() && texte.capacity() >= autreTexte.size() && couleurs.isDetached() &&
        couleurs.capacity() >= autresCouleurs.size()) {
      texte.resize(0);
      texte.append(autreTexte);
      couleurs.resize(0);
      couleurs.append(autresCouleurs);
    } else {
      texte = autreTexte;
      couleurs = autresCouleurs;
    }
  }
};

// Builds a box text piece by piece, so that the colour of every character
// follows from the piece it was written in: no position is counted by hand.
class Écriture {
 public:
  Écriture& noir(const QString& s) { return ajouter(s, Couleur::Noir); }
  Écriture& rouge(const QString& s) { return ajouter(s, Couleur::Terminaison); }
  Écriture& bleu(const QString& s) { return ajouter(s, Couleur::MarqueFutur); }
  Écriture& magenta(const QString& s) { return ajouter(s, Couleur::Auxiliaire); }
  Écriture& noir(const char* s) { return ajouter(littéral(s), Couleur::Noir); }
  Écriture& rouge(const char* s) { return ajouter(littéral(s), Couleur::Terminaison); }
  Écriture& bleu(const char* s) { return ajouter(littéral(s), Couleur::MarqueFutur); }
  Écriture& magenta(const char* s) { return ajouter(littéral(s), Couleur::Auxiliaire); }
  Écriture& ligne() { return noir(kFinLigne); }
  // Appends what another writer holds, with its colours.
  Écriture& suite(const Écriture& autre) {
    b_.texte += autre.b_.texte;
    b_.couleurs.append(autre.b_.couleurs);
    return *this;
  }
  Écriture& ajouter(const QString& s, Couleur c) {
    b_.ajouter(s, c);
    return *this;
  }
  // Writes the text into the box, replacing what it held (its size stays).
  void dans(Boîte& boîte) const { boîte.copierTexte(b_.texte, b_.couleurs); }
  const QString& texte() const { return b_.texte; }

 private:
  Boîte b_;
};
