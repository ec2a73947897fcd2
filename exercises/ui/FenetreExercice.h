#pragma once
// frmExercice: one run of an exercise for one pupil, ten questions drawn from
// the 15 sentences of the exercise a tense page handed over, the results line
// at the end and the timers of the two end screens.
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include "DonneesExercice.h"
#include "Legende.h"
#include "Minuterie.h"
#include "Programme.h"
#include "Seance.h"

class FenêtreExercice : public QWidget, public Redémarrable, public ReçoitElève {
 public:
  explicit FenêtreExercice(Programme& programme);

  // A caller showed the window: a new run of the exercise it handed over
  // (written into "FichExercice.txt" as well), with the current class and
  // pupil.
  void démarrer() override;
  // The pupil whose run it is, and whose results file the run goes to: a
  // pupil of the current class.
  void recevoirElève(const QString& nom) override {
    nomElève_ = nom;
    classeElève_ = programme_.état.classe();
    lblNomElève->setText(nom);
  }

  const exercice::Séance& séance() const { return séance_; }
  const QString& niveau() const { return données_.Niveau; }
  int topsBravo() const { return topsBravo_; }
  int topsFin() const { return topsFin_; }

  QLabel* lblTitre;
  Légende* lblNomElève;
  Légende* lblClasse;
  Légende* lblTypeVerbe;
  QLabel* lblConsigne;
  Légende* lblTemps;
  QLabel* lblGauche1;
  QLabel* lblVerbe1;
  QLabel* lblDroite1;
  QLabel* lblGauche2;
  QLineEdit* txtVerbe2;
  QLabel* lblDroite2;
  QPushButton* cmdValider;
  QPushButton* cmdAide;
  QPushButton* cmdNE;
  QPushButton* cmdFermer;
  Légende* lblRépJPremEs;
  QLabel* lblRépJ;
  QLabel* lblAides;
  QLabel* lblNbAides;
  QLabel* lblScore;
  Légende* lblSco;
  QLabel* lblSur100;
  QList<Légende*> Label1;  // the question strip, "1" to "10"
  QList<QLabel*> lblEval;  // one evaluation box per question
  // The end screens' timers tick once a second: the Bravo screen stays for
  // kTopsBravo ticks, the Fin screen for kTopsFin, and goes at the next one.
  static constexpr int kTopsBravo = 3;
  static constexpr int kTopsFin = 2;
  Minuterie Timer2{1000};  // the Bravo screen
  Minuterie Timer3{1000};  // the Fin screen

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void lireRemise();
  void remettreCompteurs();
  void tirerPhrase();
  void valider();
  void passerQuestion();
  void aide();
  void autreÉlève();
  void finDeSérie();
  void enregistrerRésultat();
  void topBravo();
  void topFin();
  void arrêterÉcransDeFin();

  Programme& programme_;
  exercice::Séance séance_;
  exercice::DonnéesExercice données_;  // the exercise as read when it was handed over
  QString nomElève_;
  QString classeElève_;  // the class whose list names the pupil
  int topsBravo_ = 0;
  int topsFin_ = 0;
};
