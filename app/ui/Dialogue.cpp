/*
 * Keeps each dialog's hold on the main window balanced: démarrer takes one lock on the program's
 * state and libérer gives it back. The flag ouvert_ pairs them, so fermer, closeEvent and the
 * destructor may all call libérer and the lock is returned once per opening.
 */
#include "Dialogue.h"

#include <QCloseEvent>
#include <QLabel>

#include "Apparence.h"
#include "Legende.h"

void laisserVoirToutLeTexte(QLabel* étiquette) {
  // The line height leaves out what the deepest feet reach below the
  // font's descent: the last line's "j" or "g" keeps it.
  const int hauteur = étiquette->heightForWidth(étiquette->width()) +
                      apparence::piedDépassant(étiquette->fontMetrics(), étiquette->text());
  if (hauteur > étiquette->height()) étiquette->resize(étiquette->width(), hauteur);
  étiquette->lower();
}

Dialogue::Dialogue(Programme& programme) : QDialog(nullptr), programme_(programme) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
}

Dialogue::~Dialogue() { libérer(); }

void Dialogue::dessiner(const QString& titre, int largeur, int hauteur, unsigned fond) {
  setWindowTitle(titre);
  setFixedSize(apparence::pixels(largeur), apparence::pixels(hauteur));
  apparence::couleurFond(this, apparence::couleur(fond));
}

void Dialogue::démarrer() {
  if (ouvert_) return;
  ouvert_ = true;
  programme_.état.verrouillerDébut();
  apparence::centrer(this);
  ouvrir();
}

void Dialogue::fermer() {
  // Released before hiding, since a window that is still disabled cannot take the activation when
  // the dialog goes.
  libérer();
  hide();
}

void Dialogue::libérer() {
  if (!ouvert_) return;
  ouvert_ = false;
  programme_.état.libérerDébut();
}

void Dialogue::closeEvent(QCloseEvent* événement) {
  if (événement->spontaneous()) {
    // QDialog turns this into reject(), whose override may click a button that ends in fermer.
    QDialog::closeEvent(événement);
    return;
  }
  libérer();
  événement->accept();
}
