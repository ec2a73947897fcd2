// The launcher's delivery of the data files into the data folder, run as the
// launcher runs it, on folders holding symbolic links.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DossierTest.h"

#include <QProcessEnvironment>

namespace {

// Runs the script on the relative folder "données", which the child process resolves against the
// test's current folder, as the checks do. A second temporary folder stands outside it and holds
// the targets of the links, so a test can see whether a delivery wrote through one.
class Livraison : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    // A fatal failure here keeps the test's body from running without its outside folder.
    ASSERT_TRUE(dehors_.isValid());
  }
  // Runs the delivery into the folder "données"; its exit code.
  int livrer(const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(environnement);
    p.start(QStringLiteral("bash"), {dossierSource() + QStringLiteral("/tools/livrer_donnees.sh"), QStringLiteral("données")});
    EXPECT_TRUE(p.waitForFinished(60000));
    // Replaced at each run and compared whole by the tests, so one unexpected line from the script
    // or from a command it calls is enough to fail them.
    avertissements_ = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
  }
  static QByteArray livré(const QString& nom) { return octets(dossierSource() + QStringLiteral("/app/donnees/") + nom); }
  QString dehors(const QString& nom) const { return dehors_.filePath(nom); }
  static QStringList restes() {
    // The names start with a dot: without QDir::Hidden they would be skipped and the list would be
    // empty whatever the script left behind.
    return QDir(QStringLiteral("données")).entryList({QStringLiteral(".tempira-*")}, QDir::AllEntries | QDir::Hidden);
  }

  QTemporaryDir dehors_;
  QString avertissements_;
};

}  // namespace

TEST_F(Livraison, UnDossierNeufReçoitLesListesEtLesRéglages) {
  // The folder does not exist yet; the script has to create it.
  EXPECT_EQ(livrer(), 0);
  const QStringList livrés = QDir(dossierSource() + QStringLiteral("/app/donnees")).entryList({"*.txt"}, QDir::Files);
  // Without this floor, a wrong source path would give an empty list and the loop below would
  // check nothing.
  ASSERT_GT(livrés.size(), 30);
  for (const QString& nom : livrés) EXPECT_EQ(octets("données/" + nom), livré(nom)) << nom.toStdString();
  EXPECT_EQ(restes(), QStringList());
  EXPECT_EQ(avertissements_, QString());
}

TEST_F(Livraison, UnLienNEstJamaisSuiviEtUnLienMortNArrêteRien) {
  ASSERT_TRUE(QDir().mkdir("données"));
  // Four obstacles stand where files are to go: a link to a real file, two links to a file that
  // does not exist, one of them for the settings, and a folder bearing a list's name.
  écrireOctets(dehors("cible.txt"), "à garder\r\n");
  ASSERT_TRUE(QFile::link(dehors("cible.txt"), "données/conjug_vb_a.txt"));
  ASSERT_TRUE(QFile::link(dehors("absent.txt"), "données/conjug_vb_b.txt"));
  ASSERT_TRUE(QFile::link(dehors("absent.txt"), "données/REGLAGES.txt"));
  ASSERT_TRUE(QDir().mkdir("données/conjug_vb_c.txt"));
  EXPECT_EQ(livrer(), 0);
  // The link itself was replaced: a copy written through it would have changed this file.
  EXPECT_EQ(octets(dehors("cible.txt")), QByteArray("à garder\r\n"));
  // Writing through a dead link would have created its target.
  EXPECT_FALSE(QFileInfo::exists(dehors("absent.txt")));
  for (const QString& nom : {QStringLiteral("conjug_vb_a.txt"), QStringLiteral("conjug_vb_b.txt"), QStringLiteral("REGLAGES.txt")}) {
    EXPECT_FALSE(QFileInfo("données/" + nom).isSymLink()) << nom.toStdString();
    EXPECT_EQ(octets("données/" + nom), livré(nom)) << nom.toStdString();
  }
  // What cannot be delivered is said and passed over.
  EXPECT_TRUE(QFileInfo("données/conjug_vb_c.txt").isDir());
  EXPECT_EQ(octets("données/conjug_vb_d.txt"), livré("conjug_vb_d.txt"));
  // The exact text also shows what is not said: the links in place of conjug_vb_a.txt and
  // conjug_vb_b.txt are replaced without a word, and only the settings' dead link and the folder
  // are reported.
  EXPECT_EQ(avertissements_,
            "REGLAGES.txt est un lien vers un fichier absent : le fichier livré le remplace.\n"
            "Attention : conjug_vb_c.txt n'a pas pu être mis dans données ; il est laissé tel quel.\n");
  EXPECT_EQ(restes(), QStringList());
}

