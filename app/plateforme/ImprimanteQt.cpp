/*
 * Prints styled text line by line by painting it on a QPrinter. Pieces gather in ligne_ with the
 * font current at that moment, and tracerLigne draws them together once the line ends. finDocument
 * flushes what is left, reports whether printing succeeded and resets the state, so the next call
 * opens a new document.
 */
#include "ImprimanteQt.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "Apparence.h"

namespace {

struct Morceau {
  QString texte;
  QFont police;
};

class ImprimanteQt : public IImprimante {
 public:
  void police(const QString& nom, double taillePoints, bool gras, bool italique, bool souligné) override {
    commencer();
    police_ = apparence::police(nom, taillePoints, gras, italique, souligné);
  }

  void imprimer(const QString& texte, bool finDeLigne) override {
    commencer();
    // The font is stored with the piece, so a later call to police changes only the pieces that
    // follow and one line can mix fonts.
    ligne_.append({texte, police_});
    if (finDeLigne) tracerLigne();
  }

  bool finDocument() override {
    commencer();
    // Text left without an end of line is still printed.
    if (!ligne_.isEmpty()) tracerLigne();
    bool réussi = !échec_;
    if (peintre_) {
      if (peintre_->isActive() && !peintre_->end()) réussi = false;
    }
    if (imprimante_ && imprimante_->printerState() == QPrinter::Error) réussi = false;
    // The painter goes before the printer it paints on. An empty imprimante_ is what makes
    // commencer open a new document.
    peintre_.reset();
    imprimante_.reset();
    ligne_.clear();
    échec_ = false;
    return réussi;
  }

 private:
  // A document starts with the first call after the previous one ended.
  void commencer() {
    if (imprimante_) return;
    imprimante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante_->setDocName(QStringLiteral("Tempira"));
    imprimante_->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    const QByteArray pdf = qgetenv("TEMPIRA_PDF");
    if (!pdf.isEmpty()) {
      imprimante_->setOutputFormat(QPrinter::PdfFormat);
      imprimante_->setOutputFileName(QString::fromLocal8Bit(pdf));
    } else {
      const QPrinterInfo défaut = QPrinterInfo::defaultPrinter();
      // imprimante_ stays set without a painter, so the rest of this document is skipped and
      // finDocument returns false.
      if (défaut.isNull()) {
        échec_ = true;
        return;
      }
      imprimante_->setOutputFormat(QPrinter::NativeFormat);
      imprimante_->setPrinterName(défaut.printerName());
    }
    police_ = apparence::police(QStringLiteral("Times New Roman"), 12);
    haut_ = 0;
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(imprimante_.get())) échec_ = true;
  }

  // Draws the line gathered so far under the previous one, on a new page when
  // it does not fit on this one.
  void tracerLigne() {
    const QList<Morceau> morceaux = ligne_;
    ligne_.clear();
    if (échec_ || !peintre_ || !peintre_->isActive()) return;
    qreal montée = 0, descente = 0, interligne = 0, largeur = 0;
    for (const Morceau& m : morceaux) {
      const QFontMetricsF mesure(m.police, imprimante_.get());
      montée = std::max(montée, mesure.ascent());
      descente = std::max(descente, mesure.descent());
      interligne = std::max(interligne, mesure.lineSpacing());
      largeur += mesure.horizontalAdvance(m.texte);
    }
    const QRectF page = imprimante_->pageLayout().paintRectPixels(imprimante_->resolution());
    // Testing haut_ > 0 keeps a line taller than the page from leaving a blank page first. With a
    // page height of 3000, haut_ at 2950 and a line of 100, 3050 exceeds 3000 and the line starts
    // a new page.
    if (haut_ > 0 && haut_ + std::max(interligne, montée + descente) > page.height()) {
      if (!imprimante_->newPage()) {
        échec_ = true;
        return;
      }
      haut_ = 0;
    }
    peintre_->save();
    // A line too wide is squeezed horizontally: 1250 wide on a page of 1000 gives a factor of 0.8.
    // The save and restore around it confine the scale to this line.
    if (largeur > page.width()) peintre_->scale(page.width() / largeur, 1.0);
    qreal gauche = 0;
    for (const Morceau& m : morceaux) {
      peintre_->setFont(m.police);
      // drawText takes the baseline, so adding the largest ascent lines up pieces of different
      // sizes.
      peintre_->drawText(QPointF(gauche, haut_ + montée), m.texte);
      gauche += QFontMetricsF(m.police, imprimante_.get()).horizontalAdvance(m.texte);
    }
    peintre_->restore();
    haut_ += interligne;
  }

  std::unique_ptr<QPrinter> imprimante_;
  std::unique_ptr<QPainter> peintre_;
  QFont police_;
  QList<Morceau> ligne_;
  qreal haut_ = 0;
  bool échec_ = false;
};

}  // namespace

std::unique_ptr<IImprimante> créerImprimanteQt() { return std::make_unique<ImprimanteQt>(); }
