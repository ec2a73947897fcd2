#include "ServicesQt.h"

#include <QDateTime>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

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
  if (boîte.exec() != QDialog::Accepted) return std::nullopt;
  return boîte.textValue();
}

QDate HorlogeQt::aujourdhui() { return QDate::currentDate(); }

void HasardQt::initialiser() {
  générateur_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

double HasardQt::tirer() { return générateur_.generateDouble(); }
