#pragma once
// The running program: its services, the state its windows share, and the
// window registry (one instance per window, created on first use, shown
// modeless, brought forward when shown again, all closed with the main
// window).
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "EtatProgramme.h"
#include "Services.h"

// A window that starts afresh each time a caller shows it.
class Redémarrable {
 public:
  virtual ~Redémarrable() = default;
  virtual void démarrer() = 0;
};

// A window into which the pupil dialog writes the chosen pupil while it is loaded.
class ReçoitElève {
 public:
  virtual ~ReçoitElève() = default;
  virtual void recevoirElève(const QString& nom) = 0;
};

class Programme {
 public:
  explicit Programme(Services& services) : services(services) {}
  ~Programme();
  Programme(const Programme&) = delete;
  Programme& operator=(const Programme&) = delete;

  Services& services;
  ÉtatProgramme état;

  using Fabrique = std::function<QWidget*(Programme&)>;
  void enregistrer(const QString& nom, Fabrique fabrique);
  bool connaît(const QString& nom) const { return fabriques_.contains(nom); }

  // The window, created (loaded) on first use; nullptr for an unknown name.
  QWidget* charger(const QString& nom);
  // The window when it is loaded, else nullptr.
  QWidget* chargée(const QString& nom) const;
  template <class T>
  T* fenêtre(const QString& nom) { return dynamic_cast<T*>(charger(nom)); }

  // Loads, shows modeless and brings the window forward; a Redémarrable
  // window then starts afresh. A dialog stands over the window that opens it
  // (the active one, else the main window), which keeps it out of the task
  // bar, and hands the keyboard back to that window when it closes.
  void montrer(const QString& nom);
  // Shows the window as montrer does, handing it first, in memory, the record
  // that the caller has just written into the window's hand-off file (its
  // lines). The window starts from that record, never from the file: another
  // program sharing the folder may have written its own into it since.
  void montrer(const QString& nom, const QStringList& remise);
  // The record last handed to the window; nothing when none was.
  std::optional<QStringList> remiseDe(const QString& nom) const;
  // Closes and destroys the window (the next use loads it anew).
  void décharger(const QString& nom);
  // The main window (nomsFenêtres::kDébut) when it is loaded, else nullptr.
  QWidget* principale() const;
  // Brings the main window forward and gives it the keyboard.
  void ramenerPrincipale();
  // Every loaded window but the main one.
  QList<QWidget*> fenêtresChargées() const;
  // Closes every window but the main one.
  void fermerTout();

  // Commands that one subsystem offers another (menu commands, mostly).
  void enregistrerCommande(const QString& nom, std::function<void()> commande);
  bool exécuter(const QString& nom);

 private:
  QMap<QString, Fabrique> fabriques_;
  QMap<QString, QPointer<QWidget>> fenêtres_;
  QMap<QString, std::function<void()>> commandes_;
  QMap<QString, QStringList> remises_;

  void rattacher(QWidget* dialogue, QWidget* ouvreur);
};
