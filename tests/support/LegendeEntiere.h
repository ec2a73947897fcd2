#pragma once
// Whether a label shows its caption whole, seen on its pixels. A label clips
// its caption to its box; a larger copy of it is drawn offscreen, its box
// grown on every side where that leaves the caption's layout as it is
// (away from the side the caption is aligned to, and not across a wrapped
// caption's width), once with its caption and once without. The caption is
// whole when none of its ink (the pixels the two drawings do not share) lies
// beyond the box, where the label itself would cut it. (The sides that cannot
// grow are the ones the caption is laid out from, and the sides of a wrapped
// caption, which a caption crosses only with a word longer than its box.)
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

inline testing::AssertionResult légendeEntière(const QLabel* l) {
  constexpr int kMarge = 40;
  const Qt::Alignment a = l->alignment();
  const bool large = !l->wordWrap();
  const QMargins place(large && !(a & Qt::AlignLeft) ? kMarge : 0, a & Qt::AlignTop ? 0 : kMarge,
                       large && !(a & Qt::AlignRight) ? kMarge : 0, a & Qt::AlignBottom ? 0 : kMarge);
  const auto dessin = [&](const QString& texte) {
    QLabel copie;
    copie.setTextFormat(l->textFormat());
    copie.setText(texte);
    copie.setFont(l->font());
    copie.setAlignment(a);
    copie.setWordWrap(l->wordWrap());
    copie.setMargin(l->margin());
    copie.setIndent(l->indent());
    copie.setFrameShape(l->frameShape());
    copie.setFrameShadow(l->frameShadow());
    copie.setLineWidth(l->lineWidth());
    copie.setMidLineWidth(l->midLineWidth());
    copie.setPalette(l->palette());
    copie.setContentsMargins(l->contentsMargins());
    copie.resize(l->size() + QSize(place.left() + place.right(), place.top() + place.bottom()));
    QImage image(copie.size(), QImage::Format_ARGB32);
    image.fill(l->palette().color(l->backgroundRole()));
    copie.render(&image);
    return std::pair{image, copie.contentsRect().marginsRemoved(place)};
  };
  const auto [avec, boîte] = dessin(l->text());
  const QImage sans = dessin(QString()).first;
  if (boîte.size() != l->contentsRect().size())
    return testing::AssertionFailure() << "the copy's box is " << boîte.width() << " x " << boîte.height();
  QStringList encre;
  for (int y = 0; y < avec.height(); ++y)
    for (int x = 0; x < avec.width(); ++x)
      if (!boîte.contains(x, y) && avec.pixel(x, y) != sans.pixel(x, y) && encre.size() < 8)
        encre << QStringLiteral("(%1, %2)").arg(x - boîte.left()).arg(y - boîte.top());
  if (encre.isEmpty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << '"' << l->text().toStdString() << "\" at " << l->font().pointSizeF()
                                     << " pt is cut by its " << boîte.width() << " x " << boîte.height()
                                     << " box: ink at " << encre.join(QStringLiteral(", ")).toStdString();
}

// The number of lines a label's caption takes at its font.
inline int lignesDe(const QLabel* l) {
  const QFontMetrics m(l->font());
  const int drapeaux = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
  const int hauteur = m.boundingRect(QRect(0, 0, l->contentsRect().width(), 100000), drapeaux, l->text()).height();
  return (hauteur + m.leading()) / m.lineSpacing();
}
