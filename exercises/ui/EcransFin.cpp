#include "EcransFin.h"

#include <QPainter>

#include "Apparence.h"
#include "Controles.h"
#include "NomsFenetres.h"

using apparence::couleur;
using apparence::police;
using controles::placer;

namespace {
// A screen without border or control box, kept out of the task bar, that
// does not take the keyboard from the exercise window.
void écranSansBord(QWidget* w) {
  w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  w->setAttribute(Qt::WA_ShowWithoutActivating);
}
}  // namespace

Cadre::Cadre(QWidget* parent, int largeurBord, const QColor& c) : QWidget(parent), largeur_(largeurBord), couleur_(c) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Cadre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen crayon(couleur_, largeur_);
  crayon.setJoinStyle(Qt::MiterJoin);
  p.setPen(crayon);
  p.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so half the stroke would fall outside the widget and be clipped.
  // Moving the rectangle in by half the width keeps it whole: a border of 8 moves in by 4.
  const qreal demi = largeur_ / 2.0;
  p.drawRect(QRectF(rect()).adjusted(demi, demi, -demi, -demi));
}

FenêtreBravo::FenêtreBravo(Programme& programme) {
  setObjectName(nomsFenêtres::kBravo);
  setWindowTitle(QStringLiteral("Bravo !"));
  écranSansBord(this);
  setFixedSize(apparence::pixels(7545), apparence::pixels(4065));
  apparence::couleurFond(this, Qt::white);

  struct Trait {
    int place, largeur, hauteur, bord;
    QColor couleur;
  };
  const QColor texteFenêtre = palette().color(QPalette::WindowText);
  const Trait traits[] = {{0, 7455, 3975, 8, texteFenêtre}, {240, 6975, 3495, 7, couleur(0x0000FF)}, {480, 6495, 3015, 6, couleur(0x00C000)}, {720, 6015, 2535, 5, couleur(0xFF0000)}, {960, 5535, 2055, 4, couleur(0xFF00FF)}, {1200, 5055, 1575, 3, couleur(0x000000)}};
  for (const Trait& t : traits) {
    auto* c = new Cadre(this, t.bord, t.couleur);
    placer(c, t.place, t.place, t.largeur, t.hauteur);
    Ligne.append(c);
  }
  // The words' box reaches over the innermost frame: it paints no background
  // of its own, so the frame shows whole around them on the screen's white.
  Label1 = controles::légendeCentrée(this, QStringLiteral("Bravo !"), police(QStringLiteral("Times New Roman"), 72),
                                     controles::kHérité, 0x0000FF, 1440, 1200, 4575, 1605, false);

  Timer1.surTop([this] { top(); });
  // Load: the frames and the words come up one by one from here.
  tops_ = 0;
  Timer1.démarrer();
  Label1->hide();
  if (programme.état.sons()) programme.services.sons.jouer(Son::Bravo);
  for (Cadre* c : Ligne) c->hide();
}

void FenêtreBravo::top() {
  ++tops_;
  if (tops_ <= Ligne.size()) {
    Ligne[tops_ - 1]->show();
  } else {
    Label1->show();
    Timer1.arrêter();
  }
}

void FenêtreBravo::showEvent(QShowEvent* e) {
  apparence::centrer(this);
  QWidget::showEvent(e);
}

FenêtreFin::FenêtreFin(Programme& programme) {
  setObjectName(nomsFenêtres::kFin);
  setWindowTitle(QStringLiteral("Fin"));
  écranSansBord(this);
  setFixedSize(apparence::pixels(1830), apparence::pixels(1215));
  apparence::couleurFond(this, couleur(0x00C000));
  lblFin = controles::légendeCentrée(this, QStringLiteral("Fin"), police(QStringLiteral("Times New Roman"), 48),
                                     0xFFFFFF, 0x0000FF, 68, 60, 1695, 1095, false);
  if (programme.état.sons()) programme.services.sons.jouer(Son::Fin);
}

void FenêtreFin::showEvent(QShowEvent* e) {
  apparence::centrer(this);
  QWidget::showEvent(e);
}
