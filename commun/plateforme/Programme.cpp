/*
 * Builds each window from its registered factory the first time it is asked for, then finds it
 * again by name. Showing one goes through charger, then centring, show, the link between a dialog
 * and its opener, and last démarrer. The map holds guarded pointers, so a window destroyed
 * elsewhere counts as not loaded and is built anew on the next request. Closing everything spares
 * the main window.
 */
#include "Programme.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include "Apparence.h"
#include "NomsFenetres.h"

namespace {

// Gives the opener back the activation, and so the keyboard focus it had,
// when the dialog it watches is hidden.
class RetourÀLOuvreur : public QObject {
 public:
  // The filter is a child of the dialog, so it is destroyed with it.
  RetourÀLOuvreur(QWidget* dialogue, QWidget* ouvreur) : QObject(dialogue), ouvreur_(ouvreur) {
    setObjectName(kNom);
  }
  static inline const QString kNom = QStringLiteral("retourÀLOuvreur");
  void changer(QWidget* ouvreur) { ouvreur_ = ouvreur; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    // The guarded pointer is null once the opener is destroyed; a hidden or minimized opener is
    // left as it is.
    if (e->type() == QEvent::Hide && ouvreur_ && ouvreur_->isVisible() && !ouvreur_->isMinimized()) {
      ouvreur_->raise();
      ouvreur_->activateWindow();
    }
    return QObject::eventFilter(objet, e);
  }

 private:
  QPointer<QWidget> ouvreur_;
};

}  // namespace

Programme::~Programme() { fermerTout(); }

void Programme::enregistrer(const QString& nom, Fabrique fabrique) { fabriques_[nom] = std::move(fabrique); }

QWidget* Programme::charger(const QString& nom) {
  if (QWidget* w = chargée(nom)) return w;
  auto it = fabriques_.find(nom);
  if (it == fabriques_.end()) return nullptr;
  QWidget* w = (*it)(*this);
  fenêtres_[nom] = w;
  return w;
}

QWidget* Programme::chargée(const QString& nom) const {
  auto it = fenêtres_.find(nom);
  return it == fenêtres_.end() ? nullptr : it->data();
}

void Programme::montrer(const QString& nom) {
  QWidget* w = charger(nom);
  if (!w) return;
  // Read before show(), which makes the window visible and may change the active one. A dialog
  // already on screen keeps its first opener.
  const bool dialogue = w->windowType() == Qt::Dialog && !w->parentWidget() && !w->isVisible();
  QWidget* ouvreur = QApplication::activeWindow();
  // A window that has no place of its own opens in the middle of the screen,
  // inside it, rather than wherever the window manager would put it.
  if (w->isWindow() && !w->isVisible() && !w->testAttribute(Qt::WA_Moved)) apparence::centrer(w);
  w->show();
  if (dialogue) rattacher(w, ouvreur);
  w->raise();
  w->activateWindow();
  if (auto* r = dynamic_cast<Redémarrable*>(w)) r->démarrer();
}

void Programme::montrer(const QString& nom, const QStringList& remise) {
  // Stored before the window is shown, so that démarrer can already read it. It stays there
  // afterwards: a later montrer without a record finds the same one.
  remises_[nom] = remise;
  montrer(nom);
}

std::optional<QStringList> Programme::remiseDe(const QString& nom) const {
  const auto it = remises_.find(nom);
  if (it == remises_.end()) return std::nullopt;
  return *it;
}

void Programme::rattacher(QWidget* dialogue, QWidget* ouvreur) {
  if (!ouvreur || ouvreur == dialogue) ouvreur = principale();
  if (!ouvreur || ouvreur == dialogue) return;
  ouvreur = ouvreur->window();
  // winId() forces the native window to exist; without it windowHandle() can be null.
  dialogue->winId();
  ouvreur->winId();
  dialogue->windowHandle()->setTransientParent(ouvreur->windowHandle());
  // One filter per dialog: a second would also bring the former opener forward.
  if (QObject* retour = dialogue->findChild<QObject*>(RetourÀLOuvreur::kNom, Qt::FindDirectChildrenOnly)) {
    static_cast<RetourÀLOuvreur*>(retour)->changer(ouvreur);
  } else {
    dialogue->installEventFilter(new RetourÀLOuvreur(dialogue, ouvreur));
  }
}

void Programme::décharger(const QString& nom) {
  // Taken out of the map first, so chargée gives nullptr while the window closes. If closing
  // already destroyed it, the pointer is null and delete does nothing.
  QPointer<QWidget> w = fenêtres_.take(nom);
  if (!w) return;
  w->close();
  delete w.data();
}

QWidget* Programme::principale() const { return chargée(nomsFenêtres::kDébut); }

void Programme::ramenerPrincipale() {
  if (QWidget* w = principale()) {
    w->raise();
    w->activateWindow();
  }
}

QList<QWidget*> Programme::fenêtresChargées() const {
  QList<QWidget*> liste;
  for (auto it = fenêtres_.begin(); it != fenêtres_.end(); ++it)
    if (*it && it.key() != nomsFenêtres::kDébut) liste.append(it->data());
  return liste;
}

void Programme::fermerTout() {
  // A copy of the names, since décharger removes entries from the map during the loop.
  const QStringList noms = fenêtres_.keys();
  for (const QString& nom : noms)
    if (nom != nomsFenêtres::kDébut) décharger(nom);
}

void Programme::enregistrerCommande(const QString& nom, std::function<void()> commande) {
  commandes_[nom] = std::move(commande);
}

bool Programme::exécuter(const QString& nom) {
  auto it = commandes_.find(nom);
  if (it == commandes_.end()) return false;
  auto commande = *it;  // a copy: the command may register others
  commande();
  return true;
}
