#pragma once
// A tense box as the engine writes it: its text (lines separated by CR LF,
// which counts two characters), the colour of every character and the font
// size of the whole box; and the writer that fills it piece by piece. The
// window only renders boxes.
#include <QString>
#include <QStringView>
#include <QVector>
#include <algorithm>
#include <vector>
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
  std::vector<Couleur> couleurs;  // one per character of texte
  double taille = 12;             // points

  // Replaces the whole text; every colour run is gone.
  void remplacer(const QString& nouveau) {
    texte = nouveau;
    couleurs.assign(nouveau.size(), Couleur::Noir);
  }
  // Colours a run (0-based start, length); a run past the end colours what exists.
  void colorer(qsizetype début, qsizetype longueur, Couleur c) {
    for (qsizetype i = qMax<qsizetype>(0, début); i < début + longueur && i < qsizetype(couleurs.size()); ++i)
      couleurs[i] = c;
  }
  // Whether some character has the colour.
  bool contient(Couleur c) const { return std::find(couleurs.begin(), couleurs.end(), c) != couleurs.end(); }
  // Empty and black. The buffers keep their room (the text's when no copy
  // of the box shares it), so that the next verb's text is written into it.
  void vider() {
    if (texte.isDetached()) texte.resize(0);
    else texte = QString();
    couleurs.clear();
  }
};

// One verb form: its stem black, an optional marker between stem and ending
// (blue, the future marker; the first group writes the "e" kept after g in
// magenta) and its ending red. The pieces are views: literals, the state's
// fields or the model's own stems, which outlive the writing of the box.
struct Forme {
  QStringView radical;
  QStringView terminaison;
  QStringView marque = {};
  Couleur couleurMarque = Couleur::MarqueFutur;

  // A form written whole in red (the être and avoir tables).
  static Forme rouge(QStringView forme) { return {{}, forme}; }
  // A form with nothing red (a form that is all stem).
  static Forme noire(QStringView forme) { return {forme, {}}; }
};

// Whether a box ends with a line break after its last line.
enum class Fin {
  SansSautFinal,
  AvecSautFinal,
};

// Writes a box from its start, piece by piece, so that the colour of every
// character follows from the piece it was written in: no position is
// counted by hand. The pieces are appended to the box's own buffers, which
// keep their room from one verb to the next.
class Écriture {
 public:
  explicit Écriture(Boîte& boîte) : boîte_(boîte) { boîte_.vider(); }

  Écriture& noir(QStringView s) { return ajouter(s, Couleur::Noir); }
  Écriture& rouge(QStringView s) { return ajouter(s, Couleur::Terminaison); }
  Écriture& bleu(QStringView s) { return ajouter(s, Couleur::MarqueFutur); }
  Écriture& magenta(QStringView s) { return ajouter(s, Couleur::Auxiliaire); }
  Écriture& ajouter(QStringView s, Couleur c) {
    boîte_.texte.append(s);
    boîte_.couleurs.insert(boîte_.couleurs.end(), s.size(), c);
    return *this;
  }
  Écriture& ligne() { return noir(kFinLigne); }
  Écriture& forme(const Forme& f) { return noir(f.radical).ajouter(f.marque, f.couleurMarque).rouge(f.terminaison); }
  // The line break after the last line, where the box has one.
  Écriture& fin(Fin f) { return f == Fin::AvecSautFinal ? ligne() : *this; }

 private:
  Boîte& boîte_;
};
