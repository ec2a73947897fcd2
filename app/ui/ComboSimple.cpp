/*
 * Keeps an edit field and the list under it in step: a row that becomes current or is clicked is
 * copied from éléments_, whose indexes match the list's rows.
 */
#include "ComboSimple.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

ComboSimple::ComboSimple(QWidget* parent) : QWidget(parent) {
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  edit_ = new QLineEdit(this);
  liste_ = new QListWidget(this);
  disposition->addWidget(edit_);
  disposition->addWidget(liste_, 1);
  QObject::connect(liste_, &QListWidget::currentRowChanged, edit_, [this](int ligne) {
    if (ligne >= 0 && ligne < éléments_.size()) edit_->setText(éléments_.at(ligne));
  });
  // Clicking the row that is already current does not emit currentRowChanged, so this restores its
  // text after the user has edited the field.
  QObject::connect(liste_, &QListWidget::itemClicked, edit_, [this](QListWidgetItem* item) {
    const int ligne = liste_->row(item);
    if (ligne >= 0 && ligne < éléments_.size()) edit_->setText(éléments_.at(ligne));
  });
}

QString ComboSimple::texte() const { return edit_->text(); }
void ComboSimple::définirTexte(const QString& texte) { edit_->setText(texte); }
void ComboSimple::viderTexte() { edit_->clear(); }
void ComboSimple::focaliser() { edit_->setFocus(Qt::OtherFocusReason); }

void ComboSimple::définirÉléments(const QStringList& éléments) {
  éléments_ = éléments;
  // Without the blocker, refilling the list could emit currentRowChanged and overwrite the text in
  // the field.
  const QSignalBlocker bloqueur(liste_);
  liste_->clear();
  liste_->addItems(éléments_);
  liste_->setCurrentRow(-1);
}
