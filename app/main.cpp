// Tempira: conjugation drills and the conjugation table. All data lives in
// plain text files in the current directory.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "FenetresApp.h"
#include "FenetresConjugaison.h"
#include "FenetresExercices.h"
#include "ImprimanteQt.h"
#include "NomsFenetres.h"
#include "Programme.h"
#include "ServicesQt.h"

// Services are built first and the main window comes last, since the registration and the windows
// need programme, and programme needs services. Returns 1 when no window is registered under the
// start name, otherwise the event loop's code.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tempira"));
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QTranslator traduction;
  if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traduction);

  // Looks up the active window each time it is called, because no window exists yet when the two
  // services receive it.
  auto devant = [] { return QApplication::activeWindow(); };
  MessagesQt messages(devant);
  SaisieQt saisie(devant);
  HorlogeQt horloge;
  HasardQt hasard;
  auto imprimante = créerImprimanteQt();
  auto sons = créerSonsSdl();
  Services services{messages, saisie, horloge, hasard, *imprimante, *sons};

  Programme programme(services);
  enregistrerFenêtresApp(programme);
  enregistrerFenêtresExercices(programme);
  enregistrerFenêtresConjugaison(programme);
  if (!programme.connaît(nomsFenêtres::kDébut)) return 1;
  programme.montrer(nomsFenêtres::kDébut);
  const int code = application.exec();
  // Deleted by hand while programme still lives: the main window's destructor calls oublier on the
  // state that programme holds.
  delete programme.chargée(nomsFenêtres::kDébut);
  return code;
}
