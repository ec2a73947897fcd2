#include "ServicesQt.h"

#include <QDateTime>
#include <QInputDialog>
#include <QMessageBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

Réponse MessagesQt::message(const QString& texte, const QString& titre, Icône icône, Boutons boutons) {
  QMessageBox boîte(parent_ ? parent_() : nullptr);
  boîte.setWindowTitle(titre);
  boîte.setText(texte);
  switch (icône) {
    case Icône::Aucune: boîte.setIcon(QMessageBox::NoIcon); break;
    case Icône::Critique: boîte.setIcon(QMessageBox::Critical); break;
    case Icône::Information: boîte.setIcon(QMessageBox::Information); break;
    case Icône::Exclamation: boîte.setIcon(QMessageBox::Warning); break;
    case Icône::Question: boîte.setIcon(QMessageBox::Question); break;
  }
  QPushButton* ok = boîte.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  QPushButton* annuler = nullptr;
  if (boutons == Boutons::OKAnnuler) {
    annuler = boîte.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    boîte.setEscapeButton(annuler);
  } else {
    // Naming OK as the escape button lets Esc close a box that has no Cancel.
    boîte.setEscapeButton(ok);
  }
  boîte.setDefaultButton(ok);
  boîte.exec();
  return (annuler && boîte.clickedButton() == annuler) ? Réponse::Annuler : Réponse::OK;
}

std::optional<QString> SaisieQt::demander(const QString& invite, const QString& titre) {
  QInputDialog boîte(parent_ ? parent_() : nullptr);
  boîte.setWindowTitle(titre);
  boîte.setLabelText(invite);
  boîte.setTextValue(QString());
  boîte.setOkButtonText(QStringLiteral("OK"));
  boîte.setCancelButtonText(QStringLiteral("Annuler"));
  // The window manager writes the title in a bar of its own, bold and larger
  // than the text of the box, beside an icon and its buttons: the box is made
  // wide enough for the whole title to show there.
  QFont gras = boîte.font();
  gras.setBold(true);
  gras.setPointSizeF(gras.pointSizeF() * 1.25);
  const int barre = boîte.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &boîte);
  const int voulue = QFontMetrics(gras).horizontalAdvance(titre) + 4 * barre;
  // The box's layout sets its size from its contents: the text field asks
  // for that width (less the box's margins).
  if (auto* champ = boîte.findChild<QLineEdit*>()) {
    const QMargins marges = boîte.layout() ? boîte.layout()->contentsMargins() : QMargins();
    champ->setMinimumWidth(voulue - marges.left() - marges.right());
  }
  if (boîte.exec() != QDialog::Accepted) return std::nullopt;
  return boîte.textValue();
}

QDate HorlogeQt::aujourdhui() { return QDate::currentDate(); }

void HasardQt::initialiser() {
  // Until this runs, the generator starts from its fixed seed 1 and gives the same draws in each
  // run. The cast keeps the low 32 bits of the clock, the part that changes every millisecond.
  générateur_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

double HasardQt::tirer() { return générateur_.generateDouble(); }
