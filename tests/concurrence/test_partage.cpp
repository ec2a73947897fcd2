// A school's shared folders, with real programs: several accounts of one
// group writing one folder, the order in which a program holds the locks of
// its files, the one wait of a user action, case twins added at the same
// instant, and first writes where neither a rename that refuses to replace
// nor a second link can be had.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DossierTest.h"
#include "Ecrivain.h"
#include "FichierTexte.h"
#include "RapportFichiers.h"
#include "Registres.h"

namespace {

using Horloge = std::chrono::steady_clock;
using std::chrono::milliseconds;

milliseconds depuis(Horloge::time_point début) {
  return std::chrono::duration_cast<milliseconds>(Horloge::now() - début);
}

// The writer program's whole run: its exit code.
int exécuter(const QStringList& arguments) {
  Ecrivain e(arguments);
  const int fin = e.fin();
  EXPECT_EQ(fin, 0) << arguments.join(' ').toStdString() << " : " << e.erreurs().toStdString();
  return fin;
}

// Two accounts of a school server, each with its own group, both members of
// the shared folder's group.
constexpr uid_t kCompteA = 42001, kCompteB = 42002;
constexpr gid_t kGroupe = 42000;

QStringList commeCompte(uid_t compte, const QStringList& arguments) {
  return QStringList{"compte", QString::number(compte), QString::number(compte), QString::number(kGroupe)} +
         arguments;
}

class Partage : public DossierTest {};

// The folder as a school server shares it: its group may write it, and the
// files made in it take its group (setgid).
TEST_F(Partage, DeuxComptesDUnGroupeÉcriventChacunLesFichiersDeLAutre) {
  if (geteuid() != 0) GTEST_SKIP() << "il faut être root pour agir sous deux comptes";
  ASSERT_EQ(::chmod(".", 0711), 0);  // the test's own folder: only crossed
  ASSERT_TRUE(QDir().mkdir("partage"));
  ASSERT_EQ(::chown("partage", 0, kGroupe), 0);
  ASSERT_EQ(::chmod("partage", 02775), 0);
  ASSERT_TRUE(QDir::setCurrent("partage"));
  auto A = [](const QStringList& a) { return exécuter(commeCompte(kCompteA, a)); };
  auto B = [](const QStringList& a) { return exécuter(commeCompte(kCompteB, a)); };

  // Each account adds a pupil to the list that the other made.
  A({"une", "ajout", "CM1", "Léa"});
  B({"une", "ajout", "CM1", "Tom"});
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({"CM1"}));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Léa", "Tom"}));
  // Each hands over an exercise and a verb over the other's hand-offs.
  A({"une", "remise", "1.1", "aimer"});
  B({"une", "remise", "3.2", "finir"});
  EXPECT_EQ(fichier::lirePremièreLigne("FichExercice.txt"), "3.2");
  EXPECT_EQ(octets("Infinitif.txt"), cp1252({"finir"}));
  // Each records a result of the pupil the other added, then one of its own
  // in the file that the other made.
  A({"une", "résultat", "CM1", "Tom"});
  B({"une", "résultat", "CM1", "Léa"});
  A({"une", "résultat", "CM1", "Léa"});
  B({"une", "résultat", "CM1", "Tom"});
  const QByteArray deuxFois = cp1252({enregistrementEcrivain("Tom", 1), "", enregistrementEcrivain("Tom", 1), ""});
  EXPECT_EQ(octets("Tom.txt"), deuxFois);
  // Every file may be written by the group, and is the folder's.
  for (const char* nom : {"CLASSES.txt", "ELEVESCM1.txt", "FichExercice.txt", "Infinitif.txt", "Tom.txt", "Léa.txt"}) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(QString::fromUtf8(nom)).constData(), &st), 0) << nom;
    EXPECT_EQ(st.st_mode & 0777, 0664u) << nom;
    EXPECT_EQ(st.st_gid, kGroupe) << nom;
  }
  // Each deletes a pupil that the other added: the second deletion takes the
  // class's last pupil, and the class with it.
  B({"une", "suppression", "CM1", "Léa"});
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Tom"}));
  A({"une", "suppression", "CM1", "Tom"});
  EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"FichExercice.txt", "Infinitif.txt"}));
}

