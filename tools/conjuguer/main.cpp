// conjuguer [infinitif...]: for each infinitive given as an argument, or
// else for each line of standard input (UTF-8), prints "### " and the input,
// then the 11 boxes as a freshly opened conjugation-table window shows them;
// the window's fields live on from one infinitive to the next, as they do
// for the whole run of the program. Each verb's text is written into one
// buffer, kept from verb to verb, and goes out in one write.
#include <QCoreApplication>
#include <QStringEncoder>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "Notation.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList entrées = app.arguments().mid(1);
  const bool depuisEntrée = entrées.isEmpty();
  ÉtatConjugaison état;
  QString texte;
  QByteArray octets;
  QStringEncoder utf8(QStringConverter::Utf8);
  auto conjuguer = [&](const QString& ligne) {
    texte.resize(0);
    texte += u"### ";
    texte += ligne;
    texte += u'\n';
    ouvrir(ligne, état);
    ajouterNotationTableau(texte, état.RTB);
    octets.resize(utf8.requiredSpace(texte.size()));
    const char* fin = utf8.appendToBuffer(octets.data(), texte);
    std::fwrite(octets.constData(), 1, fin - octets.constData(), stdout);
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
