/*
 * Builds labels and buttons from design values, turning twips and 0xBBGGRR colours into Qt terms
 * through apparence. The label makers share one dressing step; the sized placer also fits a
 * Légende's caption to its new box. Placing is left to the caller, except for the centred caption,
 * which is placed as it is made.
 */
#include "Controles.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "Apparence.h"

namespace controles {

void placer(QWidget* w, int gauche, int haut) { w->move(apparence::pixels(gauche), apparence::pixels(haut)); }

void placer(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
  w->setGeometry(apparence::rect(gauche, haut, largeur, hauteur));
  // A window not shown yet hears of its controls' sizes only when it shows:
  // a label fits its caption to its box now.
  if (auto* l = dynamic_cast<Légende*>(w)) l->ajuster();
}

void placer(QWidget* w, const QRect& twips) { placer(w, twips.x(), twips.y(), twips.width(), twips.height()); }

// The inverse of apparence::pixels only up to rounding: 100 twips become 7 pixels, which read back
// as 105.
int largeurTwips(const QWidget* w) { return w->width() * 15; }

namespace {
// A template, so that a Légende keeps its own type for the caller. kHérité is tested before the
// conversion to unsigned, since apparence::couleur would turn -1 into white.
template <class Étiquette>
Étiquette* habiller(Étiquette* l, const QFont& police, int fond, int couleurTexte) {
  l->setFont(police);
  l->setTextFormat(Qt::PlainText);
  if (fond != kHérité) apparence::couleurFond(l, apparence::couleur(unsigned(fond)));
  if (couleurTexte != kHérité) apparence::couleurTexte(l, apparence::couleur(unsigned(couleurTexte)));
  return l;
}
}  // namespace

QLabel* étiquette(QWidget* parent, const QString& texte, const QFont& police, int fond, int couleurTexte) {
  return habiller(new QLabel(texte, parent), police, fond, couleurTexte);
}

Légende* légende(QWidget* parent, const QString& texte, const QFont& police, int fond, int couleurTexte) {
  return habiller(new Légende(parent, texte), police, fond, couleurTexte);
}

Légende* légendeCentrée(QWidget* parent, const QString& texte, const QFont& police, int fond, int couleurTexte,
                        int gauche, int haut, int largeur, int hauteur, bool bordé) {
  Légende* l = légende(parent, texte, police, fond, couleurTexte);
  if (bordé) bordure(l);
  l->setAlignment(Qt::AlignCenter);
  // Placed last, so that the fitting done by placer finds the border already set.
  placer(l, gauche, haut, largeur, hauteur);
  return l;
}

void bordure(QLabel* l) {
  l->setFrameShape(QFrame::Box);
  l->setFrameShadow(QFrame::Plain);
  l->setLineWidth(1);
}

void dimensionner(QLabel* l) {
  l->adjustSize();
  // A label without text takes no width: nothing of its background shows.
  if (l->text().isEmpty()) l->resize(0, l->height());
}

void ajuster(QLabel* l, int gauche, int haut) {
  dimensionner(l);
  placer(l, gauche, haut);
}

// The present size is the hint, so adjustSize() keeps the button as placed instead of widening it
// to a one-line caption.
QSize BoutonEnveloppé::sizeHint() const { return size(); }

void BoutonEnveloppé::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style draws the button without its text, which would otherwise show on one line under the
  // wrapped caption.
  option.text.clear();
  p.drawControl(QStyle::CE_PushButton, option);
  p.setFont(font());
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

QPushButton* bouton(QWidget* parent, const QString& texte, const QFont& police, bool enveloppé) {
  QPushButton* b = enveloppé ? new BoutonEnveloppé(texte, parent) : new QPushButton(texte, parent);
  b->setFont(police);
  // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
  // it.
  b->setAutoDefault(false);
  return b;
}

}  // namespace controles
