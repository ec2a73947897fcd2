#pragma once
// The labels of the window designs that have a box of their own (a place and
// a size): a caption that does not fit its box at the design's font is drawn
// whole in a smaller size, never cut. The box keeps its size, a caption that
// fits keeps the design's font exactly, and the rule applies again whenever
// the caption, the box, the wrapping or the design's font changes.
#include <QFont>
#include <QFontMetrics>
#include <functional>
#include <QLabel>
#include <QRect>
#include <QString>

namespace apparence {

// The smallest size a caption is drawn at, and the step it goes down by.
constexpr double kTailleMinimale = 6.0;
constexpr double kPasTaille = 0.25;

// The shrink-to-fit rule of every caption and every tense box: `départ`
// when the text fits at it (`tientÀ`), else the largest size below it, down
// by quarter points to `minimale`, at which it fits, else `minimale` (and
// `tient`, when given, is false).
double tailleQuiTient(double départ, double minimale, const std::function<bool(double)>& tientÀ,
                      bool* tient = nullptr);

// How far the deepest foot of the text's glyphs ("j", "g", "p") reaches below
// the font's descent, in pixels (0 when none does). The font's line height
// leaves this much of the last line's feet out.
int piedDépassant(const QFontMetrics& métriques, const QString& texte);

// Whether `texte` drawn with `police` inside `zone` (with the alignment and
// wrapping of `drapeaux`) shows whole: its lines no wider and no higher than
// the box, and their ink, from the tops of the first line to the feet of the
// last, inside.
bool tientDans(const QFont& police, const QString& texte, const QRect& zone, int drapeaux);

// The rectangle a label draws its caption in with a given font: its contents
// less its margin and, for a framed label, the indent its font gives.
QRect zoneDuTexte(const QLabel* étiquette, const QFont& police);

// The font `étiquette` shows its caption with when its box must hold it
// whole: `dessin` when the caption fits, else the largest smaller size (down
// by quarter points, no smaller than `minimale`) at which it fits, else that
// smallest size; `tient` (when given) tells whether the caption fits at it.
QFont policeQuiTient(const QLabel* étiquette, const QFont& dessin, double minimale = kTailleMinimale,
                     bool* tient = nullptr);

}  // namespace apparence

// A label with a box of its own. Its font, as set by the window, is the
// design's; the font it shows (font()) is the one the caption fits at.
class Légende : public QLabel {
 public:
  explicit Légende(QWidget* parent = nullptr, const QString& texte = QString());

  // Replaces the caption and fits it to the box.
  void setText(const QString& texte);
  // The design's font, which the label shows whenever the caption fits.
  QFont policeDessin() const { return dessin_; }
  // Fits the caption to the box again (after the alignment or the wrapping
  // changed).
  void ajuster();
  // A caption that does not fit even at `points` is drawn at that size cut
  // at its end ("…"), with the whole caption as the tooltip; text() stays
  // the whole caption.
  void couperEnDessousDe(double points);
  // Whether the caption is drawn cut.
  bool coupée() const { return coupée_; }

 protected:
  void changeEvent(QEvent* événement) override;
  void resizeEvent(QResizeEvent* événement) override;
  // A caption changed behind the label's back (through a plain QLabel
  // pointer) is fitted before it is drawn.
  void paintEvent(QPaintEvent* événement) override;

 private:
  struct Mesure {
    QString texte;
    QSize taille;
    Qt::Alignment alignement;
    bool enveloppe = false;
    QFont dessin;
    bool operator==(const Mesure&) const = default;
  };
  Mesure mesure() const;

  QFont dessin_;
  Mesure faite_;
  bool ajustement_ = false;
  double minimale_ = apparence::kTailleMinimale;
  bool couper_ = false;
  bool coupée_ = false;
};

// Replaces a label's caption; a label with a box of its own fits it there.
void écrireLégende(QLabel* étiquette, const QString& texte);
