#include "Programme.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "Apparence.h"
#include "Legende.h"

namespace {

// Gives the opener back the activation, and so the keyboard focus it had,
// when the dialog it watches is hidden.
class RetourÀLOuvreur : public QObject {
 public:
  RetourÀLOuvreur(QWidget* dialogue, QWidget* ouvreur) : QObject(dialogue), ouvreur_(ouvreur) {
    setObjectName(kNom);
  }
  static inline const QString kNom = QStringLiteral("retourÀLOuvreur");
  void changer(QWidget* ouvreur) { ouvreur_ = ouvreur; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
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

QString ContrôlesDébut::classe() const { return lblClasse ? lblClasse->text() : QString(); }
QString ContrôlesDébut::nomElève() const { return lblNomElève ? lblNomElève->text() : QString(); }

void ContrôlesDébut::définirClasse(const QString& classe) {
  if (lblClasse) écrireLégende(lblClasse, classe);
}

void ContrôlesDébut::définirNomElève(const QString& nom) {
  if (lblNomElève) écrireLégende(lblNomElève, nom);
  if (nom.isEmpty()) {
    if (mnuImpRésultElèveChoisi) mnuImpRésultElèveChoisi->setEnabled(false);
    if (mnuSupRésultElevChoisi) mnuSupRésultElevChoisi->setEnabled(false);
  }
}

bool ContrôlesDébut::sons() const { return mnuSons && mnuSons->isChecked(); }

void ContrôlesDébut::activerBoutonsTemps(bool actif) {
  for (QPushButton* b : cmd)
    if (b) b->setEnabled(actif);
}

void ContrôlesDébut::activerLectRésultElève(bool actif) {
  if (mnuLectRésultElève) mnuLectRésultElève->setEnabled(actif);
}

std::array<QAction*, 7> ContrôlesDébut::menusEnseignant() const {
  return {mnuLectRésultElèves, mnuImpRésultElèveChoisi, mnuImpRésultatsElèves, mnuSupRésultElevChoisi,
          mnuSuppRésultatsElèves, mnuEleveDefaut, mnuEnleverEleveDefaut};
}

void ContrôlesDébut::désactiverMenusEnseignant() {
  for (QAction* a : menusEnseignant())
    if (a) a->setEnabled(false);
}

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

void Programme::rattacher(QWidget* dialogue, QWidget* ouvreur) {
  if (!ouvreur || ouvreur == dialogue) ouvreur = début.fenêtre;
  if (!ouvreur || ouvreur == dialogue) return;
  ouvreur = ouvreur->window();
  dialogue->winId();
  ouvreur->winId();
  dialogue->windowHandle()->setTransientParent(ouvreur->windowHandle());
  if (QObject* retour = dialogue->findChild<QObject*>(RetourÀLOuvreur::kNom, Qt::FindDirectChildrenOnly)) {
    static_cast<RetourÀLOuvreur*>(retour)->changer(ouvreur);
  } else {
    dialogue->installEventFilter(new RetourÀLOuvreur(dialogue, ouvreur));
  }
}

void Programme::décharger(const QString& nom) {
  QPointer<QWidget> w = fenêtres_.take(nom);
  if (!w) return;
  w->close();
  delete w.data();
}

QList<QWidget*> Programme::fenêtresChargées() const {
  QList<QWidget*> liste;
  for (const auto& w : fenêtres_)
    if (w && w.data() != début.fenêtre) liste.append(w.data());
  return liste;
}

void Programme::fermerTout() {
  const QStringList noms = fenêtres_.keys();
  for (const QString& nom : noms) {
    QWidget* w = chargée(nom);
    if (w && w == début.fenêtre) continue;
    décharger(nom);
  }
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

void Programme::verrouillerDébut() {
  ++verrous_;
  if (début.fenêtre) début.fenêtre->setEnabled(false);
}

void Programme::libérerDébut() {
  if (verrous_ > 0) --verrous_;
  if (verrous_ == 0 && début.fenêtre) début.fenêtre->setEnabled(true);
}