// On a FAT key, or a share that keeps no permissions, every chmod fails.
TEST_F(Livraison, UnDossierSansDroitsReçoitToutDeMême) {
  écrireOctets(dehors("chmod"), "#!/bin/sh\necho \"chmod: Operation not permitted\" >&2\nexit 1\n");
  // It must be executable, or the shell would pass over it and find the system's chmod further
  // along the path.
  ASSERT_TRUE(QFile::setPermissions(dehors("chmod"), QFile::ReadOwner | QFile::ExeOwner));
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  // Put in front, so it is found first; the rest of the path stays, for bash and the other
  // commands.
  environnement.insert(QStringLiteral("PATH"), dehors_.path() + QLatin1Char(':') + environnement.value(QStringLiteral("PATH")));
  EXPECT_EQ(livrer(environnement), 0);
  const QStringList livrés = QDir(dossierSource() + QStringLiteral("/app/donnees")).entryList({"*.txt"}, QDir::Files);
  ASSERT_GT(livrés.size(), 30);
  for (const QString& nom : livrés) EXPECT_EQ(octets("données/" + nom), livré(nom)) << nom.toStdString();
  EXPECT_EQ(restes(), QStringList());
  EXPECT_EQ(avertissements_, QString());
}

TEST_F(Livraison, LesRéglagesDuDossierSontGardés) {
  ASSERT_TRUE(QDir().mkdir("données"));
  écrireOctets("données/REGLAGES.txt", "MotDePasse=du professeur\r\n");
  EXPECT_EQ(livrer(), 0);
  // Unlike the lists, settings already in the folder are never overwritten by a delivery.
  EXPECT_EQ(octets("données/REGLAGES.txt"), QByteArray("MotDePasse=du professeur\r\n"));
  // Settings kept elsewhere, behind a link, too.
  ASSERT_TRUE(QFile::remove("données/REGLAGES.txt"));
  écrireOctets(dehors("réglages.txt"), "MotDePasse=partagé\r\n");
  // This link leads to a real file, so it is kept as it is; the dead one in the test above was
  // replaced.
  ASSERT_TRUE(QFile::link(dehors("réglages.txt"), "données/REGLAGES.txt"));
  EXPECT_EQ(livrer(), 0);
  EXPECT_TRUE(QFileInfo("données/REGLAGES.txt").isSymLink());
  EXPECT_EQ(octets(dehors("réglages.txt")), QByteArray("MotDePasse=partagé\r\n"));
}

// The README's password command, run as written from a copy of the project
// whose install and build steps have nothing left to do: it sets the
// password of the data folder that the launcher uses, giving it the
// delivered files first.
TEST(CommandeMotDePasse, RègleLeMotDePasseDuDossierDuLanceur) {
  QTemporaryDir projet;
  ASSERT_TRUE(projet.isValid());
  const QDir racine(projet.path());
  ASSERT_TRUE(racine.mkpath("tools") && racine.mkpath("app") && racine.mkpath("build/tools/motdepasse") &&
              racine.mkpath("maison"));
  for (const char* script : {"motdepasse.sh", "livrer_donnees.sh"})
    ASSERT_TRUE(QFile::copy(dossierSource() + "/tools/" + script, racine.filePath(QStringLiteral("tools/") + script)));
  // These two steps succeed at once, so that nothing is installed or built during the test.
  for (const char* étape : {"installer.sh", "construire.sh"}) {
    QFile f(racine.filePath(QStringLiteral("tools/") + étape));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("exit 0\n");
  }
  ASSERT_TRUE(QFile::link(dossierSource() + "/app/donnees", racine.filePath("app/donnees")));
  // OUTIL_MOTDEPASSE is a string literal that the build must define: the path of the real password
  // tool.
  ASSERT_TRUE(QFile::link(QStringLiteral(OUTIL_MOTDEPASSE), racine.filePath("build/tools/motdepasse/tempira-motdepasse")));
  // First the default folder, "Tempira" in the home folder, then one named by TEMPIRA_DONNEES.
  // Neither exists beforehand.
  for (const bool choisi : {false, true}) {
    SCOPED_TRACE(choisi);
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // A home inside the temporary project keeps the real one of whoever runs the tests untouched.
    environnement.insert("HOME", racine.filePath("maison"));
    // A value inherited from the tester's own environment would send the first pass to another
    // folder.
    environnement.remove("TEMPIRA_DONNEES");
    if (choisi) environnement.insert("TEMPIRA_DONNEES", racine.filePath("ailleurs"));
    const QString données = choisi ? racine.filePath("ailleurs") : racine.filePath("maison/Tempira");
    QProcess p;
    p.setProcessEnvironment(environnement);
    p.setWorkingDirectory(projet.path());
    p.start(QStringLiteral("bash"), {QStringLiteral("tools/motdepasse.sh")});
    // The password, then its confirmation, one a line. Closing the channel afterwards means that a
    // further read meets the end of the input instead of waiting.
    p.write("NOUVEAU1\nNOUVEAU1\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
              "Le nouveau mot de passe est enregistré dans " + données + "/REGLAGES.txt.\n");
    // The delivery took place too: the tool's settings alone would not bring this list.
    EXPECT_TRUE(QFileInfo::exists(données + "/conjug_vb_a.txt"));
    const QByteArray réglages = DossierTest::octets(données + "/REGLAGES.txt");
    EXPECT_TRUE(réglages.startsWith("MotDePasse=pbkdf2-sha256$"));
    // The delivered settings start from a known content; a difference shows that the command
    // changed them and did not merely copy them.
    EXPECT_NE(réglages, DossierTest::octets(dossierSource() + "/app/donnees/REGLAGES.txt"));
  }
}
