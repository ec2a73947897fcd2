#pragma once
// The running program: its services, the controls of the main window that the
// other windows read and set directly, and the window registry (one instance
// per window, created on first use, shown modeless, brought forward when shown
// again, all closed with the main window).
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "Services.h"

class QAction;
class QLabel;
class QPushButton;

// The controls of frmDébut that other windows use (filled by frmDébut).
struct ContrôlesDébut {
  QWidget* fenêtre = nullptr;
  QLabel* lblClasse = nullptr;
  QLabel* lblNomElève = nullptr;
  QAction* mnuSons = nullptr;
  QAction* mnuLectRésultElève = nullptr;
  // The seven teacher menus, MenusEnseignant.
  QAction* mnuLectRésultElèves = nullptr;
  QAction* mnuImpRésultElèveChoisi = nullptr;
  QAction* mnuImpRésultatsElèves = nullptr;
  QAction* mnuSupRésultElevChoisi = nullptr;
  QAction* mnuSuppRésultatsElèves = nullptr;
  QAction* mnuEleveDefaut = nullptr;
  QAction* mnuEnleverEleveDefaut = nullptr;
  std::array<QPushButton*, 11> cmd{};  // cmd1 .. cmd11

  QString classe() const;
  QString nomElève() const;
  void définirClasse(const QString& classe);
  // An empty pupil also switches off the two chosen-pupil teacher menus, so no
  // teacher command ever runs on an empty pupil.
  void définirNomElève(const QString& nom);
  bool sons() const;
  void activerBoutonsTemps(bool actif);
  void activerLectRésultElève(bool actif);
  void désactiverMenusEnseignant();
  std::array<QAction*, 7> menusEnseignant() const;
};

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
  ContrôlesDébut début;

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
  // Closes and destroys the window (the next use loads it anew).
  void décharger(const QString& nom);
  // Every loaded window but the main one.
  QList<QWidget*> fenêtresChargées() const;
  // Closes every window but the main one.
  void fermerTout();

  // Commands that one subsystem offers another (menu commands, mostly).
  void enregistrerCommande(const QString& nom, std::function<void()> commande);
  bool exécuter(const QString& nom);

  // The main window is disabled while at least one dialog is open.
  void verrouillerDébut();
  void libérerDébut();
  int verrous() const { return verrous_; }

 private:
  QMap<QString, Fabrique> fabriques_;
  QMap<QString, QPointer<QWidget>> fenêtres_;
  QMap<QString, std::function<void()>> commandes_;
  int verrous_ = 0;

  void rattacher(QWidget* dialogue, QWidget* ouvreur);
};
