// conjuguer [infinitif...]: for each infinitive given as an argument, or
// else for each line of standard input (UTF-8), prints "### " and the input,
// then the 11 boxes as a freshly opened conjugation-table window shows them;
// the window's fields live on from one infinitive to the next, as they do
// for the whole run of the program.
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "Notation.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList entrées = app.arguments().mid(1);
  const bool depuisEntrée = entrées.isEmpty();
  QTextStream sortie(stdout);
  sortie.setEncoding(QStringConverter::Utf8);
  ÉtatConjugaison état;
  auto conjuguer = [&](const QString& ligne) {
    sortie << "### " << ligne << '\n' << notationTableau(ouvrirSur(ligne, état).boîtes);
  };
  if (!depuisEntrée) {
    for (const QString& e : entrées) conjuguer(e);
    return 0;
  }
  QTextStream entrée(stdin);
  entrée.setEncoding(QStringConverter::Utf8);
  QString ligne;
  while (entrée.readLineInto(&ligne)) {
    if (ligne.endsWith(u'\r')) ligne.chop(1);
    conjuguer(ligne);
  }
  return 0;
}
