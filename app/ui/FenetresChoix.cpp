/*
 * Lets the user pick a class or a pupil from a list read from a file, or add a name to it first.
 * Opening reads and sorts the file and keeps a copy of it; Ajouter changes the shown list only; OK
 * checks the choice, saves what was added since the copy, publishes the name to the program state
 * and closes. The base class runs this sequence, and the two derived dialogs supply the file, the
 * kind of name, the way to save and what a choice sets off. The pupil dialog depends on the class
 * current when it opens.
 */
#include "FenetresChoix.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "Apparence.h"
#include "ComboSimple.h"
#include "Controles.h"
#include "FichierTexte.h"
#include "GardeNom.h"
#include "Legende.h"
#include "NomsFenetres.h"
#include "NomsFichiers.h"
#include "Registres.h"

namespace {

const QString kTimes = QStringLiteral("Times New Roman");

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, QRect place) {
  QPushButton* b = controles::bouton(parent, texte, apparence::police(kTimes, 12));
  b->setObjectName(nom);
  controles::placer(b, place);
  return b;
}

// An instruction keeps its design box: when its lines do not fit there, they
// are drawn smaller, whole, and never run under the list or the buttons.
Légende* consigne(QWidget* parent, const QString& nom, const QString& texte, QRect place, int couleur,
                  bool centré) {
  Légende* l = controles::légende(parent, texte, apparence::police(kTimes, 12, true), 0xC0FFC0, couleur);
  l->setObjectName(nom);
  l->setWordWrap(true);
  l->setAlignment((centré ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  controles::placer(l, place);
  return l;
}

}  // namespace

// The design is moved into dessin_ before the body runs, so the body reads dessin_ and not the
// emptied parameter. The list is not read here: fichierListe() is pure virtual and cannot be
// called until the derived object exists, so that is left to ouvrir().
DialogueChoix::DialogueChoix(Programme& programme, Dessin dessin) : Dialogue(programme), dessin_(std::move(dessin)) {
  dessiner(dessin_.titre, 6210, 4095, dessin_.fond);
  Combo1 = new ComboSimple(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setFont(apparence::police(kTimes, 12));
  controles::placer(Combo1, dessin_.combo);
  Combo1->setToolTip(dessin_.bulleCombo);
  cmdNouveau = bouton(this, dessin_.nomNouveau, dessin_.texteNouveau, dessin_.nouveau);
  cmdNouveau->setToolTip(QStringLiteral("Clique ici pour effacer la case d'à côté."));
  // An Enter that reaches the dialog while no other button has the focus presses this one, so it
  // empties the box instead of confirming a choice.
  cmdNouveau->setDefault(true);
  cmdAjouter = bouton(this, QStringLiteral("cmdAjouter"), QStringLiteral("&Ajouter"), dessin_.ajouter);
  cmdAjouter->setToolTip(dessin_.bulleAjouter);
  cmdOK = bouton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), dessin_.ok);
  cmdOK->setToolTip(QStringLiteral("Clique ici pour retourner au jeu."));
  Label1 = consigne(this, QStringLiteral("Label1"), dessin_.consigne1, dessin_.label1, 0x800080, true);
  Label3 = consigne(this, QStringLiteral("Label3"), dessin_.consigne3, dessin_.label3, 0x800080, false);
  Label4 = consigne(this, QStringLiteral("Label4"), QStringLiteral("Cliquez enfin sur OK."), dessin_.label4,
                    0x0000C0, true);
  QObject::connect(cmdNouveau, &QPushButton::clicked, this, [this] { nouveau(); });
  QObject::connect(cmdAjouter, &QPushButton::clicked, this, [this] { ajouter(); });
  QObject::connect(cmdOK, &QPushButton::clicked, this, [this] { ok(); });
}

// The base reject() is not called, so Esc does not close the dialog by itself: ok() runs with all
// its checks, and an empty or unlisted name leaves the dialog open with a message.
void DialogueChoix::reject() { cmdOK->click(); }

// Runs at each opening, so the names come from the file again and additions that were not saved
// last time are gone.
void DialogueChoix::ouvrir() {
  // The list sorts the names it is given.
  QStringList noms = registres::lireListe(fichierListe());
  registres::trier(noms);
  // This copy is the baseline for the save in ok(): names shown but absent from it count as added.
  // Taken after an addition, it would hide that name from the save.
  lus_ = noms;
  Combo1->définirÉléments(noms);
  Combo1->viderTexte();
  Combo1->focaliser();
}

void DialogueChoix::nouveau() {
  Combo1->viderTexte();
  Combo1->focaliser();
}