// What this test program holds of a file: a write lock of its own (an
// open-file lock, which closing another descriptor of the file here does not
// drop), and whose lock, of what kind, another program holds.
class VerrouDuTest {
 public:
  explicit VerrouDuTest(const char* nom) : fd_(::open(nom, O_RDWR | O_CLOEXEC)) {
    struct flock verrou {};
    verrou.l_type = F_WRLCK;
    verrou.l_whence = SEEK_SET;
    EXPECT_EQ(::fcntl(fd_, F_OFD_SETLK, &verrou), 0) << nom;
  }
  ~VerrouDuTest() { relâcher(); }
  void relâcher() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};
struct Détenteur {
  pid_t pid = 0;
  short type = F_UNLCK;
};
Détenteur détenteur(const char* nom) {
  const int fd = ::open(nom, O_RDONLY | O_CLOEXEC);
  struct flock verrou {};
  verrou.l_type = F_WRLCK;
  verrou.l_whence = SEEK_SET;
  Détenteur d;
  if (fd >= 0 && ::fcntl(fd, F_GETLK, &verrou) == 0 && verrou.l_type != F_UNLCK) d = {verrou.l_pid, verrou.l_type};
  if (fd >= 0) ::close(fd);
  return d;
}
// Waits until the program holds a lock of the file; what it holds then.
Détenteur attendreDétenteur(const char* nom, pid_t pid) {
  for (int essai = 0; essai < 400; ++essai) {
    const Détenteur d = détenteur(nom);
    if (d.pid == pid) return d;
    QThread::msleep(5);
  }
  return {};
}

// A program that needs two files holds the first one's lock while it waits
// for the second's: the class list while it adds a pupil to a listed class,
// and the pupil list while it adds a result. Here the second file is held by
// this test, so the other program is seen waiting.
struct CasOrdre {
  const char* nom;
  const char* tenuParLeTest;
  const char* tenuEnAttendant;
  QStringList opération;
  const char* fichierÉcrit;
  QStringList lignesÉcrites;
};
void PrintTo(const CasOrdre& c, std::ostream* os) { *os << c.nom; }

class OrdreDesVerrous : public DossierTest, public ::testing::WithParamInterface<CasOrdre> {};

