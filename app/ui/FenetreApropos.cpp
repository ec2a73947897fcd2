/*
 * Builds a fixed box of three texts and one button, and keeps no state beyond that of the base
 * class. The ways out meet in the button's click: Enter reaches it through setDefault, Esc and
 * Alt+F4 through reject. The click calls fermer, which lets go of the main window and hides the
 * box.
 */
#include "FenetreApropos.h"

#include <QLabel>
#include <QPushButton>

#include "Apparence.h"
#include "Controles.h"

FenêtreApropos::FenêtreApropos(Programme& programme) : Dialogue(programme) {
  using controles::placer;
  dessiner(QStringLiteral("A propos "), 8565, 6465, 0xFFFFFF);
  const QFont police = apparence::police(QStringLiteral("Times New Roman"), 14.25);
  setFont(police);
  Label1 = controles::étiquette(this, QStringLiteral("TEMPIRA"), apparence::police(QStringLiteral("Times New Roman"), 36),
                                0xFFFFFF, 0x0000FF);
  Label1->setObjectName(QStringLiteral("Label1"));
  placer(Label1, 1462, 240, 5655, 735);
  Label5 = controles::étiquette(
      this, QStringLiteral("Logiciel d'entraînement à la conjugaison des principaux verbes de la langue française"),
      police, 0xFFFFFF, 0x000080);
  Label5->setObjectName(QStringLiteral("Label5"));
  placer(Label5, 1275, 1536, 6015, 615);
  Label6 = controles::étiquette(this, QStringLiteral("plusieurs niveaux de difficulté"), police, 0xFFFFFF,
                                0x800080);
  Label6->setObjectName(QStringLiteral("Label6"));
  placer(Label6, 2062, 2712, 4455, 375);
  // The texts are centred from the top of their boxes, wrapped, and shown whole.
  for (QLabel* l : {Label1, Label5, Label6}) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    // Measures at the label's present width, so placing and word wrap must come first: unwrapped,
    // a long text would count as one line and the label would not grow.
    laisserVoirToutLeTexte(l);
  }
  cmdOK = controles::bouton(this, QStringLiteral("&OK"), police);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  placer(cmdOK, 3675, 5520, 1215, 495);
  cmdOK->setDefault(true);
  QObject::connect(cmdOK, &QPushButton::clicked, this, [this] { fermer(); });
}

void FenêtreApropos::reject() { cmdOK->click(); }
