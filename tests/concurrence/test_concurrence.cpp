// Two real programs on one data folder, as on a school's shared folder or a
// USB key: the second is the writer program of this folder, which writes
// with the program's own code.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "Droits.h"
#include "DossierTest.h"
#include "Ecrivain.h"
#include "FichierTexte.h"
#include "GardeNom.h"
#include "EleveDefaut.h"
#include "LigneResultat.h"
#include "RapportFichiers.h"
#include "Registres.h"

namespace {

class DeuxProgrammes : public DossierTest {
 protected:
  // Runs two writers at once, each with its arguments, then its own label,
  // the count and its own seed, and waits for both; for each, the numbers it
  // was told went through (all of them, or the test fails).
  static std::array<QList<int>, 2> deuxÀLaFois(const QStringList& arguments, const std::array<QString, 2>& étiquettes,
                                               int nombre, int tour) {
    std::array<std::unique_ptr<Ecrivain>, 2> e;
    for (int i = 0; i < 2; ++i)
      e[i] = std::make_unique<Ecrivain>(QStringList(arguments)
                                        << étiquettes[i] << QString::number(nombre) << QString::number(2 * tour + i + 1));
    std::array<QList<int>, 2> ok;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(e[i]->fin(), 0) << e[i]->erreurs().toStdString();
      ok[i] = e[i]->dits("ok");
      EXPECT_EQ(ok[i].size(), nombre) << étiquettes[i].toStdString();
    }
    return ok;
  }
  static QString enregistrement(const QString& étiquette, int n) { return enregistrementEcrivain(étiquette, n); }
  // The results file holds whole records only, and exactly those.
  static void seulementCesEnregistrements(const QString& nom, QList<QString> attendus) {
    const QByteArray tout = octets(nom);
    EXPECT_FALSE(tout.contains('\0'));
    const auto lignes = fichier::lireLignes(nom);
    ASSERT_TRUE(lignes);
    ASSERT_EQ(lignes->size() % 2, 0);
    QList<QString> enregistrements;
    for (qsizetype i = 0; i < lignes->size(); i += 2) {
      EXPECT_EQ(lignes->at(i + 1), QString()) << "ligne " << i + 2;
      enregistrements << lignes->at(i);
    }
    std::sort(enregistrements.begin(), enregistrements.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(enregistrements, attendus);
  }
};

}  // namespace

