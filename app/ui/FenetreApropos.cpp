/*
 * Builds the About box from fixed labels and one OK button, and sends both ways of closing it
 * through the button's click, which calls fermer().
 */
#include "FenetreApropos.h"

#include <QLabel>
#include <QPushButton>

#include "Apparence.h"

namespace {

QLabel* étiquette(QWidget* parent, const QString& nom, const QString& texte, QRect place, const QFont& police,
                  unsigned couleur) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  l->setGeometry(place);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setWordWrap(true);
  l->setFont(police);
  apparence::couleurs(l, apparence::couleur(0x00FFFFFF), apparence::couleur(couleur));
  // Comes last because the height needed depends on the width, font and word wrap set above.
  laisserVoirToutLeTexte(l);
  return l;
}

}  // namespace

FenêtreApropos::FenêtreApropos(Programme& programme) : Dialogue(programme) {
  using apparence::rect;
  dessiner(QStringLiteral("A propos "), 8565, 6465, 0x00FFFFFF);
  const QFont police = apparence::police(QStringLiteral("Times New Roman"), 14.25);
  setFont(police);
  Label1 = étiquette(this, QStringLiteral("Label1"), QStringLiteral("TEMPIRA"), rect(1462, 240, 5655, 735),
                     apparence::police(QStringLiteral("Times New Roman"), 36), 0x000000FF);
  Label5 = étiquette(this, QStringLiteral("Label5"),
                     QStringLiteral("Logiciel d'entraînement à la conjugaison des principaux verbes de la langue "
                                    "française"),
                     rect(1275, 1536, 6015, 615), police, 0x00000080);
  Label6 = étiquette(this, QStringLiteral("Label6"), QStringLiteral("plusieurs niveaux de difficulté"),
                     rect(2062, 2712, 4455, 375), police, 0x00800080);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(rect(3675, 5520, 1215, 495));
  // With autoDefault off, the button is the default one solely through the explicit call below.
  cmdOK->setAutoDefault(false);
  cmdOK->setDefault(true);
  QObject::connect(cmdOK, &QPushButton::clicked, this, [this] { fermer(); });
}

// Replaces QDialog's own reject, so Esc and the window system's close also reach fermer() and the
// main window is enabled again.
void FenêtreApropos::reject() { cmdOK->click(); }
