#pragma once
// The kit every window builds its controls with, from their designs (places
// in twips, colours as 0xBBGGRR, Windows font names).
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "Legende.h"

namespace controles {

// Moves a control to a place given in twips; with a size, resizes it too.
void placer(QWidget* w, int gauche, int haut);
void placer(QWidget* w, int gauche, int haut, int largeur, int hauteur);
void placer(QWidget* w, const QRect& twips);
// Width of a control in twips.
int largeurTwips(const QWidget* w);

// A colour that a control takes from its parent.
inline constexpr int kHérité = -1;

// A label with its font and colours (0xBBGGRR, or kHérité).
QLabel* étiquette(QWidget* parent, const QString& texte, const QFont& police, int fond = kHérité,
                  int couleurTexte = 0x000000);
// A label with a box of its own (placed with its size): a caption too long
// for it is drawn smaller, whole.
Légende* légende(QWidget* parent, const QString& texte, const QFont& police, int fond = kHérité,
                 int couleurTexte = 0x000000);
// A caption centred in its box of the design, with a single border unless
// `bordé` is false.
Légende* légendeCentrée(QWidget* parent, const QString& texte, const QFont& police, int fond, int couleurTexte,
                        int gauche, int haut, int largeur, int hauteur, bool bordé = true);
// A single border around the label.
void bordure(QLabel* l);
// Sizes a label to its text (an auto-size label): no width without text.
void dimensionner(QLabel* l);
// A label sized to its text at its place.
void ajuster(QLabel* l, int gauche, int haut);

// A push button whose caption wraps over several lines when it is too long
// for the button, as the designs' large buttons show it.
class BoutonEnveloppé : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
};

QPushButton* bouton(QWidget* parent, const QString& texte, const QFont& police, bool enveloppé = false);

}  // namespace controles
