// verbes_non_conj [dossier]: writes into the folder (by default the delivered
// data of the source tree) the list "verbes_non_conj.txt" of the infinitives
// of its lists "conjug_vb_*.txt" that the conjugation table does not
// conjugate, and prints how many there are.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "Couverture.h"
#include "FichierTexte.h"
#include "NomsFichiers.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString dossier = args.size() > 1 ? args[1] : QStringLiteral(TEMPIRA_DONNEES);
  const QStringList connus = couverture::infinitifsConnus(dossier);
  if (connus.isEmpty()) {
    QTextStream(stderr) << "Aucune liste de verbes dans " << dossier << '\n';
    return 1;
  }
  const QStringList exclus = couverture::nonConjugués(connus);
  const QString chemin = QDir(dossier).filePath(nomsFichiers::kVerbesExclus);
  if (!fichier::écrireLignes(chemin, exclus)) {
    QTextStream(stderr) << "Le fichier " << chemin << " n'a pas pu être écrit !\n";
    return 1;
  }
  QTextStream(stdout) << exclus.size() << " verbes non conjugués sur " << connus.size() << " écrits dans " << chemin
                      << '\n';
  return 0;
}
