#pragma once
// The 11 tense pages: one window family with the same controls and handlers,
// differing only in captions, layout and exercises.
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "DonneesExercice.h"
#include "Legende.h"
#include "Programme.h"

// Where a page takes the exercise of a level code from (the catalogue).
using SourceExercices = std::function<std::optional<exercice::DonnéesExercice>(const QString& niveau)>;

struct ExercicePage {
  QString nomLabel;     // name of the description label
  QString description;  // its caption
};

// The design of a page; places in twips.
struct DescriptionPage {
  QString nom;                    // window name, such as "frmPrésent"
  int numéro;                     // 1 to 11, the first part of its exercises' level codes
  QString légende;                // the window's caption
  QString titre;                  // heading (Label1), also the Temps of its exercises
  int titreGauche, titreHaut;     // the "TEMPIRA" title (lblTitre)
  int label1Gauche, label1Haut;   // the heading
  int nomHaut;                    // top of the pupil and class labels
  int classeGauche;               // left of the class label
  int boutonsGauche;              // left of the exercise buttons
  int premierHaut, pas;           // top of the first one, and from one to the next
  int labelsGauche;               // left of their descriptions
  int conjugGauche, conjugHaut;   // cmdConjug
  int retourGauche, retourHaut;   // cmdRetour
  QString infoBulleRetour;        // cmdRetour's tooltip
  QList<ExercicePage> exercices;  // one for each exercise button, in order

  int nbBoutons() const { return int(exercices.size()); }
};

// The 11 pages in the order of the main window's tense buttons.
const QList<DescriptionPage>& descriptionsPages();

class PageTemps : public QWidget, public ReçoitElève {
 public:
  PageTemps(Programme& programme, const DescriptionPage& description, SourceExercices source);

  void recevoirElève(const QString& nom) override { lblNomElève->setText(nom); }

  const DescriptionPage& description() const { return description_; }
  // The level code of exercise button n (1-based).
  QString niveau(int n) const;

  QLabel* lblTitre;
  QLabel* Label1;
  Légende* lblNomElève;
  Légende* lblClasse;
  Légende* Label2 = nullptr;  // the capital reminder of the imperative page
  QList<QPushButton*> cmd;    // cmd1 .. cmdN at 0 .. N-1
  QList<QLabel*> descriptions;
  QPushButton* cmdConjug;
  QPushButton* cmdRetour;

  // The record of the last exercise chosen on this page.
  exercice::DonnéesExercice données;

 private:
  void choisirExercice(int n);
  void voirConjugaison();

  Programme& programme_;
  DescriptionPage description_;
  SourceExercices source_;
};
