#pragma once
// A tense box as the engine writes it: its text (lines separated by CR LF,
// which counts two characters), the colour of every character and the font
// size of the whole box. The window only renders boxes.
#include <QString>
#include <QVector>
#include <cstdint>

enum class Couleur : std::uint8_t {
  Noir,
  Terminaison,  // CouleurTerminaison, red (255, 0, 0)
  MarqueFutur,  // CouleurMarqueFutur, blue (0, 0, 255)
  Auxiliaire,   // CouleurAuxiliaire, magenta (255, 0, 255)
};

inline const QString kFinLigne = QStringLiteral("\r\n");

struct Boîte {
  QString texte;
  QVector<Couleur> couleurs;  // one per character of texte
  double taille = 12;         // points

  // Replaces the whole text; every colour run is gone.
  void remplacer(const QString& nouveau) {
    texte = nouveau;
    couleurs = QVector<Couleur>(nouveau.size(), Couleur::Noir);
  }
  // Colours a run (0-based start, length); a run past the end colours what exists.
  void colorer(qsizetype début, qsizetype longueur, Couleur c) {
    for (qsizetype i = qMax<qsizetype>(0, début); i < début + longueur && i < couleurs.size(); ++i)
      couleurs[i] = c;
  }
  void vider() { remplacer(QString()); }
};

// Builds a box text piece by piece, so that the colour of every character
// follows from the piece it was written in: no position is counted by hand.
class Écriture {
 public:
  Écriture& noir(const QString& s) { return ajouter(s, Couleur::Noir); }
  Écriture& rouge(const QString& s) { return ajouter(s, Couleur::Terminaison); }
  Écriture& bleu(const QString& s) { return ajouter(s, Couleur::MarqueFutur); }
  Écriture& magenta(const QString& s) { return ajouter(s, Couleur::Auxiliaire); }
  Écriture& ligne() { return noir(kFinLigne); }
  // Appends what another writer holds, with its colours.
  Écriture& suite(const Écriture& autre) {
    texte_ += autre.texte_;
    couleurs_.append(autre.couleurs_);
    return *this;
  }
  Écriture& ajouter(const QString& s, Couleur c) {
    texte_ += s;
    couleurs_.append(QVector<Couleur>(s.size(), c));
    return *this;
  }
  // Writes the text into the box, replacing what it held (its size stays).
  void dans(Boîte& boîte) const {
    boîte.texte = texte_;
    boîte.couleurs = couleurs_;
  }
  const QString& texte() const { return texte_; }

 private:
  QString texte_;
  QVector<Couleur> couleurs_;
};
