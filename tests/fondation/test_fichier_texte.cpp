/*
 * Runs the text file functions on real files in the current folder and compares the raw
 * Windows-1252 bytes left on disk, then often lists the folder to see that no temporary file
 * stayed behind. Failures are provoked for real: a cap on file size, a full 64 KB file system, a
 * folder without write permission, links and read-only modes. The rule behind most tests is that a
 * refused or interrupted write returns false and leaves the former content whole. The last tests
 * cover changes computed from the current content, reading under a lock, and the owner, group and
 * mode that files end up with.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "Cp1252.h"
#include "DossierTest.h"
#include "Droits.h"
#include "FichierTexte.h"
#include "LimiteTaille.h"

using FichierTexte = DossierTest;

TEST_F(FichierTexte, ÉcritEnWindows1252AvecCrLfAprèsChaqueLigne) {
  // é, œ and € take one byte each here, so the last line is 8 bytes plus its ending. The empty
  // string is a line like the others and leaves a bare CR LF.
  ASSERT_TRUE(fichier::écrireLignes("a.txt", {QStringLiteral("Zoé"), QString(), QStringLiteral("cœur 5 €")}));
  EXPECT_EQ(octets("a.txt"), QByteArray("Zo\xE9\r\n\r\nc\x9C"
                                        "ur 5 \x80\r\n"));
}

TEST_F(FichierTexte, LitCrLfLfEtDernièreLigneSansFin) {
  écrireOctets("b.txt", QByteArray("un\r\ndeux\ntrois\r\n\r\nqu\xE2tre"));
  EXPECT_EQ(*fichier::lireLignes("b.txt"),
            (QStringList{"un", "deux", "trois", "", QStringLiteral("quâtre")}));
  // The line ending closes a line and does not open another: "seule" followed by CR LF is one
  // line, not two.
  écrireOctets("c.txt", QByteArray("seule\r\n"));
  EXPECT_EQ(*fichier::lireLignes("c.txt"), QStringList{"seule"});
  écrireOctets("vide.txt", QByteArray());
  // An empty file gives an empty list, a missing one gives no value: callers can tell them apart.
  // For the first line alone, the empty file has no value either.
  EXPECT_TRUE(fichier::lireLignes("vide.txt")->isEmpty());
  EXPECT_FALSE(fichier::lireLignes("absent.txt").has_value());
  EXPECT_FALSE(fichier::lirePremièreLigne("vide.txt").has_value());
  EXPECT_EQ(*fichier::lirePremièreLigne("b.txt"), "un");
}

TEST_F(FichierTexte, UnCaractèreHorsWindows1252NeDevientJamaisPointDInterrogation) {
  ASSERT_TRUE(fichier::écrireLignes("l.txt", {"ancien"}));
  // Ł has no Windows-1252 code. The refusal must come before anything is written, since "nouveau",
  // which could be encoded, must not reach the file.
  EXPECT_FALSE(fichier::écrireLignes("l.txt", {"nouveau", QStringLiteral("Łukasz")}));
  EXPECT_EQ(octets("l.txt"), QByteArray("ancien\r\n"));
  EXPECT_FALSE(fichier::ajouterLignes("l.txt", {QStringLiteral("日本")}));
  EXPECT_EQ(octets("l.txt"), QByteArray("ancien\r\n"));
}

TEST_F(FichierTexte, AjouteEnFinEtCréeLeFichierAbsent) {
  ASSERT_TRUE(fichier::ajouterLignes("r.txt", {"l1", ""}));
  ASSERT_TRUE(fichier::ajouterLignes("r.txt", {"l2", ""}));
  // An added record ends with its own CR LF, so the next call can start right at the end of the
  // file without a separator.
  EXPECT_EQ(octets("r.txt"), QByteArray("l1\r\n\r\nl2\r\n\r\n"));
}

TEST_F(FichierTexte, SupprimeEtExiste) {
  ASSERT_TRUE(fichier::écrireLignes("s.txt", {"x"}));
  EXPECT_TRUE(fichier::existe("s.txt"));
  EXPECT_TRUE(fichier::supprimer("s.txt"));
  EXPECT_FALSE(fichier::existe("s.txt"));
  // Deleting a file that is already gone counts as success, so callers need not test for it first.
  EXPECT_TRUE(fichier::supprimer("s.txt"));
}

// Windows-1252 gives no character to 81, 8D, 8F, 90 and 9D (hexadecimal); those bytes too must
// survive decoding and encoding, or rewriting a file would alter them.
TEST(Cp1252, ToutOctetRevientTelQuel) {
  QByteArray tous;
  for (int i = 0; i < 256; ++i) tous.append(static_cast<char>(i));
  bool ok = false;
  EXPECT_EQ(cp1252::encoder(cp1252::décoder(tous), &ok), tous);
  EXPECT_TRUE(ok);
  EXPECT_EQ(cp1252::décoder("\x80\x8C\x9C\x92"), QStringLiteral("€Œœ’"));
  EXPECT_FALSE(cp1252::encodable(QStringLiteral("ă")));
}

TEST_F(FichierTexte, UnAjoutQuiÉchoueEnCoursDeRouteEstRepris) {
  ASSERT_TRUE(fichier::écrireLignes("r.txt", {"ancien", ""}));
  // Starts at the opposite of the expected result, and is checked after the block, once the limit
  // has been lifted.
  bool écrit = true;
  {
    // The file may not grow past 20 bytes: the second record fails part way.
    LimiteTaille limite(20);
    // Without a working limit the addition would go through and the test would show nothing.
    ASSERT_TRUE(limite.active());
    // The file holds 10 bytes and the record needs 34, so only its first 10 can fit under 20.
    // Those must be cut off again to get back to the 10 bytes of the start.
    écrit = fichier::ajouterLignes("r.txt", {QString(30, QLatin1Char('x')), ""});
  }
  EXPECT_FALSE(écrit);
  EXPECT_EQ(octets("r.txt"), QByteArray("ancien\r\n\r\n"));
}

namespace {

// What a reading under the lock found, the lines it was handed aside.
fichier::Lecture lireSousVerrouDe(const QString& nom, QStringList* lues = nullptr) {
  // The lines are handed out only if the callback runs; for a missing file it does not, and *lues
  // keeps what it held before.
  return fichier::lireSousVerrou(nom, [lues](const QStringList& lignes) {
    if (lues) *lues = lignes;
  });
}

// A class list of 60 classes.
QStringList soixanteClasses() {
  QStringList l;
  for (int i = 0; i < 60; ++i) l << QStringLiteral("Classe %1").arg(i, 2, 10, QLatin1Char('0'));
  return l;
}

// Hidden entries are included because temporary files start with a dot, and System ones so that
// links to nothing are listed. Sorting by name lets the result be compared with a fixed list.
QStringList contenu(const QString& dossier = QStringLiteral(".")) {
  return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST_F(FichierTexte, UneRéécritureQuiNePeutÊtreÉcriteLaisseLAncienFichier) {
  écrire("CLASSES.txt", soixanteClasses());
  const QByteArray avant = octets("CLASSES.txt");
  ASSERT_EQ(avant.size(), 660);
  bool écrit = true;
  {
    // The new list needs 665 bytes and fails at 100. The old file would be damaged if it were
    // emptied before the new content is complete.
    LimiteTaille limite(100);
    ASSERT_TRUE(limite.active());
    écrit = fichier::écrireLignes("CLASSES.txt", soixanteClasses() << "CM2");
  }
  EXPECT_FALSE(écrit);
  EXPECT_EQ(octets("CLASSES.txt"), avant);
  EXPECT_EQ(contenu(), QStringList{"CLASSES.txt"});  // no temporary file left
}

namespace {

// A file system of 64 KB of its own, for as long as the test lives; mounting
// needs root.
class DisquePlein : public DossierTest {
 protected:
  // The base class comes first, since the mount point is created in its folder. A skip or a
  // failure here keeps the test body from running, but TearDown still runs and has to cope with a
  // half-finished setup.
  void SetUp() override {
    DossierTest::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "monter un petit système de fichiers demande d'être root";
    ASSERT_TRUE(QDir().mkdir("petit"));
    // An absolute path, because the current folder changes between mounting and unmounting.
    const QByteArray cible = QFile::encodeName(QDir::current().absoluteFilePath("petit"));
    if (mount("tmpfs", cible.constData(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "le montage a échoué : " << strerror(errno);
    // Set only once the mount has succeeded, so that TearDown unmounts nothing else.
    monté_ = cible;
    ASSERT_TRUE(QDir::setCurrent("petit"));
  }
  void TearDown() override {
    // The order matters: a file system that holds the current folder is busy and cannot be
    // unmounted, and the base class can clear its folder only when nothing is mounted inside it.
    QDir::setCurrent(dossier_.path());
    if (!monté_.isEmpty()) umount(monté_.constData());
    DossierTest::TearDown();
  }
  // Fills the disk up to its last byte.
  static void remplir() {
    const int fd = ::open("remplissage", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray bloc(4096, 'x');
    // Whole blocks go quickly until a write fails; the loop after it then adds single bytes to use
    // up any remainder that a block did not fit into.
    while (::write(fd, bloc.constData(), size_t(bloc.size())) > 0) {
    }
    while (::write(fd, bloc.constData(), 1) > 0) {
    }
    ::close(fd);
  }
  // Encoded path of the mounted folder, empty as long as nothing is mounted.
  QByteArray monté_;
};

}  // namespace

TEST_F(DisquePlein, RienNEstPerduNiDitÉcrit) {
  écrire("CLASSES.txt", soixanteClasses());
  // Results that fill their last block: one more record needs a new one.
  const QByteArray résultats = QByteArray(4085, ' ') + "\r\n\r\n1.1\r\n\r\n";
  écrireOctets("Léa.txt", résultats);
  // 4085 spaces, 4 bytes of line endings, 3 for "1.1" and 4 more endings make exactly one block of
  // 4096, so the record added later finds no free byte in it.
  ASSERT_EQ(résultats.size(), 4096);
  const QByteArray avant = octets("CLASSES.txt");
  remplir();
  EXPECT_FALSE(fichier::écrireLignes("CLASSES.txt", soixanteClasses() << "CM2"));
  EXPECT_EQ(octets("CLASSES.txt"), avant);
  EXPECT_FALSE(fichier::écrireLignes("DEFAUT.txt", {"CM1", "Léa"}));
  // Creating the name may work on a full disk even when its content does not fit, so an empty file
  // could stay behind; it must be gone.
  EXPECT_FALSE(existe("DEFAUT.txt"));
  EXPECT_FALSE(fichier::ajouterLignes("Léa.txt", {QString(77, QLatin1Char('x')), ""}));
  EXPECT_EQ(octets("Léa.txt"), résultats);
  EXPECT_EQ(contenu(), (QStringList{"CLASSES.txt", "Léa.txt", "remplissage"}));
  // Room again: the same rewrite goes through.
  ASSERT_TRUE(QFile::remove("remplissage"));
  // The same call that failed above now succeeds, which shows that lack of room was the only
  // obstacle and that the failure left nothing in the way.
  EXPECT_TRUE(fichier::écrireLignes("CLASSES.txt", soixanteClasses() << "CM2"));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252(soixanteClasses() << "CM2"));
}

TEST_F(FichierTexte, UneRéécritureGardeLesDroitsDuFichier) {
  écrire("CLASSES.txt", {"CM1"});
  // Mode 0640, without read access for others, so a replacement created with ordinary default
  // rights would be noticed.
  const auto droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions("CLASSES.txt", droits));
  ASSERT_TRUE(fichier::écrireLignes("CLASSES.txt", {"CM1", "CM2"}));
  écrire("Infinitif.txt", {"aimer"});
  ASSERT_TRUE(QFile::setPermissions("Infinitif.txt", droits));
  ASSERT_TRUE(fichier::remplacerLignes("Infinitif.txt", {"finir"}));
  // QFile::permissions also reports flags for the current user; the mask keeps only owner, group
  // and others so that the comparison is exact.
  const auto tous = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                    QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                    QFileDevice::WriteOther | QFileDevice::ExeOther;
  EXPECT_EQ(QFile::permissions("CLASSES.txt") & tous, droits);
  EXPECT_EQ(QFile::permissions("Infinitif.txt") & tous, droits);
  EXPECT_EQ(octets("Infinitif.txt"), QByteArray("finir\r\n"));
  EXPECT_EQ(contenu(), (QStringList{"CLASSES.txt", "Infinitif.txt"}));
}

TEST_F(FichierTexte, UnDossierQuiRefuseLesNouveauxFichiersEstRéécritSurPlace) {
  ASSERT_TRUE(QDir().mkdir("données"));
  écrire("données/Infinitif.txt", {"aimer"});
  écrire("données/FichExercice.txt", {"3.1", "Verbes"});
  écrire("données/CLASSES.txt", soixanteClasses());
  const QByteArray classes = octets("données/CLASSES.txt");
  // Without write permission on the folder no file can be created or renamed in it, so replacing
  // through a new copy is impossible; the files already there can still be written.
  ASSERT_TRUE(QFile::setPermissions("données", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  bool remise = false, remplacée = false, agrandie = true, créée = true;
  {
    SansPasseDroits droits;
    // Root ignores file permissions. If they still have no effect after the privileges were
    // dropped, the folder would accept new files and the case could not be tested.
    if (!droits.efficace()) {
      // Write permission is given back before leaving, otherwise the folder's files could not be
      // deleted by an ordinary user at the end.
      QFile::setPermissions("données", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      GTEST_SKIP() << "les droits des fichiers ne s'appliquent pas ici";
    }
    remise = fichier::écrireLignes("données/Infinitif.txt", {"finir"});
    // A hand-off too is then rewritten in place.
    remplacée = fichier::remplacerLignes("données/FichExercice.txt", {"1.1"});
    {
      // The longer list cannot be written whole: the old one is put back.
      LimiteTaille limite(670);
      ASSERT_TRUE(limite.active());
      // The longer list takes 660 + 5 + 7 + 7 = 679 bytes, over the limit of 670, while the old
      // 660 still fit. A limit under 660 would also prevent the old content from being put back.
      agrandie = fichier::écrireLignes("données/CLASSES.txt", soixanteClasses() << "CM2"
                                                                                << "CM2 B"
                                                                                << "CM2 C");
    }
    // Nothing exists here to rewrite in place, and the folder refuses a new name, so this one has
    // to fail.
    créée = fichier::écrireLignes("données/DEFAUT.txt", {"CM1", "Léa"});
  }
  ASSERT_TRUE(QFile::setPermissions("données", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  EXPECT_TRUE(remise);
  EXPECT_EQ(octets("données/Infinitif.txt"), QByteArray("finir\r\n"));
  EXPECT_TRUE(remplacée);
  EXPECT_EQ(octets("données/FichExercice.txt"), QByteArray("1.1\r\n"));
  EXPECT_FALSE(agrandie);
  EXPECT_EQ(octets("données/CLASSES.txt"), classes);
  EXPECT_FALSE(créée);
  EXPECT_EQ(contenu("données"), (QStringList{"CLASSES.txt", "FichExercice.txt", "Infinitif.txt"}));
}

TEST_F(FichierTexte, UnLienSymboliqueNEstNiSuiviNiRemplacé) {
  QTemporaryDir dehors;
  ASSERT_TRUE(dehors.isValid());
  const QString cible = dehors.filePath("cible.txt");
  écrireOctets(cible, "dehors\r\n");
  for (const QString& nom : {QStringLiteral("CLASSES.txt"), QStringLiteral("DEFAUT.txt"), QStringLiteral("Léa.txt")})
    ASSERT_TRUE(QFile::link(cible, nom));
  // A link to nothing: opening it for writing with creation would make absent.txt outside the
  // folder, which the check on that name further down rules out.
  ASSERT_TRUE(QFile::link(dehors.filePath("absent.txt"), "Paul.txt"));
  EXPECT_FALSE(fichier::écrireLignes("CLASSES.txt", {"CM1"}));
  EXPECT_FALSE(fichier::écrireLignes("DEFAUT.txt", {"CM1", "Léa"}));
  EXPECT_FALSE(fichier::remplacerLignes("DEFAUT.txt", {"CM1", "Léa"}));
  EXPECT_FALSE(fichier::ajouterLignes("Léa.txt", {"ligne", ""}));
  EXPECT_FALSE(fichier::remplacerLignes("Paul.txt", {"ligne"}));
  EXPECT_FALSE(fichier::ajouterLignes("Paul.txt", {"ligne", ""}));
  // Two things are verified: the target keeps its bytes, so the link was not followed, and the
  // names are still links, so none was replaced by a regular file.
  EXPECT_EQ(octets(cible), QByteArray("dehors\r\n"));
  EXPECT_FALSE(QFileInfo::exists(dehors.filePath("absent.txt")));
  for (const QString& nom : {"CLASSES.txt", "DEFAUT.txt", "Léa.txt", "Paul.txt"})
    EXPECT_TRUE(QFileInfo(nom).isSymLink()) << nom.toStdString();
  // Nor anything else that is not a regular file.
  ASSERT_TRUE(QDir().mkdir("Zoé.txt"));
  EXPECT_FALSE(fichier::ajouterLignes("Zoé.txt", {"ligne", ""}));
  EXPECT_FALSE(fichier::écrireLignes("Zoé.txt", {"ligne"}));
  EXPECT_FALSE(fichier::remplacerLignes("Zoé.txt", {"ligne"}));
  EXPECT_TRUE(QFileInfo("Zoé.txt").isDir());
  // The locked reading refuses them as well, with Illisible and not Absent: something does bear
  // that name.
  EXPECT_EQ(lireSousVerrouDe("CLASSES.txt"), fichier::Lecture::Illisible);
  EXPECT_EQ(lireSousVerrouDe("Zoé.txt"), fichier::Lecture::Illisible);
}

TEST_F(FichierTexte, UneLigneDémesuréeEstPasséeSansAttendre) {
  const QByteArray longue(8 * 1024 * 1024, 'a');
  // One oversized line in the middle, ended normally, and one at the end of the file without any
  // ending; both must be dropped while CM1 and CM2 are kept.
  écrireOctets("CLASSES.txt", "CM1\r\n" + longue + "\r\nCM2\r\n" + longue);
  écrireOctets("Infinitif.txt", longue.left(1024 * 1024) + "\r\n");
  QElapsedTimer montre;
  montre.start();
  const auto lignes = fichier::lireLignes("CLASSES.txt");
  const auto première = fichier::lirePremièreLigne("Infinitif.txt");
  // The limit covers both readings, 17 MB in all, so oversized lines have to be passed over
  // cheaply.
  EXPECT_LT(montre.elapsed(), 300);
  EXPECT_EQ(lignes, (QStringList{"CM1", "CM2"}));
  EXPECT_FALSE(première.has_value());
  // The longest line of the program's files still reads whole.
  const QString mille(fichier::kLongueurLigneMax, QLatin1Char('b'));
  // The bound is inclusive: a line of exactly kLongueurLigneMax characters is kept, one more
  // character and it is dropped.
  écrire("bord.txt", {mille, mille + "b"});
  EXPECT_EQ(fichier::lireLignes("bord.txt"), QStringList{mille});
  EXPECT_EQ(fichier::lirePremièreLigne("bord.txt"), mille);
  écrireOctets("bord.txt", cp1252({mille + "b", "aimer"}));
  // An oversized first line gives no value; the reader does not fall back on "aimer", the line
  // after it.
  EXPECT_FALSE(fichier::lirePremièreLigne("bord.txt").has_value());
  écrireOctets("bord.txt", mille.toLatin1());
  EXPECT_EQ(fichier::lirePremièreLigne("bord.txt"), mille);
}

// Passée, the default, drops the line and moves the next ones up; Vide leaves an empty line in its
// place, so "trois" keeps third position; Refusée gives up the whole reading.
TEST_F(FichierTexte, UneLigneDémesuréeSelonLeLecteur) {
  const QByteArray longue(fichier::kLongueurLigneMax + 1, 'x');
  écrireOctets("p.txt", "un\r\n" + longue + "\r\ntrois\r\n");
  EXPECT_EQ(fichier::lireLignes("p.txt"), (QStringList{"un", "trois"}));
  EXPECT_EQ(fichier::lireLignes("p.txt", fichier::LigneLongue::Passée), (QStringList{"un", "trois"}));
  EXPECT_EQ(fichier::lireLignes("p.txt", fichier::LigneLongue::Vide), (QStringList{"un", "", "trois"}));
  EXPECT_EQ(fichier::lireLignes("p.txt", fichier::LigneLongue::Refusée), std::nullopt);
}

TEST_F(FichierTexte, UnPremierAjoutQuiÉchoueNeLaissePasDeFichier) {
  // With 0 the record fails before its first byte, with 5 it fails part way through its 81 bytes.
  // In both cases the file did not exist before, so it has to be removed and not merely cut back.
  for (rlim_t taille : {rlim_t(0), rlim_t(5)}) {
    bool écrit = true;
    {
      // Nothing, or only 5 bytes, of the record can be written.
      LimiteTaille limite(taille);
      ASSERT_TRUE(limite.active());
      écrit = fichier::ajouterLignes("Léa.txt", {QString(77, QLatin1Char('x')), ""});
    }
    EXPECT_FALSE(écrit);
    EXPECT_EQ(contenu(), QStringList()) << taille;
  }
}

TEST_F(FichierTexte, UnFichierEnLectureSeuleNEstNiRemplacéNiComplété) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("Léa.txt", {"ligne", ""});
  for (const char* nom : {"CLASSES.txt", "Léa.txt"}) ASSERT_EQ(::chmod(nom, 0444), 0);
  // Whoever runs the program, root too: the file says that it is not to be written.
  EXPECT_FALSE(fichier::écrireLignes("CLASSES.txt", {"CM1", "CM2"}));
  EXPECT_FALSE(fichier::remplacerLignes("CLASSES.txt", {"CM1", "CM2"}));
  // Deleting through changerLignes is a change to the content and obeys the read-only mode, unlike
  // the plain supprimer at the end of this test.
  EXPECT_EQ(fichier::changerLignes("CLASSES.txt",
                                   [](const std::optional<QStringList>&) {
                                     return fichier::Changement{fichier::Changement::Action::Supprimer, {}};
                                   }),
            fichier::Issue::NonEcrite);
  EXPECT_FALSE(fichier::ajouterLignes("Léa.txt", {"autre", ""}));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CM1\r\n"));
  EXPECT_EQ(octets("Léa.txt"), QByteArray("ligne\r\n\r\n"));
  EXPECT_EQ(contenu(), (QStringList{"CLASSES.txt", "Léa.txt"}));
  struct stat st {};
  ASSERT_EQ(::stat("CLASSES.txt", &st), 0);
  // The mask drops the file type and keeps the permission bits: the refused calls must not have
  // made the file writable on the way.
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  // A results file may still be deleted: that asks nothing of the file.
  EXPECT_TRUE(fichier::supprimer("Léa.txt"));
  EXPECT_FALSE(existe("Léa.txt"));
}

TEST_F(FichierTexte, UneRéécritureGardeLePropriétaire) {
  if (geteuid() != 0) GTEST_SKIP() << "donner un fichier à un autre utilisateur demande d'être root";
  écrire("CLASSES.txt", {"CM1"});
  // Ids that differ from root's: a replacement created by this process would belong to root unless
  // the owner and group are carried over from the old file.
  ASSERT_EQ(::chown("CLASSES.txt", 4242, 4243), 0);
  ASSERT_EQ(::chmod("CLASSES.txt", 0640), 0);
  ASSERT_TRUE(fichier::écrireLignes("CLASSES.txt", {"CM1", "CM2"}));
  struct stat st {};
  ASSERT_EQ(::stat("CLASSES.txt", &st), 0);
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, 4243u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CM1\r\nCM2\r\n"));
}

TEST_F(FichierTexte, UnChangementSAppliqueÀCeQueLeFichierContientMaintenant) {
  using Action = fichier::Changement::Action;
  // The function receives the current lines, or no value if the file is missing, and returns what
  // to do. Treating a missing file as an empty list makes the first call create it with CM2 alone.
  auto ajouterCM2 = [](const std::optional<QStringList>& lignes) {
    return fichier::Changement{Action::Ecrire, lignes.value_or(QStringList()) << "CM2"};
  };
  EXPECT_EQ(fichier::changerLignes("CLASSES.txt", ajouterCM2), fichier::Issue::Faite);
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CM2\r\n"));
  // Stands for another program rewriting the file between two changes. The result must be CE1 then
  // CM2: the lines of the previous call are not remembered.
  écrire("CLASSES.txt", {"CE1"});
  EXPECT_EQ(fichier::changerLignes("CLASSES.txt", ajouterCM2), fichier::Issue::Faite);
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CE1\r\nCM2\r\n"));
  // A change that does nothing on a missing file leaves no file behind.
  EXPECT_EQ(fichier::changerLignes("DEFAUT.txt", [](const std::optional<QStringList>& lignes) {
              EXPECT_FALSE(lignes.has_value());
              // A default Changement asks for nothing, and that still counts as Faite.
              return fichier::Changement{};
            }),
            fichier::Issue::Faite);
  EXPECT_EQ(fichier::changerLignes("CLASSES.txt",
                                   [](const std::optional<QStringList>&) { return fichier::Changement{Action::Supprimer, {}}; }),
            fichier::Issue::Faite);
  EXPECT_EQ(contenu(), QStringList());
}

// Three conditions must hold together for removal: the .tempira- prefix, an age beyond kÂgeRestes,
// and being a regular file. Each entry that survives fails exactly one of them.
TEST_F(FichierTexte, LesRestesDÉcrituresAnciensSontRetirés) {
  écrireOctets(".tempira-ancien", "CM1\r\n");
  écrireOctets(".tempira-récent", "CM1\r\n");
  écrireOctets("ancien.txt", "CM1\r\n");
  ASSERT_TRUE(QDir().mkdir(".tempira-dossier"));
  // One minute past the limit, so the age is not a matter of the exact second at which the
  // cleaning runs.
  const time_t vieux = ::time(nullptr) - fichier::kÂgeRestes.count() - 60;
  for (const char* nom : {".tempira-ancien", "ancien.txt", ".tempira-dossier"}) {
    const struct timeval fois[2] = {{vieux, 0}, {vieux, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(QString::fromUtf8(nom)).constData(), fois), 0) << nom;
  }
  fichier::nettoyerRestes(".");
  EXPECT_EQ(contenu(), (QStringList{".tempira-dossier", ".tempira-récent", "ancien.txt"}));
}

// A record handed over in memory reads exactly as the file written with it.
TEST_F(FichierTexte, UneRemiseSeRelitCommeSonFichier) {
  const QString mille(fichier::kLongueurLigneMax, QLatin1Char('b'));
  // The cases aim at places where memory and file could differ: no line at all against one blank
  // line, a line ending inside a string, which the file gives back as two lines, a stray CR at the
  // end, and lines at the length limit or one above it, first or not.
  const QList<QStringList> cas = {{},
                                  {""},
                                  {"aimer"},
                                  {"Rafraîchir", "finir"},
                                  {"un\r\ndeux", "trois"},
                                  {"fin\r"},
                                  {mille, mille + "b", "x"},
                                  {mille + "b", "aimer"},
                                  {"<b>Aimer</b>", "", ""}};
  for (const QStringList& lignes : cas) {
    // The label is cut to 40 characters because some cases hold lines of the maximum length.
    SCOPED_TRACE(lignes.join('|').left(40).toStdString());
    ASSERT_TRUE(fichier::remplacerLignes("Infinitif.txt", lignes));
    for (auto longue : {fichier::LigneLongue::Passée, fichier::LigneLongue::Vide, fichier::LigneLongue::Refusée})
      EXPECT_EQ(fichier::relire(lignes, longue), fichier::lireLignes("Infinitif.txt", longue));
    EXPECT_EQ(fichier::relirePremièreLigne(lignes), fichier::lirePremièreLigne("Infinitif.txt"));
  }
  // Text that cannot be encoded could not have been written to a file, so the version in memory
  // has no value either.
  EXPECT_EQ(fichier::relire({QStringLiteral("日本")}, fichier::LigneLongue::Passée), std::nullopt);
  EXPECT_EQ(fichier::relirePremièreLigne({QStringLiteral("日本")}), std::nullopt);
}

// A missing file has no lock to take: a file that another program creates
// meanwhile is not replaced, the change runs again on what it holds.
TEST_F(FichierTexte, UnFichierCrééPendantLaPremièreÉcritureNEstPasÉcrasé) {
  // Keeps what each run of the function was given. Two entries are expected, nothing and then CE1:
  // a change function can run more than once and should build its answer from its argument alone.
  QList<std::optional<QStringList>> vus;
  const auto issue = fichier::changerLignes("CLASSES.txt", [&vus](const std::optional<QStringList>& lignes) {
    vus << lignes;
    if (!lignes) écrire("CLASSES.txt", {"CE1"});  // the other program, just before the name is taken
    return fichier::Changement{fichier::Changement::Action::Ecrire, lignes.value_or(QStringList()) << "CM2"};
  });
  EXPECT_EQ(issue, fichier::Issue::Faite);
  EXPECT_EQ(vus, (QList<std::optional<QStringList>>{std::nullopt, QStringList{"CE1"}}));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CE1\r\nCM2\r\n"));
  EXPECT_EQ(contenu(), QStringList{"CLASSES.txt"});
}

TEST_F(FichierTexte, UneLectureSousVerrouDonneLesLignesDuFichier) {
  // A marker that must remain after the first reading, as proof that the callback is not called
  // for a missing file.
  QStringList lues{"rien"};
  EXPECT_EQ(lireSousVerrouDe("ELEVESCM1.txt", &lues), fichier::Lecture::Absent);
  EXPECT_EQ(lues, QStringList{"rien"});
  écrireOctets("ELEVESCM1.txt", "Anne\r\nZo\xe9\r\n" + QByteArray(fichier::kLongueurLigneMax + 1, 'x') + "\r\n");
  ASSERT_EQ(::chmod("ELEVESCM1.txt", 0444), 0);  // read-only: still read
  EXPECT_EQ(lireSousVerrouDe("ELEVESCM1.txt", &lues), fichier::Lecture::Lue);
  EXPECT_EQ(lues, (QStringList{"Anne", QStringLiteral("Zoé")}));
}

// The rights of the files made or replaced follow the folder: under a umask
// of 022, a folder of one account keeps them to its owner, a folder that its
// group may write gives the group read and write and the folder's group, and
// a folder that everyone may write gives everyone both.
TEST_F(FichierTexte, LesDroitsDesFichiersSuiventLePartageDuDossier) {
  // Sets the umask when built and restores it when destroyed, so an ASSERT that leaves the test
  // early does not pass 022 on to the following tests.
  struct Umask {
    mode_t ancien = ::umask(022);
    ~Umask() { ::umask(ancien); }
  } umask022;
  // Root can give the folder any group, and 4243 differs from its own. An ordinary user can count
  // only on a group of their own, so the group check then tells less.
  const gid_t groupe = geteuid() == 0 ? 4243 : getegid();
  struct Cas {
    const char* dossier;
    mode_t droits;
    mode_t attendus;
  };
  // Under this umask a plain creation gives at most 0644, so 0664 and 0666 can be reached only if
  // the rights are set from the folder's.
  for (const Cas& c : {Cas{"seul", 0755, 0644}, Cas{"groupe", 02775, 0664}, Cas{"tous", 0777, 0666}}) {
    SCOPED_TRACE(c.dossier);
    ASSERT_TRUE(QDir().mkdir(c.dossier));
    ASSERT_EQ(::chown(c.dossier, geteuid(), groupe), 0);
    // Set explicitly, since the umask would have removed the write bits for group and others when
    // the folder was created.
    ASSERT_EQ(::chmod(c.dossier, c.droits), 0);
    const QString d = QString::fromUtf8(c.dossier) + "/";
    // Made by each writer, then an older file of the owner's replaced and
    // added to.
    ASSERT_TRUE(fichier::écrireLignes(d + "CLASSES.txt", {"CM1"}));
    ASSERT_TRUE(fichier::remplacerLignes(d + "Infinitif.txt", {"aimer"}));
    ASSERT_TRUE(fichier::ajouterLignes(d + "Léa.txt", {"ligne", ""}));
    écrire(d + "ELEVESCM1.txt", {"Léa"});
    écrire(d + "Zoé.txt", {"ligne", ""});
    // Both older files start at 0644 whatever the folder, so in the shared folders the rewrite and
    // the addition each have to widen the rights of an existing file.
    ASSERT_EQ(::chmod(QFile::encodeName(d + "ELEVESCM1.txt").constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(d + "Zoé.txt").constData(), 0644), 0);
    ASSERT_TRUE(fichier::écrireLignes(d + "ELEVESCM1.txt", {"Léa", "Tom"}));
    ASSERT_TRUE(fichier::ajouterLignes(d + "Zoé.txt", {"autre", ""}));
    for (const char* nom : {"CLASSES.txt", "Infinitif.txt", "Léa.txt", "ELEVESCM1.txt", "Zoé.txt"}) {
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(d + QString::fromUtf8(nom)).constData(), &st), 0) << nom;
      EXPECT_EQ(st.st_mode & 07777, c.attendus) << nom;
      // A folder of one account leaves each file the group of its maker.
      EXPECT_EQ(st.st_gid, (c.droits & S_IWGRP) ? groupe : getegid()) << nom;
    }
  }
}
