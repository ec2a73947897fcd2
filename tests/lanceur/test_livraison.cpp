// The launcher's delivery of the data files into the data folder, run as the
// launcher runs it, on folders holding symbolic links.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DossierTest.h"

namespace {

class Livraison : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    ASSERT_TRUE(dehors_.isValid());
  }
  // Runs the delivery into the folder "données"; its exit code.
  int livrer(const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(environnement);
    p.start(QStringLiteral("bash"), {dossierSource() + QStringLiteral("/tools/livrer_donnees.sh"), QStringLiteral("données")});
    EXPECT_TRUE(p.waitForFinished(60000));
    avertissements_ = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
  }
  static QByteArray livré(const QString& nom) { return octets(dossierSource() + QStringLiteral("/app/donnees/") + nom); }
  QString dehors(const QString& nom) const { return dehors_.filePath(nom); }
  static QStringList restes() {
    return QDir(QStringLiteral("données")).entryList({QStringLiteral(".tempira-*")}, QDir::AllEntries | QDir::Hidden);
  }

  QTemporaryDir dehors_;
  QString avertissements_;
};

}  // namespace

TEST_F(Livraison, UnDossierNeufReçoitLesListesEtLesRéglages) {
  EXPECT_EQ(livrer(), 0);
  const QStringList livrés = QDir(dossierSource() + QStringLiteral("/app/donnees")).entryList({"*.txt"}, QDir::Files);
  ASSERT_GT(livrés.size(), 30);
  for (const QString& nom : livrés) EXPECT_EQ(octets("données/" + nom), livré(nom)) << nom.toStdString();
  EXPECT_EQ(restes(), QStringList());
  EXPECT_EQ(avertissements_, QString());
}

TEST_F(Livraison, UnLienNEstJamaisSuiviEtUnLienMortNArrêteRien) {
  ASSERT_TRUE(QDir().mkdir("données"));
  écrireOctets(dehors("cible.txt"), "à garder\r\n");
  ASSERT_TRUE(QFile::link(dehors("cible.txt"), "données/conjug_vb_a.txt"));
  ASSERT_TRUE(QFile::link(dehors("absent.txt"), "données/conjug_vb_b.txt"));
  ASSERT_TRUE(QFile::link(dehors("absent.txt"), "données/REGLAGES.txt"));
  ASSERT_TRUE(QDir().mkdir("données/conjug_vb_c.txt"));
  EXPECT_EQ(livrer(), 0);
  EXPECT_EQ(octets(dehors("cible.txt")), QByteArray("à garder\r\n"));
  EXPECT_FALSE(QFileInfo::exists(dehors("absent.txt")));
  for (const QString& nom : {QStringLiteral("conjug_vb_a.txt"), QStringLiteral("conjug_vb_b.txt"), QStringLiteral("REGLAGES.txt")}) {
    EXPECT_FALSE(QFileInfo("données/" + nom).isSymLink()) << nom.toStdString();
    EXPECT_EQ(octets("données/" + nom), livré(nom)) << nom.toStdString();
  }
  // What cannot be delivered is said and passed over.
  EXPECT_TRUE(QFileInfo("données/conjug_vb_c.txt").isDir());
  EXPECT_EQ(octets("données/conjug_vb_d.txt"), livré("conjug_vb_d.txt"));
  EXPECT_EQ(avertissements_,
            "REGLAGES.txt est un lien vers un fichier absent : le fichier livré le remplace.\n"
            "Attention : conjug_vb_c.txt n'a pas pu être mis dans données ; il est laissé tel quel.\n");
  EXPECT_EQ(restes(), QStringList());
}

// On a FAT key, or a share that keeps no permissions, every chmod fails.
TEST_F(Livraison, UnDossierSansDroitsReçoitToutDeMême) {
  écrireOctets(dehors("chmod"), "#!/bin/sh\necho \"chmod: Operation not permitted\" >&2\nexit 1\n");
  ASSERT_TRUE(QFile::setPermissions(dehors("chmod"), QFile::ReadOwner | QFile::ExeOwner));
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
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
  EXPECT_EQ(octets("données/REGLAGES.txt"), QByteArray("MotDePasse=du professeur\r\n"));
  // Settings kept elsewhere, behind a link, too.
  ASSERT_TRUE(QFile::remove("données/REGLAGES.txt"));
  écrireOctets(dehors("réglages.txt"), "MotDePasse=partagé\r\n");
  ASSERT_TRUE(QFile::link(dehors("réglages.txt"), "données/REGLAGES.txt"));
  EXPECT_EQ(livrer(), 0);
  EXPECT_TRUE(QFileInfo("données/REGLAGES.txt").isSymLink());
  EXPECT_EQ(octets(dehors("réglages.txt")), QByteArray("MotDePasse=partagé\r\n"));
}
