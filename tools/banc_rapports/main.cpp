// banc_rapports [élèves [lignes [copie.pdf]]]: builds, in a temporary folder, a class of
// 40 pupils (by default) whose results files hold 700 results lines (by
// default) of level 1.4, each followed by an empty line as the exercises
// write them, then times what the teacher waits for: the class results
// viewer filling its list for level 1.4 (until the list is laid out), and
// the level printout of 1.4 to a PDF file (TEMPIRA_PDF), whose pages it
// counts, and keeps a copy of when asked. Runs offscreen unless
// QT_QPA_PLATFORM says otherwise. A benchmark, not a test.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

#include "FichierTexte.h"
#include "GardeNom.h"
#include "ImprimanteQt.h"
#include "NomsFenetres.h"
#include "NomsMenus.h"
#include "Programme.h"
#include "Rapports.h"
#include "RapportVisionneuses.h"

namespace {

const QString kClasse = QStringLiteral("CM1");
const QString kNiveau = QStringLiteral("1.4");

// Scripted services: every box is answered OK, the level prompt 1.4.
class Messages : public IMessages {
 public:
  Réponse message(const QString&, const QString&, Icône, Boutons) override { return Réponse::OK; }
};
class Saisie : public ISaisie {
 public:
  std::optional<QString> demander(const QString&, const QString&) override { return kNiveau; }
};
class Horloge : public IHorloge {
 public:
  QDate aujourdhui() override { return QDate(2008, 1, 24); }
};
class Hasard : public IHasard {
 public:
  void initialiser() override {}
  double tirer() override { return 0; }
};
class Sons : public ISons {
 public:
  void jouer(Son) override {}
};

// A results line as the exercise window records it.
QString ligneRésultat(int i) {
  const QString date =
      QStringLiteral("%1/%2/2008").arg(i % 28 + 1, 2, 10, QChar('0')).arg(i % 12 + 1, 2, 10, QChar('0'));
  return QStringLiteral("   ") + kNiveau + QString(13, QLatin1Char(' ')) + QString::number(i % 11).rightJustified(2) +
         QString(13, QLatin1Char(' ')) + QString::number(i % 4).rightJustified(2) + QString(14, QLatin1Char(' ')) +
         QString::number(i % 101).rightJustified(3) + QString(14, QLatin1Char(' ')) + date;
}

bool construireClasse(int élèves, int lignes) {
  QStringList noms;
  for (int e = 1; e <= élèves; ++e) noms << QStringLiteral("Elève%1").arg(e, 2, 10, QChar('0'));
  if (!fichier::écrireLignes(garde::fichierElèves(kClasse), noms)) return false;
  for (int e = 0; e < élèves; ++e) {
    QStringList contenu;
    for (int i = 0; i < lignes; ++i) contenu << ligneRésultat(i + e) << QString();
    if (!fichier::écrireLignes(garde::fichierRésultats(noms[e]), contenu)) return false;
  }
  return true;
}

int pagesPdf(const QString& nom) {
  QFile f(nom);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QString octets = QString::fromLatin1(f.readAll());
  return int(octets.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

QString secondes(qint64 ns) { return QString::number(ns / 1e9, 'f', 3) + QStringLiteral(" s"); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTextStream sortie(stdout);
  const QStringList args = app.arguments();
  const int élèves = args.size() > 1 ? args[1].toInt() : 40;
  const int lignes = args.size() > 2 ? args[2].toInt() : 700;
  const QString copie = args.size() > 3 ? QFileInfo(args[3]).absoluteFilePath() : QString();
  QTemporaryDir dossier;
  if (!dossier.isValid() || élèves < 1 || lignes < 1 || !QDir::setCurrent(dossier.path()) ||
      !construireClasse(élèves, lignes)) {
    QTextStream(stderr) << "La classe d'essai n'a pas pu être écrite.\n";
    return 1;
  }
  const QString pdf = dossier.filePath(QStringLiteral("niveau.pdf"));
  qputenv("TEMPIRA_PDF", pdf.toLocal8Bit());

  Messages messages;
  Saisie saisie;
  Horloge horloge;
  Hasard hasard;
  Sons sons;
  std::unique_ptr<IImprimante> imprimante = créerImprimanteQt();
  Services services{messages, saisie, horloge, hasard, *imprimante, sons};
  int code = 0;
  {
    Programme programme{services};
    enregistrerRapports(programme);
    programme.état.définirClasse(kClasse);

    // The viewer: from the click on "Afficher" until the list is laid out.
    programme.exécuter(nomsMenus::kLectRésultElèves);
    auto* v = programme.fenêtre<frmLectRésultElèves>(nomsFenêtres::kLectRésultElèves);
    QApplication::processEvents();
    v->txtNiveau->setText(kNiveau);
    QElapsedTimer chrono;
    chrono.start();
    v->cmdAfficher->click();
    QApplication::processEvents();
    v->lstRésultElèves->visualItemRect(v->lstRésultElèves->item(v->lstRésultElèves->count() - 1));
    const qint64 nsVisionneuse = chrono.nsecsElapsed();
    const int rangées = v->lstRésultElèves->count();
    v->cmdFermer->click();

    // The level printout to PDF.
    chrono.restart();
    programme.exécuter(nomsMenus::kImpRésultatsElèves);
    const qint64 nsImpression = chrono.nsecsElapsed();

    sortie << "classe de " << élèves << " élèves, " << lignes << " lignes du niveau " << kNiveau << " chacun\n";
    sortie << "visionneuse de la classe : " << secondes(nsVisionneuse) << " pour " << rangées << " rangées\n";
    sortie << "fiche du niveau en PDF :   " << secondes(nsImpression) << " pour " << pagesPdf(pdf) << " pages\n";
    if (rangées != élèves * (lignes + 2)) code = 1;
    if (!copie.isEmpty() && ((QFile::exists(copie) && !QFile::remove(copie)) || !QFile::copy(pdf, copie))) code = 1;
    programme.fermerTout();
  }
  return code;
}
