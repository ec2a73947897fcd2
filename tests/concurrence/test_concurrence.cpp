// Two real programs on one data folder, as on a school's shared folder: the
// second is the writer program of this folder, which writes with the
// program's own code.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include <array>

#include <sys/stat.h>
#include <unistd.h>

#include "Droits.h"
#include "DossierTest.h"
#include "FichierTexte.h"
#include "GardeNom.h"
#include "Registres.h"

namespace {

class DeuxProgrammes : public DossierTest {
 protected:
  static void lancer(QProcess& p, const QStringList& arguments) {
    p.setProgram(QStringLiteral(ECRIVAIN));
    p.setArguments(arguments);
    p.start();
    ASSERT_TRUE(p.waitForStarted()) << p.errorString().toStdString();
  }
  // What the writer said of each of its writes: the numbers it was told
  // went through.
  static QList<int> réussis(QProcess& p) {
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QList<int> ok;
    for (const QByteArray& ligne : p.readAllStandardOutput().split('\n'))
      if (ligne.startsWith("ok ")) ok << ligne.mid(3).toInt();
    return ok;
  }
  // Runs two writers at once, each with its own label and seed, and waits
  // for both; for each, the numbers it was told went through (all of them,
  // or the test fails).
  static std::array<QList<int>, 2> deuxÀLaFois(const QString& mode, const QString& nom,
                                               const std::array<QString, 2>& étiquettes, int nombre, int tour) {
    std::array<QProcess, 2> p;
    for (int i = 0; i < 2; ++i)
      lancer(p[i], {mode, nom, étiquettes[i], QString::number(nombre), QString::number(2 * tour + i + 1)});
    std::array<QList<int>, 2> ok;
    for (int i = 0; i < 2; ++i) {
      ok[i] = réussis(p[i]);
      EXPECT_EQ(ok[i].size(), nombre) << étiquettes[i].toStdString();
    }
    return ok;
  }
  static QString enregistrement(const QString& étiquette, int n) {
    return (QStringLiteral("   ") + étiquette + QStringLiteral(" %1").arg(n, 4, 10, QLatin1Char('0')))
        .leftJustified(77, QLatin1Char('.'));
  }
};

}  // namespace