// Works on a copy of the shown names and puts it back only when the name was accepted, so a
// duplicate, an empty or a refused name leaves the list as it was. Nothing reaches the file until
// OK.
void DialogueChoix::ajouter() {
  QStringList liste = Combo1->éléments();
  const QString nom = registres::nomTapé(Combo1->texte());
  switch (registres::ajouter(liste, nom, sorte())) {
    case registres::Ajout::Ajouté:
      Combo1->définirÉléments(liste);
      break;
    case registres::Ajout::DéjàListé:
      programme_.services.messages.erreur(dessin_.déjàListé);
      break;
    case registres::Ajout::Vide:
      programme_.services.messages.erreur(dessin_.ajoutVide);
      break;
    case registres::Ajout::Refusé:
      programme_.services.messages.erreur(registres::messageRefus(nom, sorte()));
      break;
  }
  // Reached on all four outcomes, so a refused name has to be typed again. The refusal message was
  // built from nom and does not need the box.
  Combo1->viderTexte();
}

// The order matters: the choice is checked against the shown list, then the list is saved, then
// the name becomes current. A return before the end leaves the dialog open and the current name
// unchanged.
void DialogueChoix::ok() {
  const QString nom = registres::nomChoisi(Combo1->éléments(), Combo1->texte());
  switch (registres::choisir(Combo1->éléments(), nom, sorte())) {
    case registres::Choix::Vide:
      programme_.services.messages.erreur(dessin_.choixVide);
      return;
    case registres::Choix::NonListé:
      programme_.services.messages.erreur(dessin_.choixNonListé);
      return;
    case registres::Choix::Refusé:
      programme_.services.messages.erreur(registres::messageRefus(nom, sorte()));
      return;
    case registres::Choix::Trouvé:
      break;
  }
  // The names added here join the list as the file holds it now: another
  // program may have changed it since the dialog read it, and a list that
  // cannot be read is never written.
  const auto listés = enregistrer(lus_, Combo1->éléments());
  // The save is asked for even when nothing was added, because the list it returns is also needed
  // below to find the name as the file spells it. Without a value, the save failed.
  if (!listés) {
    programme_.services.messages.erreur(dessin_.listeNonEnregistrée);
    // A failed save does not block a name that was already in the file. With lus_ holding 5A, and
    // 5B added and chosen, 5A would go through in either dialog; 5B goes through in the class
    // dialog, where choixHorsListe() is true, and is held back when it is false, as for pupils.
    if (!lus_.contains(nom) && !choixHorsListe()) {
      // The dialog stays, showing the names that the list holds.
      Combo1->définirÉléments(lus_);
      // The additions have just been dropped from the list, so the box is emptied too; otherwise
      // it would still hold a name that is no longer listed.
      nouveau();
      return;
    }
  }
  // Another dialog may have listed the name under another case first.
  choisi(listés ? registres::nomListé(*listés, nom) : nom);
  // Closing comes last, so the program state already holds the chosen name when the dialog goes
  // away.
  fermer();
}

// Designated initializers must follow the order of the members of Dessin, so a member added there
// needs the same position here and in the pupil dialog. Rectangles are left, top, width and
// height: at 96 dpi a pixel is 15 twips, which makes the list's 1215 by 2175 equal to 81 by 145
// pixels. An empty bubble text gives no tooltip.
FenêtreChoixClasse::FenêtreChoixClasse(Programme& programme)
    : DialogueChoix(
          programme,
          {.titre = QStringLiteral("Entrée et choix de la classe"),
           .fond = 0x00FF00,
           .combo = {2280, 1320, 1215, 2175},
           .bulleCombo = {},
           .nomNouveau = QStringLiteral("cmdNouvelle"),
           .texteNouveau = QStringLiteral("&Nouvelle classe"),
           .nouveau = {3840, 1320, 1935, 495},
           .ajouter = {4080, 2160, 1455, 495},
           .bulleAjouter = {},
           .ok = {4080, 3000, 1455, 495},
           .consigne1 = QStringLiteral("Si le nom de la classe n'est pas dans la liste, cliquez sur le bouton Nouvelle "
                                       "classe;  tapez le nom de la classe dans la case vide ; cliquez ensuite sur "
                                       "Ajouter."),
           .label1 = {480, 240, 5295, 855},
           .consigne3 = QStringLiteral("Cliquez ici sur  le nom de la classe ; au besoin, faites défiler la liste en "
                                       "utilisant les flèches."),
           .label3 = {360, 1680, 1815, 1815},
           .label4 = {1320, 3600, 3135, 375},
           .déjàListé = QStringLiteral("Le nom de ta classe est déjà dans la liste !"),
           .ajoutVide = QStringLiteral("Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !"),
           .choixVide = QStringLiteral("Tu n'as pas cliqué sur le nom de ta classe !"),
           .choixNonListé =
               QStringLiteral("Tu n'as pas cliqué sur Ajouter ; le nom de ta classe n'est pas dans la liste !"),
           .listeNonEnregistrée = QStringLiteral("La liste des classes n'a pas pu être enregistrée !")}) {}