TEST_P(OrdreDesVerrous, LePremierVerrouResteTenuPendantQueLeSecondEstAttendu) {
  const CasOrdre& c = GetParam();
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {"Léa"});
  écrire("Léa.txt", {enregistrementEcrivain("Léa", 0), ""});
  VerrouDuTest tenu(c.tenuParLeTest);
  Ecrivain e(QStringList{"une"} + c.opération);
  const Détenteur d = attendreDétenteur(c.tenuEnAttendant, pid_t(e.processus().processId()));
  // A shared lock: others may read the file meanwhile, none may change it.
  EXPECT_EQ(d.type, F_RDLCK) << c.tenuEnAttendant << " n'est pas tenu pendant l'attente";
  tenu.relâcher();
  EXPECT_EQ(e.fin(), 0) << e.erreurs().toStdString();
  EXPECT_EQ(octets(c.fichierÉcrit), cp1252(c.lignesÉcrites));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({"CM1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Programmes, OrdreDesVerrous,
    ::testing::Values(CasOrdre{"eleveAjoute", "ELEVESCM1.txt", "CLASSES.txt", {"ajout", "CM1", "Tom"}, "ELEVESCM1.txt", {"Léa", "Tom"}},
                      CasOrdre{"resultatAjoute",
                               "Léa.txt",
                               "ELEVESCM1.txt",
                               {"résultat", "CM1", "Léa"},
                               "Léa.txt",
                               {enregistrementEcrivain("Léa", 0), "", enregistrementEcrivain("Léa", 1), ""}}),
    [](const auto& info) { return std::string(info.param.nom); });

// One user action waits for other programs' locks no longer than the bound
// in all: here its first file is freed after 2.5 s, and its second is held
// by a stopped program.
struct CasAttente {
  const char* nom;
  const char* libéréAprès;          // held 2.5 s by another program
  const char* arrêté;               // held by a stopped program
  std::function<QString()> action;  // its failure message, empty when it went through
};
void PrintTo(const CasAttente& c, std::ostream* os) { *os << c.nom; }

class UneSeuleAttente : public DossierTest, public ::testing::WithParamInterface<CasAttente> {};

TEST_P(UneSeuleAttente, LesVerrousDUneActionPartagentSonDélai) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {"Tom", "Zoé"});
  écrire("Zoé.txt", {enregistrementEcrivain("Zoé", 0), ""});
  const QStringList fichiers = {"CLASSES.txt", "ELEVESCM1.txt", "Zoé.txt"};
  QList<QByteArray> avant;
  for (const QString& f : fichiers) avant << octets(f);
  Ecrivain arrêté({"verrou", QString::fromUtf8(GetParam().arrêté)});
  ASSERT_TRUE(arrêté.prêt() && arrêté.arrêté());
  Ecrivain libéré({"verrou", QString::fromUtf8(GetParam().libéréAprès), "2500"});
  ASSERT_TRUE(libéré.prêt());
  const auto début = Horloge::now();
  EXPECT_NE(GetParam().action(), QString());
  const milliseconds attendu = depuis(début);
  EXPECT_GE(attendu, fichier::kAttenteVerrou - milliseconds(20));
  EXPECT_LT(attendu, fichier::kAttenteVerrou + milliseconds(1000));
  for (qsizetype i = 0; i < fichiers.size(); ++i) EXPECT_EQ(octets(fichiers[i]), avant[i]) << fichiers[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Actions, UneSeuleAttente,
    ::testing::Values(CasAttente{"suppression", "ELEVESCM1.txt", "Zoé.txt",
                                 [] { return rapports::supprimerRésultatsElève("CM1", QStringLiteral("Zoé")).erreur; }},
                      CasAttente{"ajoutEleve", "CLASSES.txt", "ELEVESCM1.txt", [] {
                                   const bool fait = registres::enregistrerAjoutsElèves("CM1", {"Tom", QStringLiteral("Zoé")},
                                                                                        {"Léa", "Tom", QStringLiteral("Zoé")})
                                                         .has_value();
                                   return fait ? QString() : QStringLiteral("non enregistré");
                                 }}),
    [](const auto& info) { return std::string(info.param.nom); });

// A deletion while another program holds the pupil list deletes nothing,
// and says so.
TEST_F(Partage, UneSuppressionSansLaListeNEffaceRien) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {"Tom", "Zoé"});
  écrire("Zoé.txt", {enregistrementEcrivain("Zoé", 0), ""});
  Ecrivain arrêté({"verrou", "ELEVESCM1.txt"});
  ASSERT_TRUE(arrêté.prêt() && arrêté.arrêté());
  const auto bilan = rapports::supprimerRésultatsElève("CM1", QStringLiteral("Zoé"));
  EXPECT_EQ(bilan.erreur, QStringLiteral("Le fichier ELEVESCM1.txt n'a pas pu être modifié : rien n'a été effacé !"));
  EXPECT_FALSE(bilan.classeRetirée);
  EXPECT_EQ(octets("Zoé.txt"), cp1252({enregistrementEcrivain("Zoé", 0), ""}));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Tom", QStringLiteral("Zoé")}));
}

