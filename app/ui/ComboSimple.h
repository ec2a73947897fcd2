#pragma once
// A simple combo box: an edit field with its list always shown under it. The
// list keeps itself sorted; clicking an item (or moving on it with the keys)
// copies it into the edit field.
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;

class ComboSimple : public QWidget {
 public:
  explicit ComboSimple(QWidget* parent = nullptr);

  QString texte() const;
  void définirTexte(const QString& texte);
  void viderTexte();
  void focaliser();

  QStringList éléments() const { return éléments_; }
  void définirÉléments(const QStringList& éléments);

  QLineEdit* edit() const { return edit_; }
  QListWidget* liste() const { return liste_; }

 private:
  QLineEdit* edit_;
  QListWidget* liste_;
  QStringList éléments_;
};
