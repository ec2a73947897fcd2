// banc_conjugaison [dossier]: conjugates, as a freshly opened conjugation
// table does, every infinitive of the verb lists "conjug_vb_*.txt" (and
// "verbes_non_conj.txt" when present) found in the folder (by default the
// delivered data of the source tree), and prints how long it took.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include "FichierTexte.h"
#include "Notation.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream sortie(stdout);
  const QStringList args = app.arguments();
  const QString dossier = args.size() > 1 ? args[1] : QStringLiteral(TEMPIRA_DONNEES);
  const QDir d(dossier);
  QStringList infinitifs;
  QStringList fichiers = d.entryList({QStringLiteral("conjug_vb_*.txt")}, QDir::Files, QDir::Name);
  if (d.exists(QStringLiteral("verbes_non_conj.txt"))) fichiers << QStringLiteral("verbes_non_conj.txt");
  for (const QString& f : fichiers)
    if (const auto lignes = fichier::lireLignes(d.filePath(f))) infinitifs << *lignes;
  if (infinitifs.isEmpty()) {
    QTextStream(stderr) << "Aucune liste de verbes dans " << dossier << '\n';
    return 1;
  }

  ÉtatConjugaison état;
  qsizetype caractères = 0;  // keeps the work from being optimised away
  QElapsedTimer chrono;
  chrono.start();
  for (const QString& infinitif : infinitifs)
    for (const Boîte& b : ouvrirSur(infinitif, état).boîtes) caractères += b.texte.size();
  const qint64 ns = chrono.nsecsElapsed();

  sortie << infinitifs.size() << " infinitifs de " << fichiers.size() << " listes conjugués en "
         << QString::number(ns / 1e6, 'f', 1) << " ms (" << caractères << " caractères écrits)\n";
  return 0;
}
