#pragma once
// The state of the running program that its windows share: the current class
// and pupil, the sound switch, which of the main window's result and
// default-pupil menus are on, whether its tense buttons are, and how many
// dialogs hold the main window. The main window shows it and follows its
// changes; the other windows read and change it here, never through another
// window's controls.
#include <QString>
#include <array>
#include <functional>
#include <map>

class ÉtatProgramme {
 public:
  // The main window's menus that the commands switch on and off, in the order
  // of the menu bar: the chosen pupil's results, which needs no password, and
  // the seven teacher menus, which a right password unlocks.
  enum class Menu { LectRésultElève,
                    ImpRésultElèveChoisi,
                    LectRésultElèves,
                    ImpRésultatsElèves,
                    SupRésultElevChoisi,
                    SuppRésultatsElèves,
                    EleveDefaut,
                    EnleverEleveDefaut };
  static constexpr int kNbMenus = 8;

  ÉtatProgramme() = default;
  ÉtatProgramme(const ÉtatProgramme&) = delete;
  ÉtatProgramme& operator=(const ÉtatProgramme&) = delete;

  // The state the main window starts from when it loads: no class, no pupil,
  // sounds off, every menu and tense button off (the dialogs that hold the
  // main window still hold it).
  void remettre();

  // The current class and pupil, empty when none is chosen.
  const QString& classe() const { return classe_; }
  const QString& nomElève() const { return nomElève_; }
  void définirClasse(const QString& classe);
  // An empty pupil also switches off the two chosen-pupil teacher menus, so
  // that no teacher command ever runs on an empty pupil.
  void définirNomElève(const QString& nom);

  // The sound switch: the exercises play their sounds only while it is on.
  bool sons() const { return sons_; }
  void définirSons(bool sons);

  // The 11 tense buttons, all on or all off.
  bool boutonsTemps() const { return boutonsTemps_; }
  void activerBoutonsTemps(bool actif);

  bool menuActif(Menu menu) const { return menus_[std::size_t(menu)]; }
  void activerMenu(Menu menu, bool actif);
  void activerLectRésultElève(bool actif) { activerMenu(Menu::LectRésultElève, actif); }
  // A right password: the two chosen-pupil menus come on when a pupil is
  // chosen, the five others when a class is.
  void déverrouillerMenusEnseignant();
  // The seven teacher menus off: the password is used up.
  void désactiverMenusEnseignant();

  // The main window is disabled while at least one dialog holds it.
  void verrouillerDébut();
  // One release more than holds never goes below none.
  void libérerDébut();
  int verrous() const { return verrous_; }
  bool débutVerrouillé() const { return verrous_ > 0; }

  // Runs `suite` after every change, until the number it gives is forgotten.
  int suivre(std::function<void()> suite);
  void oublier(int suivi);

 private:
  void changé();

  QString classe_;
  QString nomElève_;
  bool sons_ = false;
  bool boutonsTemps_ = false;
  std::array<bool, kNbMenus> menus_{};
  int verrous_ = 0;
  std::map<int, std::function<void()>> suites_;
  int prochainSuivi_ = 0;
};
