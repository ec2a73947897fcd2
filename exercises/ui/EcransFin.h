#pragma once
// The two small borderless screens that close a run: frmBravo (six frames
// drawn from the outside in, then "Bravo !") and frmFin.
#include <QLabel>
#include <QList>
#include <QWidget>

#include "Legende.h"
#include "Minuterie.h"
#include "Programme.h"

// A rectangle outline of a given border width and colour, clear inside.
class Cadre : public QWidget {
 public:
  Cadre(QWidget* parent, int largeurBord, const QColor& couleur);
  int largeurBord() const { return largeur_; }
  QColor couleur() const { return couleur_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int largeur_;
  QColor couleur_;
};

class FenêtreBravo : public QWidget {
 public:
  explicit FenêtreBravo(Programme& programme);
  int tops() const { return tops_; }

  QList<Cadre*> Ligne;  // Ligne(0) outermost to Ligne(5)
  Légende* Label1;
  Minuterie Timer1{200};  // one frame a tick, outermost first, then the words

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void top();
  int tops_ = 0;
};

class FenêtreFin : public QWidget {
 public:
  explicit FenêtreFin(Programme& programme);
  Légende* lblFin;

 protected:
  void showEvent(QShowEvent* e) override;
};
