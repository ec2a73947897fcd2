#pragma once
// frmConjug, the conjugation-table window: each time a caller shows it, takes
// the infinitive that the caller wrote into "Infinitif.txt" and handed over
// with it, has the classifier conjugate it and shows the header and the 11
// tense boxes.
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>
#include <array>
#include <memory>

#include "Classifieur.h"
#include "Etat.h"
#include "Legende.h"
#include "Programme.h"

class FenêtreConjug : public QWidget, public Redémarrable {
 public:
  // The conjugation state outlives the window: it lives as long as the program.
  FenêtreConjug(Programme& programme, std::shared_ptr<ÉtatConjugaison> état);

  // A fresh start: design state, then the load steps on the infinitive
  // handed over.
  void démarrer() override;

  Légende* lblVpron;
  Légende* Label1;
  Légende* lblVerbe;
  Légende* lblInfinitif;
  Légende* Label2;
  QPushButton* cmdVerbe;
  QPushButton* cmdFermer;
  std::array<Légende*, 11> étiquettes{};
  std::array<QTextEdit*, 11> RTB{};

  const ÉtatConjugaison& état() const { return *état_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void analyser();
  void afficher();
  void EffacerTableau();

  Programme& programme_;
  std::shared_ptr<ÉtatConjugaison> état_;
  EnTêteConjug enTête_;
};
