#pragma once
// A dialog of the main window: shown modeless, it disables the main window
// from the time it opens to the time it closes (the program's state counts the
// dialogs open). Opening it again while it is open only brings it forward.
#include <QDialog>

#include "Programme.h"

class QLabel;

// A wrapped label whose text needs more lines than its design box holds grows
// downwards until the whole text shows, the feet of its last line included
// (its left, top and width kept), and goes under the other controls of the
// window.
void laisserVoirToutLeTexte(QLabel* étiquette);

class Dialogue : public QDialog, public Redémarrable {
 public:
  explicit Dialogue(Programme& programme);
  ~Dialogue() override;

  // Called by the registry each time a caller shows the window.
  void démarrer() final;
  bool ouvert() const { return ouvert_; }
  // Closes the dialog and enables the main window again (when no other
  // dialog holds it).
  void fermer();

 protected:
  // The window system's close (Alt+F4) goes through reject(), as Esc does;
  // a close by the program itself (the main window closing) just closes.
  void closeEvent(QCloseEvent* événement) override;
  // What the dialog does each time it opens (after the main window was
  // disabled).
  virtual void ouvrir() {}
  // A design window without a close box, centred, of a fixed size in twips.
  void dessiner(const QString& titre, int largeur, int hauteur, unsigned fond);

  // Enables the main window again (when no other dialog holds it) while the
  // dialog is still shown.
  void libérer();

  Programme& programme_;

 private:
  bool ouvert_ = false;
};