// Two dialogs open at once add two names that differ only by case: one of
// the two is listed, and each dialog's OK went through.
TEST_F(Partage, DeDeuxJumellesDeCasseUneSeuleEstListée) {
  constexpr int kNombre = 150;
  struct Cas {
    QStringList arguments;
    QString liste;
  };
  for (const Cas& c : {Cas{{"élèves", "CM1"}, "ELEVESCM1.txt"}, Cas{{"classes"}, "CLASSES.txt"}}) {
    SCOPED_TRACE(c.liste.toStdString());
    QFile::remove("CLASSES.txt");
    QFile::remove("ELEVESCM1.txt");
    std::vector<std::unique_ptr<Ecrivain>> e;
    for (const char* étiquette : {"Léa", "léa"})
      e.push_back(std::make_unique<Ecrivain>(QStringList(c.arguments) << étiquette << QString::number(kNombre) << "7"));
    for (auto& écrivain : e) {
      EXPECT_EQ(écrivain->fin(), 0) << écrivain->erreurs().toStdString();
      EXPECT_EQ(écrivain->dits("ok").size(), kNombre);
    }
    QStringList noms = registres::lireListe(c.liste);
    if (c.liste == "ELEVESCM1.txt") EXPECT_EQ(registres::lireClasses(), QStringList{"CM1"});
    EXPECT_EQ(noms.size(), kNombre);
    QStringList attendus;
    for (QString nom : noms) attendus << nom.toLower();
    std::sort(attendus.begin(), attendus.end());
    attendus.removeDuplicates();
    EXPECT_EQ(attendus.size(), kNombre);
  }
}

// Eight programs write the same first files at the same instants, a results
// file and a list each time: every record and every name said saved is in
// its file, whether the file system renames without replacing, makes second
// links only, or neither.
TEST_F(Partage, HuitPremièresÉcrituresÀLaFoisNePerdentRien) {
  constexpr int kProgrammes = 8, kNombre = 120;
  const QList<QStringList> systèmes = {{}, {"sans-renommage", "0"}, {"sans-renommage", QString::number(EPERM)}};
  for (const QStringList& système : systèmes) {
    SCOPED_TRACE(système.join(' ').toStdString());
    for (const QString& f : QDir().entryList(QDir::Files)) QFile::remove(f);
    const qint64 début = QDateTime::currentMSecsSinceEpoch() + 300;
    std::vector<std::unique_ptr<Ecrivain>> e;
    QStringList étiquettes;
    for (int i = 0; i < kProgrammes; ++i) {
      étiquettes << QStringLiteral("P%1").arg(i);
      e.push_back(std::make_unique<Ecrivain>(QStringList(système) << "premiers" << QString::number(début)
                                                                  << QString::number(kNombre) << étiquettes.last()));
    }
    std::vector<QList<int>> ok;
    for (auto& écrivain : e) {
      const int fin = écrivain->fin();
      if (fin == 3) GTEST_SKIP() << "les appels système ne peuvent être filtrés ici";
      EXPECT_EQ(fin, 0) << écrivain->erreurs().toStdString();
      ok.push_back(écrivain->dits("ok"));
      EXPECT_EQ(ok.back().size(), kNombre);
    }
    for (int n = 0; n < kNombre; ++n) {
      const QString numéro = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
      QStringList enregistrements, listés;
      for (int i = 0; i < kProgrammes; ++i)
        if (ok[size_t(i)].contains(n)) {
          enregistrements << enregistrementEcrivain(étiquettes[i], n);
          listés << étiquettes[i];
        }
      QStringList lus;
      const auto lignes = fichier::lireLignes("R" + numéro + ".txt");
      ASSERT_TRUE(lignes) << n;
      for (qsizetype k = 0; k < lignes->size(); k += 2) lus << lignes->at(k);
      lus.sort();
      EXPECT_EQ(lus, enregistrements) << "R" << numéro.toStdString();
      EXPECT_EQ(registres::lireListe("L" + numéro + ".txt"), listés) << "L" << numéro.toStdString();
    }
  }
}

}  // namespace
