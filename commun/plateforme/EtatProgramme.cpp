/*
 * Holds the program's shared state (class, pupil, sounds, tense buttons, menus, start locks) and
 * tells its followers of changes. Every setter ends in changé(), which runs the callbacks
 * registered through suivre() even when the value is the same, so a follower that calls a setter
 * starts a nested round.
 */
#include "EtatProgramme.h"

namespace {

using Menu = ÉtatProgramme::Menu;

constexpr std::array<Menu, 2> kMenusElèveChoisi = {Menu::ImpRésultElèveChoisi, Menu::SupRésultElevChoisi};
constexpr std::array<Menu, 5> kMenusClasse = {Menu::LectRésultElèves, Menu::ImpRésultatsElèves,
                                              Menu::SuppRésultatsElèves, Menu::EleveDefaut,
                                              Menu::EnleverEleveDefaut};

}  // namespace

// The start locks and the followers outlive a reset.
void ÉtatProgramme::remettre() {
  classe_.clear();
  nomElève_.clear();
  sons_ = false;
  boutonsTemps_ = false;
  menus_.fill(false);
  changé();
}

void ÉtatProgramme::définirClasse(const QString& classe) {
  classe_ = classe;
  changé();
}

void ÉtatProgramme::définirNomElève(const QString& nom) {
  nomElève_ = nom;
  // An empty name turns the chosen pupil's menus off; a new name turns none on by itself.
  if (nom.isEmpty())
    for (Menu m : kMenusElèveChoisi) menus_[std::size_t(m)] = false;
  changé();
}

void ÉtatProgramme::définirSons(bool sons) {
  sons_ = sons;
  changé();
}

void ÉtatProgramme::activerBoutonsTemps(bool actif) {
  boutonsTemps_ = actif;
  changé();
}

void ÉtatProgramme::activerMenu(Menu menu, bool actif) {
  menus_[std::size_t(menu)] = actif;
  changé();
}

void ÉtatProgramme::déverrouillerMenusEnseignant() {
  for (Menu m : kMenusElèveChoisi) menus_[std::size_t(m)] = !nomElève_.isEmpty();
  for (Menu m : kMenusClasse) menus_[std::size_t(m)] = !classe_.isEmpty();
  changé();
}

void ÉtatProgramme::désactiverMenusEnseignant() {
  for (Menu m : kMenusElèveChoisi) menus_[std::size_t(m)] = false;
  for (Menu m : kMenusClasse) menus_[std::size_t(m)] = false;
  changé();
}

void ÉtatProgramme::verrouillerDébut() {
  ++verrous_;
  changé();
}

void ÉtatProgramme::libérerDébut() {
  // Locks are counted: two need two releases. A release too many is ignored, or the count would
  // fall to -1 and the next lock would only bring it back to 0.
  if (verrous_ > 0) --verrous_;
  changé();
}

int ÉtatProgramme::suivre(std::function<void()> suite) {
  // Numbers are not reused, so forgetting an old one twice cannot remove a later follower.
  const int suivi = prochainSuivi_++;
  suites_[suivi] = std::move(suite);
  return suivi;
}

void ÉtatProgramme::oublier(int suivi) { suites_.erase(suivi); }

void ÉtatProgramme::changé() {
  // A copy: a follower may forget itself, or another, while it runs.
  const auto suites = suites_;
  // A follower forgotten earlier in the round is skipped; one added during it is not in the copy.
  for (const auto& [suivi, suite] : suites)
    if (suites_.count(suivi)) suite();
}
