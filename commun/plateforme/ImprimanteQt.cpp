#include "ImprimanteQt.h"

#include <QDir>
#include <QFontMetricsF>
#include <QList>
#include <QVarLengthArray>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryFile>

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
    ligne_.append({texte, police_});
    if (finDeLigne) tracerLigne();
  }

  bool finDocument() override {
    commencer();
    if (!ligne_.isEmpty()) tracerLigne();
    bool réussi = !échec_;
    if (peintre_) {
      if (peintre_->isActive() && !peintre_->end()) réussi = false;
    }
    if (imprimante_ && imprimante_->printerState() == QPrinter::Error) réussi = false;
    if (réussi && !nomImprimante_.isEmpty()) réussi = envoyer();
    peintre_.reset();
    imprimante_.reset();
    temporaire_.reset();
    nomImprimante_.clear();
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
    const QByteArray pdf = qgetenv("TEMPIRA_PDF");
    if (!pdf.isEmpty()) {
      imprimante_->setOutputFormat(QPrinter::PdfFormat);
      imprimante_->setOutputFileName(QString::fromLocal8Bit(pdf));
    } else {
      // The page is laid out as a PDF on the default printer's paper, then
      // handed to the print system, which says whether it took the job (the
      // toolkit's own print engine does not tell when a printer refuses it).
      const QPrinterInfo défaut = QPrinterInfo::defaultPrinter();
      temporaire_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tempira-XXXXXX.pdf"));
      if (défaut.isNull() || !temporaire_->open()) {
        échec_ = true;
        return;
      }
      temporaire_->close();
      nomImprimante_ = défaut.printerName();
      imprimante_->setOutputFormat(QPrinter::PdfFormat);
      imprimante_->setOutputFileName(temporaire_->fileName());
      if (défaut.defaultPageSize().isValid()) imprimante_->setPageSize(défaut.defaultPageSize());
    }
    // Narrow margins, so that a results line in Courier New 12 fits the width.
    imprimante_->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    police_ = apparence::police(QStringLiteral("Times New Roman"), 12);
    haut_ = 0;
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(imprimante_.get())) échec_ = true;
  }

  // Draws the line gathered so far under the previous one, on a new page when
  // it does not fit on this one.
  void tracerLigne() {
    QList<Morceau> morceaux;
    morceaux.swap(ligne_);
    if (échec_ || !peintre_ || !peintre_->isActive()) return;
    // Each piece is measured once: its width serves for the fit to the page
    // and for the place of the next piece.
    QVarLengthArray<qreal, 8> largeurs;
    qreal montée = 0, descente = 0, interligne = 0, largeur = 0;
    for (const Morceau& m : morceaux) {
      const QFontMetricsF mesure(m.police, imprimante_.get());
      montée = std::max(montée, mesure.ascent());
      descente = std::max(descente, mesure.descent());
      interligne = std::max(interligne, mesure.lineSpacing());
      largeurs.append(mesure.horizontalAdvance(m.texte));
      largeur += largeurs.back();
    }
    const QRectF page = imprimante_->pageLayout().paintRectPixels(imprimante_->resolution());
    if (haut_ > 0 && haut_ + std::max(interligne, montée + descente) > page.height()) {
      if (!imprimante_->newPage()) {
        échec_ = true;
        return;
      }
      haut_ = 0;
    }
    peintre_->save();
    if (largeur > page.width()) peintre_->scale(page.width() / largeur, 1.0);
    qreal gauche = 0;
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
      peintre_->setFont(morceaux[i].police);
      peintre_->drawText(QPointF(gauche, haut_ + montée), morceaux[i].texte);
      gauche += largeurs[i];
    }
    peintre_->restore();
    haut_ += interligne;
  }

  // Sends the finished document to the default printer; false when the print
  // system refuses it.
  bool envoyer() {
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), nomImprimante_, QStringLiteral("-t"),
                                    QStringLiteral("Tempira"), QStringLiteral("--"), temporaire_->fileName()});
    if (!lp.waitForFinished(60000)) {
      lp.kill();
      lp.waitForFinished();
      return false;
    }
    return lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
  }

  std::unique_ptr<QPrinter> imprimante_;
  std::unique_ptr<QTemporaryFile> temporaire_;
  QString nomImprimante_;
  std::unique_ptr<QPainter> peintre_;
  QFont police_;
  QList<Morceau> ligne_;
  qreal haut_ = 0;
  bool échec_ = false;
};

}  // namespace

std::unique_ptr<IImprimante> créerImprimanteQt() { return std::make_unique<ImprimanteQt>(); }