TEST_F(DeuxProgrammes, DeuxAjoutsÀUnMêmeFichierDeRésultatsNePerdentRien) {
  constexpr int kNombre = 300;
  écrire(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Léa")});
  for (int tour = 0; tour < 3; ++tour) {
    SCOPED_TRACE(tour);
    QFile::remove(QStringLiteral("Léa.txt"));
    const auto [okA, okB] = deuxÀLaFois({"résultats", "CM1", "Léa"}, {"A", "B"}, kNombre, tour);
    QList<QString> attendus;
    for (int n : okA) attendus << enregistrement(QStringLiteral("A"), n);
    for (int n : okB) attendus << enregistrement(QStringLiteral("B"), n);
    seulementCesEnregistrements(QStringLiteral("Léa.txt"), attendus);
  }
}

// On a share that keeps no locks, an append that wrote all its bytes is a
// success, wherever the other program's bytes went meanwhile: a result that
// is in the file is never said lost (the pupil would do the exercise again,
// and the result would be there twice).
TEST_F(DeuxProgrammes, SansVerrousAucunRésultatEnregistréNEstDitPerdu) {
  constexpr int kNombre = 1600;
  écrire(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Léa")});
  if (Ecrivain({"sans-verrou"}).fin() == 3) GTEST_SKIP() << "les appels système ne peuvent être filtrés ici";
  const auto [okA, okB] = deuxÀLaFois({"sans-verrou", "résultats", "CM1", "Léa"}, {"A", "B"}, kNombre, 0);
  QList<QString> attendus;
  for (int n : okA) attendus << enregistrement(QStringLiteral("A"), n);
  for (int n : okB) attendus << enregistrement(QStringLiteral("B"), n);
  seulementCesEnregistrements(QStringLiteral("Léa.txt"), attendus);
}

TEST_F(DeuxProgrammes, DeuxProgrammesQuiAjoutentDesElèvesLesGardentTous) {
  constexpr int kNombre = 200;
  for (int tour = 0; tour < 2; ++tour) {
    QFile::remove(QStringLiteral("ELEVESCM1.txt"));
    QFile::remove(QStringLiteral("CLASSES.txt"));
    const auto [okA, okB] = deuxÀLaFois({"élèves", "CM1"}, {"Anne", "Bruno"}, kNombre, tour);
    QStringList attendus;
    for (int n : okA) attendus << QStringLiteral("Anne %1").arg(n, 3, 10, QLatin1Char('0'));
    for (int n : okB) attendus << QStringLiteral("Bruno %1").arg(n, 3, 10, QLatin1Char('0'));
    registres::trier(attendus);
    // Every name once, in the dialogs' sorted order, and the class listed.
    EXPECT_EQ(octets(QStringLiteral("ELEVESCM1.txt")), cp1252(attendus)) << "tour " << tour;
    EXPECT_EQ(octets(QStringLiteral("CLASSES.txt")), cp1252({QStringLiteral("CM1")})) << "tour " << tour;
  }
}

TEST_F(DeuxProgrammes, LesDroitsRefusésNeFontÉchouerAucuneÉcriture) {
  for (int erreur : {EPERM, ENOSYS, EOPNOTSUPP}) {
    écrire(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    ASSERT_EQ(::chmod("CLASSES.txt", 0640), 0);
    QFile::remove(QStringLiteral("DEFAUT.txt"));
    QFile::remove(QStringLiteral("Léa.txt"));
    Ecrivain e({"sans-droits", QString::number(erreur)});
    const int fin = e.fin();
    if (fin == 3) GTEST_SKIP() << "les appels système ne peuvent être filtrés ici";
    EXPECT_EQ(fin, 0) << "errno " << erreur;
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
    Ecrivain e({"sur-place", "ELEVESCM1.txt"});
    if (!e.prêt()) break;  // the folder takes new files here
    QThread::usleep(hasard.bounded(20000));
    e.tuer();
    ++arrêts;
    const QStringList lue = registres::lireListe(QStringLiteral("ELEVESCM1.txt"));
    ASSERT_TRUE(lue == longue || lue == courte) << "arrêt " << arrêts << " : " << lue.join(" | ").left(200).toStdString();
    QByteArray reste = octets(QStringLiteral("ELEVESCM1.txt")).mid(cp1252(lue).size());
    EXPECT_EQ(reste, QByteArray(reste.size(), '\n')) << "arrêt " << arrêts;
  }
  if (arrêts == 0) GTEST_SKIP() << "le dossier accepte de nouveaux fichiers ici";
  EXPECT_EQ(arrêts, 40);
}

namespace {

using Horloge = std::chrono::steady_clock;
using std::chrono::milliseconds;

milliseconds depuis(Horloge::time_point début) {
  return std::chrono::duration_cast<milliseconds>(Horloge::now() - début);
}

// What a program does while another, stopped, holds the lock of a file it
// needs: it gives up after fichier::kAttenteVerrou, and the files stay as
// they were.
struct CasVerrouTenu {
  const char* nom;
  const char* fichier;  // the file whose lock the stopped program holds
  std::function<bool()> écriture;
};
void PrintTo(const CasVerrouTenu& c, std::ostream* os) { *os << c.nom; }

class VerrouTenu : public DeuxProgrammes, public ::testing::WithParamInterface<CasVerrouTenu> {};

const QString kLigne = enregistrementEcrivain(QStringLiteral("A"), 1);

}  // namespace

TEST_P(VerrouTenu, LAutreProgrammeAbandonneÀTempsSansRienChanger) {
  écrire(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
  écrire(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Léa")});
  écrire(QStringLiteral("Léa.txt"), {kLigne, QString()});
  écrire(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Léa")});
  const QStringList fichiers = {"CLASSES.txt", "DEFAUT.txt", "ELEVESCM1.txt", "Léa.txt"};
  QList<QByteArray> avant;
  for (const QString& f : fichiers) avant << octets(f);

  Ecrivain arrêté({"verrou", QString::fromUtf8(GetParam().fichier)});
  ASSERT_TRUE(arrêté.prêt());
  ASSERT_TRUE(arrêté.arrêté());
  const auto début = Horloge::now();
  EXPECT_FALSE(GetParam().écriture());
  const milliseconds attendu = depuis(début);
  EXPECT_GE(attendu, fichier::kAttenteVerrou - milliseconds(20));
  EXPECT_LT(attendu, fichier::kAttenteVerrou + milliseconds(1500));
  for (qsizetype i = 0; i < fichiers.size(); ++i) EXPECT_EQ(octets(fichiers[i]), avant[i]) << fichiers[i].toStdString();
  EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name), fichiers);
}

INSTANTIATE_TEST_SUITE_P(
    Ecritures, VerrouTenu,
    ::testing::Values(
        CasVerrouTenu{"resultat", "Léa.txt",
                      [] {
                        return résultat::enregistrer(QStringLiteral("CM1"), QStringLiteral("Léa"), kLigne) ==
                               résultat::Enregistrement::Fait;
                      }},
        // The list is read under a lock that the stopped program keeps.
        CasVerrouTenu{"resultatListeTenue", "ELEVESCM1.txt",
                      [] {
                        return résultat::enregistrer(QStringLiteral("CM1"), QStringLiteral("Léa"), kLigne) ==
                               résultat::Enregistrement::Fait;
                      }},
        CasVerrouTenu{"eleve", "ELEVESCM1.txt",
                      [] {
                        return registres::enregistrerAjoutsElèves(QStringLiteral("CM1"), {QStringLiteral("Léa")},
                                                                  {QStringLiteral("Léa"), QStringLiteral("Tom")})
                            .has_value();
                      }},
        // The second lock waits no longer than what is left of the first one's wait.
        CasVerrouTenu{"eleveClassesTenues", "CLASSES.txt",
                      [] {
                        return registres::enregistrerAjoutsElèves(QStringLiteral("CM1"), {QStringLiteral("Léa")},
                                                                  {QStringLiteral("Léa"), QStringLiteral("Tom")})
                            .has_value();
                      }},
        CasVerrouTenu{"eleveParDefaut", "DEFAUT.txt",
                      [] { return défaut::écrire({QStringLiteral("CM1"), QStringLiteral("Tom")}); }}),
    [](const auto& info) { return std::string(info.param.nom); });

// A pupil deleted by one program while another adds a pupil to the same
// class: the class leaves the class list only while it has no list, and
// every pupil added and not deleted is on the list.
TEST_F(DeuxProgrammes, UneListeDElèvesNeSurvitJamaisÀSaClasse) {
  constexpr int kNombre = 200;
  for (int tour = 0; tour < 3; ++tour) {
    SCOPED_TRACE(tour);
    écrire(QStringLiteral("CLASSES.txt"), {QStringLiteral("CE2"), QStringLiteral("CM1")});
    écrire(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Zoé")});
    Ecrivain ajouts({"élèves", "CM1", "Tom", QString::number(kNombre), QString::number(tour + 1)});
    QSet<QString> supprimés;
    int listesSupprimées = 0;
    // Deletes every pupil it finds, so that the class loses its last pupil
    // again and again while the other adds; the other's last additions come
    // after.
    do {
      for (const QString& élève : registres::lireElèves(QStringLiteral("CM1"))) {
        const auto bilan = rapports::supprimerRésultatsElève(QStringLiteral("CM1"), élève);
        EXPECT_EQ(bilan.erreur, QString());
        supprimés << élève;
        listesSupprimées += bilan.classeRetirée;
      }
      ajouts.processus().waitForReadyRead(5);
    } while (ajouts.dits("ok").size() + ajouts.dits("échec").size() < kNombre - 5);
    ASSERT_EQ(ajouts.fin(), 0);
    QStringList attendus;
    for (int n : ajouts.dits("ok")) {
      const QString nom = QStringLiteral("Tom %1").arg(n, 3, 10, QLatin1Char('0'));
      if (!supprimés.contains(nom)) attendus << nom;
    }
    ASSERT_FALSE(attendus.isEmpty());
    EXPECT_GE(listesSupprimées, 1);
    EXPECT_EQ(ajouts.dits("échec"), QList<int>());
    registres::trier(attendus);
    EXPECT_EQ(registres::lireElèves(QStringLiteral("CM1")), attendus);
    EXPECT_EQ(registres::lireClasses(), (QStringList{"CE2", "CM1"}));
  }
}

// A program records the results of a pupil that another deletes: no results
// file is made for the pupil once deleted, and each result is either kept
// with the pupil or refused as not listed.
TEST_F(DeuxProgrammes, AucunFichierDeRésultatsPourUnElèveSupprimé) {
  constexpr int kNombre = 150;
  for (int tour = 0; tour < 3; ++tour) {
    SCOPED_TRACE(tour);
    écrire(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    écrire(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Anne"), QStringLiteral("Zoé")});
    Ecrivain résultats({"résultats", "CM1", "Zoé", "Z", QString::number(kNombre), QString::number(tour + 1)});
    while (résultats.dits("ok").size() < 20 + 30 * tour)
      if (!résultats.processus().waitForReadyRead(10000)) break;
    const auto bilan = rapports::supprimerRésultatsElève(QStringLiteral("CM1"), QStringLiteral("Zoé"));
    EXPECT_EQ(bilan.erreur, QString());
    ASSERT_EQ(résultats.fin(), 0);
    const QList<int> ok = résultats.dits("ok"), refusés = résultats.dits("non-inscrit");
    EXPECT_EQ(ok.size() + refusés.size(), kNombre);
    EXPECT_GE(refusés.size(), 1);
    // Every result kept came before every refusal.
    if (!ok.isEmpty() && !refusés.isEmpty()) EXPECT_LT(ok.last(), refusés.first());
    EXPECT_FALSE(existe(QStringLiteral("Zoé.txt")));
    EXPECT_EQ(registres::lireElèves(QStringLiteral("CM1")), QStringList{"Anne"});
  }
}

namespace {

// What the files that the writer writes for the first time hold when whole.
struct Premier {
  const char* nom;
  QStringList lignes;
};
const Premier kPremiers[] = {
    {"CLASSES.txt", {"CE2", "CM1", "CM2"}},
    {"DEFAUT.txt", {"CM1", "Léa"}},
    {"Léa.txt", {enregistrementEcrivain(QStringLiteral("L"), 1), QString()}},
};

// Stops the writer of first writes at random moments, again and again: each
// file is then absent or whole, never empty. False when the writer could not
// be run so (its system calls cannot be filtered here).
bool arrêterPendantLesPremièresÉcritures(const QStringList& avant, int arrêts) {
  QRandomGenerator hasard(11);
  for (int n = 0; n < arrêts; ++n) {
    for (const Premier& p : kPremiers) QFile::remove(QString::fromUtf8(p.nom));
    Ecrivain e(QStringList(avant) << "premières");
    if (!e.prêt()) {
      EXPECT_EQ(e.fin(), 3);
      return false;
    }
    QThread::usleep(hasard.bounded(3000));
    e.tuer();
    for (const Premier& p : kPremiers) {
      const QString nom = QString::fromUtf8(p.nom);
      if (DossierTest::existe(nom))
        EXPECT_EQ(DossierTest::octets(nom), DossierTest::cp1252(p.lignes)) << "arrêt " << n << " : " << p.nom;
    }
  }
  // And the writer does write them all, each whole, when it is given time.
  for (const Premier& p : kPremiers) QFile::remove(QString::fromUtf8(p.nom));
  Ecrivain e(QStringList(avant) << "premières");
  EXPECT_TRUE(e.prêt());
  QSet<QString> vusEntiers;
  for (int essai = 0; essai < 20000 && vusEntiers.size() < qsizetype(std::size(kPremiers)); ++essai) {
    for (const Premier& p : kPremiers)
      if (DossierTest::octets(QString::fromUtf8(p.nom)) == DossierTest::cp1252(p.lignes))
        vusEntiers << QString::fromUtf8(p.nom);
    if (e.processus().state() != QProcess::Running) break;
    QThread::usleep(200);
  }
  EXPECT_EQ(vusEntiers.size(), qsizetype(std::size(kPremiers)))
      << QStringList(vusEntiers.values()).join(' ').toStdString() << e.erreurs().toStdString();
  e.tuer();
  return true;
}

}  // namespace

TEST_F(DeuxProgrammes, UnArrêtPendantLaPremièreÉcritureNeLaisseJamaisDeFichierVide) {
  EXPECT_TRUE(arrêterPendantLesPremièresÉcritures({}, 150));
}

// Where a rename cannot be told not to replace (NFS), the new file takes its
// name as a second link; where neither can be had, by a plain rename.
TEST_F(DeuxProgrammes, SansRenommageExclusifLaPremièreÉcritureResteEntière) {
  if (!arrêterPendantLesPremièresÉcritures({"sans-renommage", "0"}, 50))
    GTEST_SKIP() << "les appels système ne peuvent être filtrés ici";
  EXPECT_TRUE(arrêterPendantLesPremièresÉcritures({"sans-renommage", QString::number(EPERM)}, 50));
  QFile::remove(QStringLiteral("CLASSES.txt"));
  const auto [okA, okB] = deuxÀLaFois({"sans-renommage", "0", "élèves", "CM1"}, {"Anne", "Bruno"}, 40, 0);
  QStringList attendus;
  for (int n : okA) attendus << QStringLiteral("Anne %1").arg(n, 3, 10, QLatin1Char('0'));
  for (int n : okB) attendus << QStringLiteral("Bruno %1").arg(n, 3, 10, QLatin1Char('0'));
  registres::trier(attendus);
  EXPECT_EQ(registres::lireElèves(QStringLiteral("CM1")), attendus);
  EXPECT_EQ(registres::lireClasses(), QStringList{"CM1"});
}
