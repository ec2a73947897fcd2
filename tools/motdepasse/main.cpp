// Sets a new teacher password: run it in the data folder; it reads the new
// password twice (without echo on a terminal, or two lines from a pipe) and
// writes its salted hash into REGLAGES.txt of the current folder, whose full
// path it then gives. It warns first when the folder holds no verb list, as a
// folder that is not the program's data folder. The password itself is never
// written or shown.
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "MotDePasse.h"
#include "NomsFichiers.h"

namespace {

bool lireLigne(const char* invite, std::string& ligne) {
  const bool terminal = isatty(STDIN_FILENO);
  termios ancien{};
  if (terminal) {
    std::cerr << invite << std::flush;
    tcgetattr(STDIN_FILENO, &ancien);
    termios sansÉcho = ancien;
    sansÉcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &sansÉcho);
  }
  const bool lu = static_cast<bool>(std::getline(std::cin, ligne));
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &ancien);
    std::cerr << '\n';
  }
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  return lu;
}

// The data folder holds the delivered verb lists.
bool dossierDeDonnées(const QDir& dossier) {
  return !dossier.entryList({nomsFichiers::filtreListesVerbes(), nomsFichiers::kVerbesExclus}, QDir::Files)
              .isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QDir ici = QDir::current();
  if (!dossierDeDonnées(ici))
    std::cerr << "Attention : le dossier " << ici.absolutePath().toStdString()
              << " ne contient aucune liste de verbes (conjug_vb_*.txt) ; ce n'est sans doute pas le dossier des "
                 "données de Tempira.\n";
  std::string premier, second;
  if (!lireLigne("Nouveau mot de passe : ", premier) || !lireLigne("Retapez-le : ", second)) {
    std::cerr << "Aucun mot de passe lu.\n";
    return 2;
  }
  if (premier.empty()) {
    std::cerr << "Le mot de passe ne peut pas être vide.\n";
    return 2;
  }
  if (premier != second) {
    std::cerr << "Les deux mots de passe tapés sont différents.\n";
    return 2;
  }
  if (!motdepasse::enregistrer(QString::fromStdString(premier), nomsFichiers::kRéglages)) {
    std::cerr << "Le fichier " << nomsFichiers::kRéglages.toStdString() << " n'a pas pu être écrit.\n";
    return 1;
  }
  std::cerr << "Le nouveau mot de passe est enregistré dans "
            << ici.absoluteFilePath(nomsFichiers::kRéglages).toStdString() << ".\n";
  return 0;
}