TEST_F(DeuxProgrammes, DeuxAjoutsÀUnMêmeFichierDeRésultatsNePerdentRien) {
  constexpr int kNombre = 300;
  écrire(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Léa")});
  for (int tour = 0; tour < 3; ++tour) {
    QFile::remove(QStringLiteral("Léa.txt"));
    const auto [okA, okB] = deuxÀLaFois(QStringLiteral("résultats"), QStringLiteral("Léa"), {"A", "B"}, kNombre, tour);

    const QByteArray tout = octets(QStringLiteral("Léa.txt"));
    EXPECT_FALSE(tout.contains('\0')) << "tour " << tour;
    // The file is whole records only: a results line, then an empty line.
    const auto lignes = fichier::lireLignes(QStringLiteral("Léa.txt"));
    ASSERT_TRUE(lignes);
    ASSERT_EQ(lignes->size() % 2, 0);
    QList<QString> enregistrements;
    for (qsizetype i = 0; i < lignes->size(); i += 2) {
      EXPECT_EQ(lignes->at(i + 1), QString()) << "tour " << tour << ", ligne " << i + 2;
      enregistrements << lignes->at(i);
    }
    QList<QString> attendus;
    for (int n : okA) attendus << enregistrement(QStringLiteral("A"), n);
    for (int n : okB) attendus << enregistrement(QStringLiteral("B"), n);
    std::sort(enregistrements.begin(), enregistrements.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(enregistrements, attendus) << "tour " << tour;
  }
}

TEST_F(DeuxProgrammes, DeuxProgrammesQuiAjoutentDesElèvesLesGardentTous) {
  constexpr int kNombre = 200;
  for (int tour = 0; tour < 2; ++tour) {
    QFile::remove(QStringLiteral("ELEVESCM1.txt"));
    const auto [okA, okB] = deuxÀLaFois(QStringLiteral("élèves"), QStringLiteral("CM1"), {"Anne", "Bruno"}, kNombre, tour);
    QStringList attendus;
    for (int n : okA) attendus << QStringLiteral("Anne %1").arg(n, 3, 10, QLatin1Char('0'));
    for (int n : okB) attendus << QStringLiteral("Bruno %1").arg(n, 3, 10, QLatin1Char('0'));
    registres::trier(attendus);
    // Every name once, in the dialogs' sorted order.
    EXPECT_EQ(octets(QStringLiteral("ELEVESCM1.txt")), cp1252(attendus)) << "tour " << tour;
  }
}

TEST_F(DeuxProgrammes, LesDroitsRefusésNeFontÉchouerAucuneÉcriture) {
  for (int erreur : {EPERM, ENOSYS, EOPNOTSUPP}) {
    écrire(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    ASSERT_EQ(::chmod("CLASSES.txt", 0640), 0);
    QFile::remove(QStringLiteral("DEFAUT.txt"));
    QFile::remove(QStringLiteral("Léa.txt"));
    QProcess p;
    lancer(p, {"sans-droits", QString::number(erreur)});
    ASSERT_TRUE(p.waitForFinished(60000));
    if (p.exitCode() == 3) GTEST_SKIP() << "les appels système ne peuvent être filtrés ici";
    EXPECT_EQ(p.exitCode(), 0) << "errno " << erreur;
    EXPECT_EQ(octets(QStringLiteral("CLASSES.txt")), cp1252({QStringLiteral("CM1"), QStringLiteral("CM2")}));
    EXPECT_EQ(octets(QStringLiteral("DEFAUT.txt")), cp1252({QStringLiteral("CM1"), QStringLiteral("Léa")}));
    EXPECT_EQ(octets(QStringLiteral("Léa.txt")), cp1252({enregistrement(QStringLiteral("L"), 1), QString()}));
    EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"CLASSES.txt", "DEFAUT.txt", "Léa.txt"}));
  }
}

TEST_F(DeuxProgrammes, UnArrêtPendantLaRéécritureSurPlaceNeDéchireJamaisLaListe) {
  QStringList longue, courte;
  for (int i = 0; i < 60; ++i) longue << QStringLiteral("Élève numéro %1 de la classe").arg(i, 2, 10, QLatin1Char('0'));
  courte << QStringLiteral("Anne") << QStringLiteral("Zoé");
  écrire(QStringLiteral("ELEVESCM1.txt"), longue);
  // The folder refuses new files for as long as the test runs.
  struct EnLecture {
    EnLecture() { ::chmod(".", 0555); }
    ~EnLecture() { ::chmod(".", 0755); }
  } enLecture;
  QRandomGenerator hasard(7);
  int arrêts = 0;
  for (int essai = 0; essai < 40; ++essai) {
    QProcess p;
    lancer(p, {"sur-place", "ELEVESCM1.txt"});
    ASSERT_TRUE(p.waitForReadyRead(10000));
    if (p.readAllStandardOutput() != "prêt\n") break;  // the folder takes new files here
    QThread::usleep(hasard.bounded(20000));
    p.kill();
    ASSERT_TRUE(p.waitForFinished(10000));
    ++arrêts;
    const QStringList lue = registres::lireListe(QStringLiteral("ELEVESCM1.txt"));
    ASSERT_TRUE(lue == longue || lue == courte) << "arrêt " << arrêts << " : " << lue.join(" | ").left(200).toStdString();
    QByteArray reste = octets(QStringLiteral("ELEVESCM1.txt")).mid(cp1252(lue).size());
    EXPECT_EQ(reste, QByteArray(reste.size(), '\n')) << "arrêt " << arrêts;
  }
  if (arrêts == 0) GTEST_SKIP() << "le dossier accepte de nouveaux fichiers ici";
  EXPECT_EQ(arrêts, 40);
}
