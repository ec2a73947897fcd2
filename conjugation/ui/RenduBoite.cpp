/*
 * Draws a Boîte, a text with one colour per character, in a QTextEdit and can read it back from
 * there. afficherBoîte writes the text at the size asked for, measures it with toutVisible and, if
 * it overflows, writes it again at smaller sizes. Two properties on the control keep the size
 * asked for and the size drawn apart, so a box that was shrunk still reads back with its own size.
 * couleurQt serves both directions.
 */
#include "RenduBoite.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "Apparence.h"
#include "Legende.h"

namespace {

const char* kTaille = "tailleBoîte";

// Replaces the whole document, inserting each run of characters of one colour in one go: rend[s]
// takes two insertions, a black one and a red one.
void écrire(QTextEdit* contrôle, const Boîte& boîte, double points) {
  QTextDocument* doc = contrôle->document();
  doc->clear();
  doc->setDocumentMargin(2);
  const QFont police = apparence::police(QStringLiteral("Times New Roman"), points, true);
  doc->setDefaultFont(police);
  QTextCursor curseur(doc);
  QTextCharFormat format;
  format.setFont(police);
  format.setForeground(Qt::black);
  // Gives the first block the font as well, so that an empty first line, as in braire's boxes, is
  // as high as the others.
  curseur.setBlockCharFormat(format);
  // A final line break is not drawn: it would only add an empty line below
  // the last one, which cannot be seen but could push the text past the box.
  QString t = boîte.texte;
  // Drops one CR LF only: a text that ends in two keeps an empty last line.
  if (t.endsWith(kFinLigne)) t.chop(2);
  QString morceau;
  Couleur courante = Couleur::Noir;
  // Uses courante, so it must run before courante takes the next colour.
  auto vider = [&] {
    if (morceau.isEmpty()) return;
    format.setForeground(couleurQt(courante));
    curseur.insertText(morceau, format);
    morceau.clear();
  };
  for (qsizetype i = 0; i < t.size(); ++i) {
    // Only the pair CR LF starts a new block. Both characters have their place in couleurs, so i
    // stays the index for text and colours alike.
    if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
      vider();
      curseur.insertBlock(QTextBlockFormat(), format);
      ++i;
      continue;
    }
    // Characters beyond the end of couleurs are black.
    const Couleur c = i < qsizetype(boîte.couleurs.size()) ? boîte.couleurs[i] : Couleur::Noir;
    if (c != courante) vider();
    courante = c;
    morceau += t[i];
  }
  vider();
  contrôle->setProperty("tailleDessinée", points);
}

}  // namespace

QColor couleurQt(Couleur c) {
  switch (c) {
    case Couleur::Terminaison: return apparence::couleur(0x0000FF);
    case Couleur::MarqueFutur: return apparence::couleur(0xFF0000);
    case Couleur::Auxiliaire: return apparence::couleur(0xFF00FF);
    case Couleur::Noir: break;
  }
  return apparence::couleur(0x000000);
}

QTextEdit* créerBoîteTemps(QWidget* parent) {
  auto* e = new QTextEdit(parent);
  e->setReadOnly(true);
  e->setUndoRedoEnabled(false);
  // Without wrapping, a long line widens the document, which is how toutVisible notices it.
  e->setLineWrapMode(QTextEdit::NoWrap);
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setTextInteractionFlags(Qt::NoTextInteraction);
  e->setFocusPolicy(Qt::NoFocus);
  apparence::couleurFond(e, Qt::white);
  return e;
}

bool toutVisible(const QTextEdit* contrôle) {
  const QSizeF taille = contrôle->document()->size();
  const QSize vue = contrôle->viewport()->size();
  return taille.width() <= vue.width() && taille.height() <= vue.height();
}

void afficherBoîte(QTextEdit* contrôle, const Boîte& boîte) {
  contrôle->setProperty(kTaille, boîte.taille);
  double écrite = 0;
  // Each trial really rewrites the control; écrite remembers the size of the last one.
  const auto tientÀ = [&](double points) {
    écrire(contrôle, boîte, points);
    écrite = points;
    return toutVisible(contrôle);
  };
  if (!tientÀ(boîte.taille)) {
    // The search goes down from a first guess made from the overflow.
    const QSizeF taille = contrôle->document()->size();
    const QSize vue = contrôle->viewport()->size();
    const double rapport = qMin(vue.width() / taille.width(), vue.height() / taille.height());
    // Scales by the tighter dimension and rounds down to a quarter point: size 12 with 160 pixels
    // for a text 200 high gives 9.6, so 9.5.
    const double essai = qMax(apparence::kTailleMinimale, std::floor(boîte.taille * rapport * 4) / 4);
    const double points = apparence::tailleQuiTient(essai, apparence::kTailleMinimale, tientÀ);
    // The last size tried need not be the one chosen; if it differs, the text is written once
    // more.
    if (écrite != points) écrire(contrôle, boîte, points);
  }
  contrôle->verticalScrollBar()->setValue(0);
  contrôle->horizontalScrollBar()->setValue(0);
}

double tailleDessinée(const QTextEdit* contrôle) { return contrôle->property("tailleDessinée").toDouble(); }

Boîte boîteAffichée(const QTextEdit* contrôle) {
  Boîte b;
  b.taille = contrôle->property(kTaille).toDouble();
  const QTextDocument* doc = contrôle->document();
  QString texte;
  std::vector<Couleur> couleurs;
  for (QTextBlock bloc = doc->begin(); bloc.isValid(); bloc = bloc.next()) {
    if (bloc != doc->begin()) {
      texte += kFinLigne;
      // Two black entries for CR LF keep couleurs as long as texte.
      couleurs.insert(couleurs.end(), kFinLigne.size(), Couleur::Noir);
    }
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QColor qc = f.charFormat().foreground().color();
      Couleur c = Couleur::Noir;
      // Finds the Couleur by comparing drawn colours, so couleurQt must give each a distinct one,
      // and a new Couleur must be added to this list or it reads back as Noir.
      for (Couleur k : {Couleur::Terminaison, Couleur::MarqueFutur, Couleur::Auxiliaire})
        if (couleurQt(k) == qc) c = k;
      texte += f.text();
      couleurs.insert(couleurs.end(), f.text().size(), c);
    }
  }
  b.texte = texte;
  b.couleurs = couleurs;
  return b;
}
