#pragma once
// Whether a label shows its caption whole: measured with the label's own font
// in its rectangle, its lines (wrapped as the label wraps them) are no wider
// than the label's contents, their boxes no higher, and the ink of the
// caption, from the top of its tallest letter on the first line to the foot
// of its deepest on the last ("j", "g"), lies inside.
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

inline testing::AssertionResult légendeEntière(const QLabel* l) {
  const QRect zone = l->contentsRect();
  const QFontMetrics m(l->font());
  const int drapeaux = int(l->alignment() & Qt::AlignHorizontal_Mask) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
  const QRect lignes = m.boundingRect(QRect(0, 0, zone.width(), 100000), drapeaux | Qt::AlignTop, l->text());
  int dessus = 0, pied = 0;
  for (QChar c : l->text()) {
    if (c.isSpace()) continue;
    dessus = qMin(dessus, m.boundingRect(c).top());
    pied = qMax(pied, m.boundingRect(c).bottom() + 1);
  }
  const double haut = (l->alignment() & Qt::AlignVCenter) ? (zone.height() - lignes.height()) / 2.0 : 0;
  const double encreHaut = haut + m.ascent() + dessus;
  const double encreBas = haut + lignes.height() - m.descent() + pied;
  if (lignes.width() <= zone.width() && lignes.height() <= zone.height() && encreHaut >= 0 &&
      encreBas <= zone.height())
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << '"' << l->text().toStdString() << "\" at " << l->font().pointSizeF()
                                     << " pt needs " << lignes.width() << " x " << lignes.height() << " (ink "
                                     << encreHaut << " to " << encreBas << ") in " << zone.width() << " x "
                                     << zone.height();
}

// The number of lines a label's caption takes at its font.
inline int lignesDe(const QLabel* l) {
  const QFontMetrics m(l->font());
  const int drapeaux = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
  const int hauteur = m.boundingRect(QRect(0, 0, l->contentsRect().width(), 100000), drapeaux, l->text()).height();
  return (hauteur + m.leading()) / m.lineSpacing();
}
