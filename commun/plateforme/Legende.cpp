#include "Legende.h"

#include <QEvent>
#include <QPainter>
#include <QSet>
#include <QStyle>

namespace apparence {

namespace {

// How far the glyphs of a text reach above and below their baseline (the
// highest top, negative, and the deepest foot), in pixels.
struct Encre {
  int haut = 0;
  int pied = 0;
};

Encre encre(const QFontMetrics& métriques, const QString& texte) {
  Encre e;
  QSet<QChar> vus;
  for (QChar c : texte) {
    if (c.isSpace() || vus.contains(c)) continue;
    vus.insert(c);
    const QRect glyphe = métriques.boundingRect(c);
    e.haut = qMin(e.haut, glyphe.y());
    e.pied = qMax(e.pied, glyphe.y() + glyphe.height());
  }
  return e;
}

}  // namespace

int piedDépassant(const QFontMetrics& métriques, const QString& texte) {
  return qMax(0, encre(métriques, texte).pied - métriques.descent());
}

bool tientDans(const QFont& police, const QString& texte, const QRect& zone, int drapeaux) {
  if (texte.isEmpty()) return true;
  const QFontMetrics m(police);
  // Measured from the top in a box as high as need be: the wrapped lines,
  // their widest and their height.
  const int horizontal = drapeaux & ~int(Qt::AlignVertical_Mask);
  const QRect besoin = m.boundingRect(QRect(0, 0, zone.width(), 1 << 20), horizontal | Qt::AlignTop, texte);
  if (besoin.width() > zone.width() || besoin.height() > zone.height()) return false;
  // The lines stand as the label aligns them; their ink must lie inside the
  // box as well, from the tallest top of the first line (an accent on a
  // capital) to the deepest foot of the last ("j", "g"), which can reach
  // past the lines' own height.
  double haut = 0;
  if (drapeaux & Qt::AlignBottom)
    haut = zone.height() - besoin.height();
  else if (drapeaux & Qt::AlignVCenter)
    haut = (zone.height() - besoin.height()) / 2.0;
  Encre e = encre(m, texte);
  if (police.underline()) e.pied = qMax(e.pied, m.underlinePos() + m.lineWidth());
  const double dessus = haut + m.ascent() + e.haut;
  const double dessous = haut + besoin.height() - m.descent() + e.pied;
  return dessus >= 0 && dessous <= zone.height();
}

QRect zoneDuTexte(const QLabel* étiquette, const QFont& police) {
  QRect zone = étiquette->contentsRect();
  const int marge = étiquette->margin();
  zone.adjust(marge, marge, -marge, -marge);
  int retrait = étiquette->indent();
  if (retrait < 0 && étiquette->frameWidth() > 0) retrait = QFontMetrics(police).horizontalAdvance(u'x') / 2 - marge;
  if (retrait > 0) {
    const Qt::Alignment a = QStyle::visualAlignment(étiquette->layoutDirection(), étiquette->alignment());
    if (a & Qt::AlignLeft) zone.setLeft(zone.left() + retrait);
    if (a & Qt::AlignRight) zone.setRight(zone.right() - retrait);
    if (a & Qt::AlignTop) zone.setTop(zone.top() + retrait);
    if (a & Qt::AlignBottom) zone.setBottom(zone.bottom() - retrait);
  }
  return zone;
}

double tailleQuiTient(double départ, double minimale, const std::function<bool(double)>& tientÀ, bool* tient) {
  bool tenue = true;
  if (!tient) tient = &tenue;
  *tient = true;
  if (tientÀ(départ)) return départ;
  for (double points = départ - kPasTaille; points >= minimale; points -= kPasTaille)
    if (tientÀ(points)) return points;
  // Nothing fits: the smallest size shows the most of it.
  *tient = false;
  return qMin(départ, minimale);
}

QFont policeQuiTient(const QLabel* étiquette, const QFont& dessin, double minimale, bool* tient) {
  const Qt::Alignment a = QStyle::visualAlignment(étiquette->layoutDirection(), étiquette->alignment());
  const int drapeaux = int(a) | (étiquette->wordWrap() ? int(Qt::TextWordWrap) : 0);
  const QString texte = étiquette->text();
  if (dessin.pointSizeF() <= 0) {
    if (tient) *tient = true;
    return dessin;
  }
  QFont police = dessin;
  const auto tientÀ = [&](double points) {
    police.setPointSizeF(points);
    return tientDans(police, texte, zoneDuTexte(étiquette, police), drapeaux);
  };
  const double points = tailleQuiTient(dessin.pointSizeF(), minimale, tientÀ, tient);
  if (points == dessin.pointSizeF()) return dessin;
  police.setPointSizeF(points);
  return police;
}

}  // namespace apparence

Légende::Légende(QWidget* parent, const QString& texte) : QLabel(texte, parent), dessin_(font()) {
  // A caption is text as it stands: a name holding "<" is no markup.
  setTextFormat(Qt::PlainText);
}

void Légende::setText(const QString& texte) {
  QLabel::setText(texte);
  ajuster();
}

Légende::Mesure Légende::mesure() const { return {text(), size(), alignment(), wordWrap(), dessin_}; }

void Légende::ajuster() {
  if (ajustement_) return;
  const Mesure m = mesure();
  if (m == faite_) return;
  ajustement_ = true;
  bool tient = true;
  const QFont voulue = apparence::policeQuiTient(this, dessin_, minimale_, &tient);
  if (!(font() == voulue)) setFont(voulue);
  if (couper_) {
    coupée_ = !tient;
    setToolTip(coupée_ ? text() : QString());
  }
  ajustement_ = false;
  faite_ = m;
}

void Légende::couperEnDessousDe(double points) {
  couper_ = true;
  minimale_ = points;
  faite_ = Mesure{};
  ajuster();
}

void Légende::changeEvent(QEvent* événement) {
  QLabel::changeEvent(événement);
  // A font set from outside is the design's.
  if (événement->type() == QEvent::FontChange && !ajustement_) {
    dessin_ = font();
    ajuster();
  }
}

void Légende::resizeEvent(QResizeEvent* événement) {
  QLabel::resizeEvent(événement);
  ajuster();
}

void Légende::paintEvent(QPaintEvent* événement) {
  ajuster();
  if (!coupée_) {
    QLabel::paintEvent(événement);
    return;
  }
  // The frame, then the caption cut at its end to the width of its box.
  QFrame::paintEvent(événement);
  QPainter peintre(this);
  const QRect zone = apparence::zoneDuTexte(this, font());
  const QString coupé = fontMetrics().elidedText(text(), Qt::ElideRight, zone.width());
  style()->drawItemText(&peintre, zone, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                        isEnabled(), coupé, foregroundRole());
}

void écrireLégende(QLabel* étiquette, const QString& texte) {
  if (auto* l = dynamic_cast<Légende*>(étiquette))
    l->setText(texte);
  else
    étiquette->setText(texte);
}
