#include "FenetreMotDePasse.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Apparence.h"
#include "MotDePasse.h"

FenêtreMotDePasse::FenêtreMotDePasse(Programme& programme, QString fichierRéglages)
    : Dialogue(programme), fichierRéglages_(std::move(fichierRéglages)) {
  using apparence::rect;
  dessiner(QStringLiteral("Mot de passe"), 4290, 1770, 0x000080FF);
  setFont(apparence::police(QStringLiteral("Times New Roman"), 12));

  lblMotDePasse = new QLabel(QStringLiteral("Tapez le mot de passe :"), this);
  lblMotDePasse->setObjectName(QStringLiteral("lblMotDePasse"));
  lblMotDePasse->move(apparence::pixels(360), apparence::pixels(360));
  apparence::couleurFond(lblMotDePasse, apparence::couleur(0x0080C0FF));
  lblMotDePasse->adjustSize();

  txtMotDePasse = new QLineEdit(this);
  txtMotDePasse->setObjectName(QStringLiteral("txtMotDePasse"));
  txtMotDePasse->setGeometry(rect(480, 960, 2055, 405));
  txtMotDePasse->setEchoMode(QLineEdit::Password);
  // One "*" a character, whatever bullet the style would draw.
  txtMotDePasse->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  txtMotDePasse->setToolTip(QStringLiteral("Tapez le mot de passe dans cette zone."));

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(rect(2760, 240, 1215, 495));
  cmdOK->setToolTip(QStringLiteral("Cliquez ici pour aller à la suite."));
  cmdOK->setAutoDefault(false);
  cmdOK->setDefault(true);

  cmdAnnuler = new QPushButton(QStringLiteral("&Annuler"), this);
  cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
  cmdAnnuler->setGeometry(rect(2760, 960, 1215, 495));
  cmdAnnuler->setToolTip(QStringLiteral("Cliquez ici pour annuler."));
  cmdAnnuler->setAutoDefault(false);

  QObject::connect(cmdOK, &QPushButton::clicked, this, [this] { ok(); });
  QObject::connect(cmdAnnuler, &QPushButton::clicked, this, [this] { annuler(); });
}

void FenêtreMotDePasse::ouvrir() {
  txtMotDePasse->clear();
  txtMotDePasse->setFocus(Qt::OtherFocusReason);
}

// Esc presses Annuler.
void FenêtreMotDePasse::reject() { cmdAnnuler->click(); }

void FenêtreMotDePasse::ok() {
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
    programme_.services.messages.erreur(texte.arg(QFileInfo(fichierRéglages_).fileName()));
  } else {
    programme_.état.déverrouillerMenusEnseignant();
  }
  fermer();
  programme_.ramenerPrincipale();
}

void FenêtreMotDePasse::annuler() {
  libérer();
  MDP.clear();
  txtMotDePasse->clear();
  programme_.état.désactiverMenusEnseignant();
  fermer();
}
