#pragma once
// The class dialog frmEntréeChoixClasse and the pupil dialog
// frmEntréeChoixElève: a sorted list read from its file, a new name added with
// "Ajouter", and OK, which saves the names added into the list file as it is
// now and makes the name current.
// They can be left only through a successful OK (Esc presses OK).
#include <QRect>
#include <QStringList>
#include <optional>

#include "Dialogue.h"
#include "GardeNom.h"
#include "Legende.h"

class ComboSimple;
class QPushButton;

class DialogueChoix : public Dialogue {
 public:
  // What tells the two dialogs apart: their design (places in twips) and
  // their messages.
  struct Dessin {
    QString titre;
    unsigned fond;
    QRect combo;
    QString bulleCombo;
    QString nomNouveau, texteNouveau;
    QRect nouveau;
    QRect ajouter;
    QString bulleAjouter;
    QRect ok;
    QString consigne1;
    QRect label1;
    QString consigne3;
    QRect label3, label4;
    QString déjàListé, ajoutVide, choixVide, choixNonListé, listeNonEnregistrée;
  };
  DialogueChoix(Programme& programme, Dessin dessin);

  ComboSimple* Combo1 = nullptr;
  QPushButton* cmdNouveau = nullptr;  // cmdNouvelle in the class dialog
  QPushButton* cmdAjouter = nullptr;
  QPushButton* cmdOK = nullptr;
  Légende* Label1 = nullptr;
  Légende* Label3 = nullptr;
  Légende* Label4 = nullptr;

 protected:
  // Esc presses OK.
  void reject() override;
  void ouvrir() override;
  // The list file of the dialog (empty for a class name the guard refuses).
  virtual QString fichierListe() const = 0;
  // The kind of name the dialog lists.
  virtual garde::Sorte sorte() const = 0;
  // The chosen name becomes current.
  virtual void choisi(const QString& nom) = 0;
  // Saves the names shown that were not in the list it read; the names
  // listed once done, or nothing when the list could not be saved.
  virtual std::optional<QStringList> enregistrer(const QStringList& lus, const QStringList& affichés) = 0;
  // Whether a name that could not be saved may still be chosen, for this
  // session only (else the dialog stays until a listed name is chosen).
  virtual bool choixHorsListe() const { return true; }

 private:
  void nouveau();
  void ajouter();
  void ok();
  Dessin dessin_;
  QStringList lus_;  // the names of the list file when the dialog opened
};

class FenêtreChoixClasse : public DialogueChoix {
 public:
  explicit FenêtreChoixClasse(Programme& programme);
  QString classe() const { return classe_; }

 protected:
  void ouvrir() override;
  QString fichierListe() const override;
  garde::Sorte sorte() const override;
  void choisi(const QString& nom) override;
  std::optional<QStringList> enregistrer(const QStringList& lus, const QStringList& affichés) override;

 private:
  QString classe_;
};

class FenêtreChoixElève : public DialogueChoix {
 public:
  explicit FenêtreChoixElève(Programme& programme);
  QString classe() const { return classe_; }
  QString nomElève() const { return nomElève_; }

 protected:
  void ouvrir() override;
  QString fichierListe() const override;
  garde::Sorte sorte() const override;
  void choisi(const QString& nom) override;
  std::optional<QStringList> enregistrer(const QStringList& lus, const QStringList& affichés) override;
  bool choixHorsListe() const override;

 private:
  QString classe_;
  QString nomElève_;
};
