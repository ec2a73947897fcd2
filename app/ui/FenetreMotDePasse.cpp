/*
 * Asks for the teacher's password and switches the teacher menus through the program's state,
 * which the main window follows. ok compares the typed text with the settings file and, whatever
 * the result, closes the dialog; annuler switches the menus off. Both release the main window
 * first and call fermer last.
 */
#include "FenetreMotDePasse.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Apparence.h"
#include "Controles.h"
#include "MotDePasse.h"

FenêtreMotDePasse::FenêtreMotDePasse(Programme& programme, QString fichierRéglages)
    : Dialogue(programme), fichierRéglages_(std::move(fichierRéglages)) {
  using controles::placer;
  dessiner(QStringLiteral("Mot de passe"), 4290, 1770, 0x0080FF);
  const QFont police = apparence::police(QStringLiteral("Times New Roman"), 12);
  setFont(police);

  lblMotDePasse = controles::étiquette(this, QStringLiteral("Tapez le mot de passe :"), police, 0x80C0FF,
                                       controles::kHérité);
  lblMotDePasse->setObjectName(QStringLiteral("lblMotDePasse"));
  controles::ajuster(lblMotDePasse, 360, 360);

  txtMotDePasse = new QLineEdit(this);
  txtMotDePasse->setObjectName(QStringLiteral("txtMotDePasse"));
  placer(txtMotDePasse, 480, 960, 2055, 405);
  txtMotDePasse->setEchoMode(QLineEdit::Password);
  // One "*" a character, whatever bullet the style would draw.
  txtMotDePasse->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  txtMotDePasse->setToolTip(QStringLiteral("Tapez le mot de passe dans cette zone."));

  cmdOK = controles::bouton(this, QStringLiteral("&OK"), police);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  placer(cmdOK, 2760, 240, 1215, 495);
  cmdOK->setToolTip(QStringLiteral("Cliquez ici pour aller à la suite."));
  cmdOK->setDefault(true);

  cmdAnnuler = controles::bouton(this, QStringLiteral("&Annuler"), police);
  cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
  placer(cmdAnnuler, 2760, 960, 1215, 495);
  cmdAnnuler->setToolTip(QStringLiteral("Cliquez ici pour annuler."));

  QObject::connect(cmdOK, &QPushButton::clicked, this, [this] { ok(); });
  QObject::connect(cmdAnnuler, &QPushButton::clicked, this, [this] { annuler(); });
}

// The same dialog object serves several openings, so text left from an earlier one is emptied here
// and the cursor put back in the field.
void FenêtreMotDePasse::ouvrir() {
  txtMotDePasse->clear();
  txtMotDePasse->setFocus(Qt::OtherFocusReason);
}

// Esc presses Annuler.
void FenêtreMotDePasse::reject() { cmdAnnuler->click(); }

void FenêtreMotDePasse::ok() {
  // Enables the main window before the check, hence before any message appears. The libérer inside
  // fermer then finds ouvert_ false and does nothing, so the lock is not given back twice.
  libérer();
  MDP = txtMotDePasse->text();
  txtMotDePasse->clear();
  using motdepasse::Vérification;
  const Vérification v = motdepasse::vérifier(MDP, fichierRéglages_);
  if (v == Vérification::Faux) {
    programme_.services.messages.erreur(QStringLiteral("Vous n'avez pas tapé le bon mot de passe !"));
  } else if (v != Vérification::Bon) {
    // No password can be right: the teacher is told which file to restore.
    const QString texte = v == Vérification::RéglagesAbsents
                              ? QStringLiteral(
                                    "Le fichier %1 est introuvable : le mot de passe de l'enseignant ne "
                                    "peut pas être vérifié tant que ce fichier n'est pas rétabli.")
                              : QStringLiteral(
                                    "Le fichier %1 est endommagé : le mot de passe de l'enseignant ne "
                                    "peut pas être vérifié tant que ce fichier n'est pas rétabli.");
    // Only the file's name is shown, without its folder.
    programme_.services.messages.erreur(texte.arg(QFileInfo(fichierRéglages_).fileName()));
  } else {
    // Reached for Bon alone. The other results leave the menus as they were, while annuler turns
    // them off.
    programme_.état.déverrouillerMenusEnseignant();
  }
  // Runs for a wrong password too, so a new try means opening the dialog again.
  fermer();
  programme_.ramenerPrincipale();
}

// Esc and Alt+F4 also end here, because reject clicks Annuler: leaving the dialog without OK
// switches the teacher menus off, even if they were on before it opened.
void FenêtreMotDePasse::annuler() {
  libérer();
  MDP.clear();
  txtMotDePasse->clear();
  programme_.état.désactiverMenusEnseignant();
  fermer();
}
