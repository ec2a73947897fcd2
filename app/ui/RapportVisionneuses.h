#pragma once
// The two results viewers: the chosen pupil's results (frmLecRésElCh) and a
// level's results for the whole class (frmLectRésultElèves). Both disable the
// main window from their opening until their "Fermer" and change no file.
#include <QDialog>
#include <QString>

#include "Programme.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class frmLecRésElCh : public QDialog, public Redémarrable {
 public:
  explicit frmLecRésElCh(Programme& programme);
  // Opening: takes the current pupil and class and shows the pupil's file.
  void démarrer() override;

  QLabel* lblNiveau;
  QLabel* lblRépJustes;
  QLabel* lblAides;
  QLabel* lblScore;
  QLabel* lblDate;
  QPlainTextEdit* txtRésultats;
  QPushButton* cmdFermer;

  QString Elève;
  QString NomClasse;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* évènement) override;

 private:
  void fermer();
  Programme& programme_;
  bool ouvert_ = false;
};

class frmLectRésultElèves : public QDialog, public Redémarrable {
 public:
  explicit frmLectRésultElèves(Programme& programme);
  // Opening: uses up the teacher password; starts with an empty list and level.
  void démarrer() override;

  QLabel* lblNiveau;
  QLineEdit* txtNiveau;
  QLabel* Label1;
  QLabel* lblNbRepJ;
  QLabel* Label2;
  QLabel* lblScore;
  QLabel* lblDate;
  QListWidget* lstRésultElèves;
  QPushButton* cmdAfficher;
  QPushButton* cmdEffacer;
  QPushButton* cmdFermer;

  // The rows of the list, in order.
  QStringList rangées() const;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* évènement) override;

 private:
  void afficher();
  void vider();
  void fermer();
  Programme& programme_;
  bool ouvert_ = false;
  // The width of the widest row's text, in pixels.
  int plusLarge_ = 0;
};
