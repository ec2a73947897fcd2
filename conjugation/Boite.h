#pragma once
// A tense box as the engine writes it: its text (lines separated by CR LF,
// which counts two characters), the colour of every character and the font
// size of the whole box; and the writer that fills it piece by piece. The
// window only renders boxes.
#include <QString>
#include <QStringView>
#include <QVector>
#include <algorithm>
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
    couleurs.fill(Couleur::Noir, nouveau.size());
  }
  // Colours a run (0-based start, length); a run past the end colours what exists.
  void colorer(qsizetype début, qsizetype longueur, Couleur c) {
    for (qsizetype i = qMax<qsizetype>(0, début); i < début + longueur && i < couleurs.size(); ++i)
      couleurs[i] = c;
  }
  // Empty and black. A buffer that no copy of the box shares keeps its room,
  // so that the next verb's text is written into it.
  void vider() {
    if (texte.isDetached()) texte.resize(0);
    else texte = QString();
    if (couleurs.isDetached()) couleurs.resize(0);
    else couleurs = QVector<Couleur>();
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
// counted by hand. Each piece is copied into the box's own buffers, which
// keep their room from one verb to the next and grow ahead of the writing;
// the box holds exactly what was written once the writer is gone.
class Écriture {
 public:
  explicit Écriture(Boîte& boîte) : boîte_(boîte) { boîte_.vider(); }
  ~Écriture() {
    boîte_.texte.resize(écrits_);
    boîte_.couleurs.resize(écrits_);
  }
  Écriture(const Écriture&) = delete;
  Écriture& operator=(const Écriture&) = delete;

  Écriture& noir(QStringView s) { return ajouter(s, Couleur::Noir); }
  Écriture& rouge(QStringView s) { return ajouter(s, Couleur::Terminaison); }
  Écriture& bleu(QStringView s) { return ajouter(s, Couleur::MarqueFutur); }
  Écriture& magenta(QStringView s) { return ajouter(s, Couleur::Auxiliaire); }
  Écriture& ajouter(QStringView s, Couleur c) {
    const qsizetype fin = écrits_ + s.size();
    if (fin > boîte_.texte.size()) agrandir(fin);
    std::copy(s.begin(), s.end(), texte_ + écrits_);
    std::fill(couleurs_ + écrits_, couleurs_ + fin, c);
    écrits_ = fin;
    return *this;
  }
  Écriture& ligne() { return noir(kFinLigne); }
  Écriture& forme(const Forme& f) { return noir(f.radical).ajouter(f.marque, f.couleurMarque).rouge(f.terminaison); }
  // The line break after the last line, where the box has one.
  Écriture& fin(Fin f) { return f == Fin::AvecSautFinal ? ligne() : *this; }

 private:
  // Room for the text up to `fin`: the box's text and colours grow to it at
  // least, to their whole capacity at first.
  void agrandir(qsizetype fin) {
    boîte_.texte.resize(std::max({fin, 2 * boîte_.texte.size(), boîte_.texte.capacity()}));
    boîte_.couleurs.resize(boîte_.texte.size());
    texte_ = boîte_.texte.data();
    couleurs_ = boîte_.couleurs.data();
  }

  Boîte& boîte_;
  qsizetype écrits_ = 0;  // the characters written so far
  // Where the text and the colours are written, while the writer has the box.
  QChar* texte_ = nullptr;
  Couleur* couleurs_ = nullptr;
};
