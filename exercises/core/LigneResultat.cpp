/*
 * Builds the fixed-width line of a finished run and appends it to the pupil's results file from
 * inside the callback that reads the class list, so that the check for the name and the write both
 * happen under the list's lock.
 */
#include "LigneResultat.h"

#include "FichierTexte.h"
#include "GardeNom.h"

namespace résultat {

QString ligneRésultat(const QString& niveau, int répJ, int nbAides, int score, const QDate& date) {
  // The code and its blanks fill 16 columns for codes of 3 to 5 characters ("1.1" + 13, "1.10" +
  // 12), so the next number starts at column 19, counted from 0.
  const int blancs = niveau.size() == 3 ? 13 : niveau.size() == 4 ? 12
                                                                  : 11;
  const QChar b(u' ');
  return QString(3, b) + niveau + QString(blancs, b) + QString::number(répJ).rightJustified(2, b) +
         QString(13, b) + QString::number(nbAides).rightJustified(2, b) + QString(14, b) +
         QString::number(score).rightJustified(3, b) + QString(14, b) +
         QStringLiteral("%1/%2/%3")
             .arg(date.day(), 2, 10, QChar(u'0'))
             .arg(date.month(), 2, 10, QChar(u'0'))
             .arg(date.year(), 4, 10, QChar(u'0'));
}

Enregistrement enregistrer(const QString& classe, const QString& élève, const QString& ligne) {
  const QString nom = garde::fichierRésultats(élève);
  if (nom.isEmpty()) return Enregistrement::Echec;
  const QString liste = garde::fichierElèves(classe);
  if (liste.isEmpty()) return Enregistrement::NonInscrit;
  // One wait for the two locks.
  const fichier::Echéance échéance;
  auto ajouter = [&] {
    return fichier::ajouterLignes(nom, {ligne, QString()}, échéance) ? Enregistrement::Fait : Enregistrement::Echec;
  };
  Enregistrement fait = Enregistrement::NonInscrit;
  const auto lecture = fichier::lireSousVerrou(
      liste,
      [&](const QStringList& élèves) {
        if (élèves.contains(élève)) fait = ajouter();
      },
      échéance);
  // fait stays NonInscrit when the list lacks the name; a missing list gives the same answer,
  // while a busy one ends in Echec with nothing written.
  switch (lecture) {
    case fichier::Lecture::Lue:
      return fait;
    case fichier::Lecture::Absent:
      return Enregistrement::NonInscrit;
    case fichier::Lecture::Illisible:
      return ajouter();
    case fichier::Lecture::Occupé:
      break;
  }
  return Enregistrement::Echec;
}

}  // namespace résultat