void FenêtreChoixClasse::ouvrir() {
  // The pupil dialog copies the class when it opens and would go on showing the pupils of the old
  // class after a change here, so it is closed first, without its OK and thus without saving its
  // additions. The cast gives null for a null pointer, which skips a dialog that is not loaded.
  if (auto* élèves = dynamic_cast<Dialogue*>(programme_.chargée(nomsFenêtres::kChoixElève)))
    if (élèves->ouvert()) élèves->fermer();
  DialogueChoix::ouvrir();
}

QString FenêtreChoixClasse::fichierListe() const { return nomsFichiers::kClasses; }
garde::Sorte FenêtreChoixClasse::sorte() const { return garde::Sorte::Classe; }

std::optional<QStringList> FenêtreChoixClasse::enregistrer(const QStringList& lus, const QStringList& affichés) {
  return registres::enregistrerAjouts(fichierListe(), lus, affichés);
}

// classe_ keeps the last class chosen in this dialog, while the program state holds the one that
// other windows read.
void FenêtreChoixClasse::choisi(const QString& nom) {
  classe_ = nom;
  programme_.état.définirClasse(classe_);
}

FenêtreChoixElève::FenêtreChoixElève(Programme& programme)
    : DialogueChoix(
          programme,
          {.titre = QStringLiteral("Entrée et choix des élèves"),
           .fond = 0xC0FFC0,
           .combo = {1800, 1320, 2535, 2175},
           .bulleCombo = QStringLiteral("Tape ton nom à côté de Nouveau ou clique dans la liste."),
           .nomNouveau = QStringLiteral("cmdNouveau"),
           .texteNouveau = QStringLiteral("&Nouveau"),
           .nouveau = {4560, 1320, 1455, 495},
           .ajouter = {4560, 2160, 1455, 495},
           .bulleAjouter = QStringLiteral("Clique ici pour ajouter ton nom dans la liste."),
           .ok = {4560, 3000, 1455, 495},
           .consigne1 = QStringLiteral("Si le nom de l'élève n'est pas dans la liste, cliquez sur Nouveau, puis tapez "
                                       "son prénom et son nom de famille dans la case Nouveau. Cliquez ensuite sur "
                                       "Ajouter."),
           .label1 = {360, 120, 5415, 975},
           .consigne3 = QStringLiteral("Cliquez ici sur le nom de l'élève. Au besoin, faites défiler la liste en "
                                       "utilisant les flèches."),
           .label3 = {120, 1680, 1695, 1695},
           .label4 = {1440, 3600, 3135, 375},
           .déjàListé = QStringLiteral("Ton nom est déjà dans la liste !"),
           .ajoutVide = QStringLiteral("Tu n'as pas tapé ton nom dans la case Nouveau !"),
           .choixVide = QStringLiteral("Tu n'as pas cliqué sur ton nom !"),
           .choixNonListé = QStringLiteral("Tu n'as pas cliqué sur Ajouter ; ton nom n'est pas dans la liste !"),
           .listeNonEnregistrée = QStringLiteral("La liste des élèves n'a pas pu être enregistrée !")}) {}

void FenêtreChoixElève::ouvrir() {
  // The class must be set before the base ouvrir(), which asks fichierListe() for a path built
  // from classe_; the other way round, the list of the previous class would be read.
  classe_ = programme_.état.classe();
  setWindowTitle(QStringLiteral("Entrée et choix des élèves     ") + classe_);
  DialogueChoix::ouvrir();
}

// A result is recorded only for a pupil on the class's list.
bool FenêtreChoixElève::choixHorsListe() const { return false; }

QString FenêtreChoixElève::fichierListe() const { return garde::fichierElèves(classe_); }
garde::Sorte FenêtreChoixElève::sorte() const { return garde::Sorte::Elève; }

// Saves under the class copied at opening, so the additions go to the list they were compared
// with, even if the current class has changed since.
std::optional<QStringList> FenêtreChoixElève::enregistrer(const QStringList& lus, const QStringList& affichés) {
  return registres::enregistrerAjoutsElèves(classe_, lus, affichés);
}

// Sets the state first, then tells the loaded windows, so a window that looks at the state while
// receiving the name finds the new pupil there.
void FenêtreChoixElève::choisi(const QString& nom) {
  nomElève_ = nom;
  programme_.état.définirNomElève(nomElève_);
  // The cast goes sideways from the widget to the ReçoitElève interface; windows that do not
  // implement it give null and are passed over.
  for (QWidget* w : programme_.fenêtresChargées())
    if (auto* r = dynamic_cast<ReçoitElève*>(w)) r->recevoirElève(nomElève_);
  const QString résultats = garde::fichierRésultats(nomElève_);
  // Assigned both ways, so choosing a pupil without a results file turns off a menu left on by the
  // previous one. The empty check comes first, so no existence test is made on an empty path.
  programme_.état.activerLectRésultElève(!résultats.isEmpty() && fichier::existe(résultats));
}
