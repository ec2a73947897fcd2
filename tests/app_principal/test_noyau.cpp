// The logic of the pupil records without any window: the name lists, the
// default pupil, the password hash and the verb checks.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

#include "DossierTest.h"
#include "EleveDefaut.h"
#include "FichierTexte.h"
#include "MotDePasse.h"
#include "Principal.h"
#include "RechercheVerbe.h"
#include "Registres.h"
#include "RemiseInfinitif.h"

using Noyau = DossierTest;

// Letters compare without case or accents, and "œil" takes the place of "oeil": after "odile",
// since d comes before e. std::sort is not stable, so the expected order of "Paul" and "paul", or
// "Zoé" and "zoe", can only hold if avant decides such ties itself. A trailing blank counts, which
// puts "Paul " after "paul".
TEST(Registres, OrdreDesListesSansÉgardÀLaCasseNiAuxAccents) {
  QStringList noms = {"c", "b", "A", "Émile", "eric", "Zoé", "zoe", "Paul ", "Paul", "paul", "", "œil", "odile"};
  std::sort(noms.begin(), noms.end(), registres::avant);
  EXPECT_EQ(noms, (QStringList{"", "A", "b", "c", "Émile", "eric", "odile", "œil", "Paul", "paul", "Paul ", "Zoé",
                               "zoe"}));
}

// A pupil list never outlives its class's line in the class list: the
// pupil dialog's OK puts back a class that went meanwhile, and a class whose
// list another program made anew stays.
TEST_F(Noyau, UneListeDElèvesGardeSaClasse) {
  using registres::enregistrerAjoutsElèves;
  // Nothing added: neither list is touched.
  EXPECT_TRUE(enregistrerAjoutsElèves("CM1", {"Léa"}, {"Léa"}));
  EXPECT_FALSE(existe("CLASSES.txt"));
  EXPECT_TRUE(enregistrerAjoutsElèves("CM1", {}, {"Léa"}));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CM1\r\n"));
  EXPECT_EQ(octets("ELEVESCM1.txt"), QByteArray("L\xe9"
                                                "a\r\n"));
  écrire("CLASSES.txt", {"CE2", "CM2"});
  EXPECT_TRUE(enregistrerAjoutsElèves("CM1", {"Léa"}, {"Léa", "Tom"}));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CE2\r\nCM1\r\nCM2\r\n"));
  EXPECT_EQ(octets("ELEVESCM1.txt"), QByteArray("L\xe9"
                                                "a\r\nTom\r\n"));

  // A list made anew keeps its class; without a list the class goes, and a
  // class list left empty with it.
  EXPECT_EQ(registres::retirerClasseSansListe("CM1"), fichier::Issue::Faite);
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CE2\r\nCM1\r\nCM2\r\n"));
  QFile::remove("ELEVESCM1.txt");
  EXPECT_EQ(registres::retirerClasseSansListe("CM1"), fichier::Issue::Faite);
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CE2\r\nCM2\r\n"));
  écrire("CLASSES.txt", {"CM1"});
  EXPECT_EQ(registres::retirerClasseSansListe("CM1"), fichier::Issue::Faite);
  EXPECT_FALSE(existe("CLASSES.txt"));
  EXPECT_EQ(registres::retirerClasseSansListe("CM1"), fichier::Issue::Faite);
}

// A teacher protects the class list: while the class is listed, adding a
// pupil only reads it. A class that must be put back, or that is listed
// only under another case, cannot be, and no pupil list is made for it.
TEST_F(Noyau, UnElèveSAjouteSousUneListeDesClassesEnLectureSeule) {
  using registres::enregistrerAjoutsElèves;
  écrire("CLASSES.txt", {"CE2", "CM1"});
  ASSERT_EQ(::chmod("CLASSES.txt", 0444), 0);
  EXPECT_EQ(enregistrerAjoutsElèves("CM1", {}, {"Léa"}), QStringList{"Léa"});
  EXPECT_EQ(enregistrerAjoutsElèves("CM1", {"Léa"}, {"Léa", "Tom"}), (QStringList{"Léa", "Tom"}));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Léa", "Tom"}));
  EXPECT_EQ(enregistrerAjoutsElèves("CM2", {}, {"Zoé"}), std::nullopt);
  EXPECT_EQ(enregistrerAjoutsElèves("cm1", {}, {"Zoé"}), std::nullopt);
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({"CE2", "CM1"}));
  struct stat st {};
  ASSERT_EQ(::stat("CLASSES.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(QDir().entryList(QDir::Files, QDir::Name), (QStringList{"CLASSES.txt", "ELEVESCM1.txt"}));
  // A case twin that another dialog listed first is the name listed.
  EXPECT_EQ(enregistrerAjoutsElèves("CM1", {"Léa", "Tom"}, {"Léa", "TOM", "Tom"}), (QStringList{"Léa", "Tom"}));
  EXPECT_EQ(registres::nomListé({"Léa", "Tom"}, "TOM"), "Tom");
  EXPECT_EQ(registres::nomListé({"Léa", "Tom"}, "Zoé"), "Zoé");
}

// "Ajouter" takes a name that differs from a listed one only by case as
// listed (a FAT key or a Windows share would give both one file); OK
// compares exactly.
TEST(Registres, AjouterTientLaCasseEnDehorsEtChoisirCompareExactement) {
  QStringList liste = {"Paul"};
  using registres::Ajout;
  using registres::Choix;
  struct Cas {
    QString nom;
    Ajout attendu;
  };
  for (const Cas& c : {Cas{"Paul", Ajout::DéjàListé}, Cas{"paul", Ajout::DéjàListé}, Cas{"PAUL", Ajout::DéjàListé},
                       Cas{"Paul ", Ajout::Ajouté}, Cas{"", Ajout::Vide}, Cas{"Anne", Ajout::Ajouté},
                       Cas{"a/b", Ajout::Refusé}, Cas{"CLASSES", Ajout::Refusé}, Cas{"Zoé", Ajout::Ajouté},
                       Cas{"ZOÉ", Ajout::DéjàListé}, Cas{"Zoe", Ajout::Ajouté}, Cas{"ŒDIPE", Ajout::Ajouté},
                       Cas{"œdipe", Ajout::DéjàListé}})
    EXPECT_EQ(registres::ajouter(liste, c.nom, garde::Sorte::Elève), c.attendu) << c.nom.toStdString();
  EXPECT_EQ(liste, (QStringList{"Anne", "ŒDIPE", "Paul", "Paul ", "Zoe", "Zoé"}));
  // A class is guarded against its own file, "ELEVES" + class + ".txt".
  QStringList classes;
  for (const QString& classe : {QStringLiteral("Classes"), QStringLiteral("Defaut"), QStringLiteral("Eleves CM2")})
    EXPECT_EQ(registres::ajouter(classes, classe, garde::Sorte::Classe), Ajout::Ajouté) << classe.toStdString();
  EXPECT_EQ(registres::ajouter(classes, QString(300, 'a'), garde::Sorte::Classe), Ajout::Refusé);
  EXPECT_EQ(registres::ajouter(liste, QString(300, 'a'), garde::Sorte::Elève), Ajout::Refusé);

  EXPECT_EQ(registres::choisir(liste, "", garde::Sorte::Elève), Choix::Vide);
  EXPECT_EQ(registres::choisir(liste, "Anne", garde::Sorte::Elève), Choix::Trouvé);
  EXPECT_EQ(registres::choisir(liste, "anne", garde::Sorte::Elève), Choix::NonListé);
  // A name read back from a hand-edited list is never made current.
  EXPECT_EQ(registres::choisir({"..", "x"}, "..", garde::Sorte::Elève), Choix::Refusé);
  // An empty item already listed makes the empty name "already listed".
  QStringList avecVide = {"", "x"};
  EXPECT_EQ(registres::ajouter(avecVide, "", garde::Sorte::Elève), Ajout::DéjàListé);
}

TEST_F(Noyau, ListesÉcritesEntièresEtLuesTellesQuelles) {
  ASSERT_TRUE(registres::écrireClasses({"CM1", "CM2 A"}));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CM1\r\nCM2 A\r\n"));
  ASSERT_TRUE(registres::écrireElèves("CM2 A", {"Léa", " Noé "}));
  EXPECT_EQ(octets("ELEVESCM2 A.txt"), QByteArray("L\xe9"
                                                  "a\r\n No\xe9 \r\n"));
  EXPECT_EQ(registres::lireElèves("CM2 A"), (QStringList{"Léa", " Noé "}));

  écrireOctets("CLASSES.txt", "CM1\n\r\nCE2");  // LF, an empty line, no line end at the last
  EXPECT_EQ(registres::lireClasses(), (QStringList{"CM1", "", "CE2"}));
  EXPECT_TRUE(registres::lireElèves("absente").isEmpty());

  // A list that would become empty is deleted instead.
  ASSERT_TRUE(registres::écrireClasses({}));
  EXPECT_FALSE(existe("CLASSES.txt"));
}

TEST_F(Noyau, UneClasseRefuséeNaJamaisDeFichier) {
  EXPECT_TRUE(registres::lireElèves("../x").isEmpty());
  EXPECT_FALSE(registres::écrireElèves("../x", {"Léa"}));
  EXPECT_FALSE(registres::écrireElèves("", {"Léa"}));
  // The check comes after the refused writes, so a file created in the current folder before the
  // refusal would show up here.
  EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty());
}

TEST_F(Noyau, ElèveDéfautÉcritEtRelu) {
  EXPECT_FALSE(défaut::lire());
  ASSERT_TRUE(défaut::écrire({"CM1", ""}));
  EXPECT_EQ(octets("DEFAUT.txt"), QByteArray("CM1\r\n\r\n"));
  EXPECT_EQ(défaut::lire(), (défaut::ElèveDéfaut{"CM1", ""}));
  ASSERT_TRUE(défaut::enlever());
  EXPECT_FALSE(existe("DEFAUT.txt"));
  EXPECT_TRUE(défaut::enlever());  // nothing to remove
  // A default whose files could not be made is not restored.
  écrire("DEFAUT.txt", {"CM1", QString(300, 'a')});
  EXPECT_FALSE(défaut::lire());
  écrire("DEFAUT.txt", {QString(250, 'a'), "Léa"});
  EXPECT_FALSE(défaut::lire());
  écrire("DEFAUT.txt", {"Classes", "Léa"});
  EXPECT_EQ(défaut::lire(), (défaut::ElèveDéfaut{"Classes", "Léa"}));
  // A line longer than any name is damage: no line moves up into its place.
  const QString démesurée(fichier::kLongueurLigneMax + 1, 'a');
  for (const QStringList& lignes : {QStringList{démesurée, "CM1", "Léa"}, QStringList{"CM1", démesurée, "Léa"}}) {
    écrire("DEFAUT.txt", lignes);
    EXPECT_FALSE(défaut::lire());
  }
}

TEST(Registres, UneLongueListeSeTrieSansAttendre) {
  QStringList noms;
  // 7919 shares no factor with 200000, so the remainders run through each number from 0 to 199999
  // once, in scattered order: 0, 7919, 15838, and after 25 steps 197975 then 5894. The largest
  // product, 199999 * 7919 = 1583792081, still fits an int.
  for (int i = 0; i < 200000; ++i) noms << QStringLiteral("Élève %1").arg((i * 7919) % 200000);
  QStringList attendus = noms.mid(0, 3000);
  // A plain sort with avant serves as the reference for trier. It is kept to 3000 names, outside
  // the timed part.
  std::stable_sort(attendus.begin(), attendus.end(), registres::avant);
  QStringList quelques = noms.mid(0, 3000);
  registres::trier(quelques);
  EXPECT_EQ(quelques, attendus);
  QElapsedTimer montre;
  montre.start();
  registres::trier(noms);
  EXPECT_LT(montre.elapsed(), 1000);
  // The order of the full list is checked after the clock has been read, so this pass does not
  // count towards the limit.
  EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end(), registres::avant));
}

// Asking for 64 bytes takes two SHA-256 blocks of 32, so the first value also checks how blocks
// are numbered and joined.
TEST(MotDePasse, Pbkdf2DonneLesValeursDeRéférence) {
  // RFC 7914, section 11, and the widely published 4096-iteration value.
  EXPECT_EQ(motdepasse::pbkdf2("passwd", "salt", 1, 64).toHex(),
            QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                       "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
  // One block but 4096 rounds: this value checks the repeated hashing that a count of 1 leaves
  // out.
  EXPECT_EQ(motdepasse::pbkdf2("password", "salt", 4096, 32).toHex(),
            QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"));
}

TEST(MotDePasse, LaComparaisonEstExacte) {
  const QString ligne = motdepasse::ligneRéglage("AB12CD34");
  EXPECT_TRUE(ligne.startsWith("MotDePasse=pbkdf2-sha256$100000$"));
  EXPECT_FALSE(ligne.contains("AB12CD34"));
  EXPECT_TRUE(motdepasse::correspond(ligne, "AB12CD34"));
  // No trimming, no change of case and no match on a beginning: each near miss must fail like the
  // empty password.
  for (const char* faux : {"ab12cd34", " AB12CD34", "AB12CD34 ", "AB12CD3", ""})
    EXPECT_FALSE(motdepasse::correspond(ligne, faux)) << faux;
  // Two settings of one password differ by their salt.
  EXPECT_NE(motdepasse::ligneRéglage("AB12CD34"), ligne);
  // A damaged line accepts nothing.
  for (const QString& abîmée : {QString(ligne).replace("$100000$", "$0$"), ligne.left(ligne.size() - 2),
                                QString(ligne).replace("pbkdf2-sha256", "md5"), QString("MotDePasse=")})
    EXPECT_FALSE(motdepasse::correspond(abîmée, "AB12CD34")) << abîmée.toStdString();
}

TEST_F(Noyau, FichierDeRéglagesAbsentOuIllisibleNAccepteRien) {
  using motdepasse::Vérification;
  EXPECT_EQ(motdepasse::vérifier("AB12CD34", "REGLAGES.txt"), Vérification::RéglagesAbsents);
  écrire("REGLAGES.txt", {"# autre chose"});
  EXPECT_EQ(motdepasse::vérifier("AB12CD34", "REGLAGES.txt"), Vérification::RéglagesEndommagés);
  ASSERT_TRUE(QDir().mkdir("dossier"));
  EXPECT_EQ(motdepasse::vérifier("AB12CD34", "dossier"), Vérification::RéglagesEndommagés);
  // A line too long for the file is damage, not a line to pass over.
  écrire("REGLAGES.txt", {QString(fichier::kLongueurLigneMax + 1, 'M'), motdepasse::ligneRéglage("AB12CD34")});
  EXPECT_EQ(motdepasse::vérifier("AB12CD34", "REGLAGES.txt"), Vérification::RéglagesEndommagés);
  écrire("REGLAGES.txt", {"# autre chose"});

  // A new password replaces the old hash and keeps the other lines.
  ASSERT_TRUE(motdepasse::enregistrer("AB12CD34", "REGLAGES.txt"));
  ASSERT_TRUE(motdepasse::enregistrer("ZZ99ZZ99", "REGLAGES.txt"));
  const auto lignes = fichier::lireLignes("REGLAGES.txt");
  ASSERT_TRUE(lignes);
  EXPECT_EQ(lignes->size(), 2);
  EXPECT_EQ(lignes->at(1), "# autre chose");
  EXPECT_EQ(motdepasse::vérifier("ZZ99ZZ99", "REGLAGES.txt"), Vérification::Bon);
  EXPECT_EQ(motdepasse::vérifier("AB12CD34", "REGLAGES.txt"), Vérification::Faux);
}

TEST_F(Noyau, UnNombreDItérationsQueLaCommandeNÉcritPasEstUnFichierEndommagé) {
  using motdepasse::Vérification;
  // One sound line serves for all cases, with only its count changed, so a refusal can come from
  // nothing but the count.
  const QString ligne = motdepasse::ligneRéglage("AB12CD34");
  for (const char* nombre : {"2147483647", "200001", "49999", "1", "-100000", "1e5"}) {
    écrire("REGLAGES.txt", {QString(ligne).replace("$100000$", QStringLiteral("$%1$").arg(nombre))});
    QElapsedTimer montre;
    montre.start();
    EXPECT_EQ(motdepasse::vérifier("AB12CD34", "REGLAGES.txt"), Vérification::RéglagesEndommagés) << nombre;
    // The count has to be refused before any hashing starts: running 2147483647 rounds would far
    // exceed 100 ms.
    EXPECT_LT(montre.elapsed(), 100) << nombre;
  }
  // The bounds themselves are counts of a sound file.
  for (int n : {motdepasse::kItérationsMin, motdepasse::kItérationsMax}) {
    écrire("REGLAGES.txt", {QString(ligne).replace("$100000$", QStringLiteral("$%1$").arg(n))});
    // The right password gives Faux here, not Bon: the stored hash was made with 100000 rounds,
    // and another count yields another result. What matters is that the file is not called
    // damaged.
    EXPECT_EQ(motdepasse::vérifier("AB12CD34", "REGLAGES.txt"), Vérification::Faux) << n;
  }
}

TEST(MotDePasse, LeFichierLivréNeGardeQueLEmpreinte) {
  const QString livré = QStringLiteral(DONNEES_LIVREES "/REGLAGES.txt");
  const auto lignes = fichier::lireLignes(livré);
  ASSERT_TRUE(lignes) << livré.toStdString();
  ASSERT_EQ(lignes->size(), 1);
  const QRegularExpression forme("^MotDePasse=pbkdf2-sha256\\$(\\d+)\\$[0-9a-f]{32}\\$[0-9a-f]{64}$");
  const auto m = forme.match(lignes->first());
  ASSERT_TRUE(m.hasMatch()) << lignes->first().toStdString();
  EXPECT_GE(m.captured(1).toInt(), 100000);
  // The password the README gives the teacher for the first day.
  EXPECT_EQ(motdepasse::vérifier("TX48KMWD", livré), motdepasse::Vérification::Bon);
  EXPECT_EQ(motdepasse::vérifier("tx48kmwd", livré), motdepasse::Vérification::Faux);
}

// Gives the tool a new password twice and waits for it.
static void nouveauMotDePasse(QProcess& outil) {
  outil.start(OUTIL_MOTDEPASSE, {});
  outil.write("NOUVEAU1\nNOUVEAU1\n");
  outil.closeWriteChannel();
  ASSERT_TRUE(outil.waitForFinished(60000));
}

TEST_F(Noyau, LOutilÉcritLEmpreinteDuNouveauMotDePasse) {
  // Types the input into the tool and returns its exit code. The write channel is closed so that
  // the tool meets the end of its input instead of waiting for more. The tool inherits the current
  // folder, where the checks look for REGLAGES.txt.
  auto lancer = [](const QByteArray& entrée) {
    QProcess outil;
    outil.start(OUTIL_MOTDEPASSE, {});
    outil.write(entrée);
    outil.closeWriteChannel();
    outil.waitForFinished(60000);
    return outil.exitCode();
  };
  // Code 2 stands for unusable input: two entries that differ, or two empty ones. Neither may
  // create the file.
  EXPECT_EQ(lancer("NOUVEAU1\nNOUVEAU2\n"), 2);
  EXPECT_EQ(lancer("\n\n"), 2);
  EXPECT_FALSE(existe("REGLAGES.txt"));
  // The CR of a Windows line end must not become part of the password; the check with plain
  // "NOUVEAU1" below would fail if it did.
  EXPECT_EQ(lancer("NOUVEAU1\r\nNOUVEAU1\r\n"), 0);
  EXPECT_EQ(motdepasse::vérifier("NOUVEAU1", "REGLAGES.txt"), motdepasse::Vérification::Bon);
  EXPECT_FALSE(octets("REGLAGES.txt").contains("NOUVEAU1"));
}

// The tool says where it wrote, and warns when the folder holds no verb
// list: it is then most likely not the data folder.
TEST_F(Noyau, LOutilDitOùIlÉcritEtPrévientHorsDuDossierDesDonnées) {
  auto lancer = [] {
    QProcess outil;
    outil.start(OUTIL_MOTDEPASSE, {});
    outil.write("NOUVEAU1\nNOUVEAU1\n");
    outil.closeWriteChannel();
    EXPECT_TRUE(outil.waitForFinished(60000));
    EXPECT_EQ(outil.exitCode(), 0);
    return QString::fromUtf8(outil.readAllStandardError());
  };
  const QString dossier = QDir::currentPath();
  const QString écrit = "Le nouveau mot de passe est enregistré dans " + dossier + "/REGLAGES.txt.\n";
  EXPECT_EQ(lancer(), "Attention : le dossier " + dossier +
                          " ne contient aucune liste de verbes (conjug_vb_*.txt) ; ce n'est sans doute pas le dossier "
                          "des données de Tempira.\n" +
                          écrit);
  EXPECT_EQ(motdepasse::vérifier("NOUVEAU1", "REGLAGES.txt"), motdepasse::Vérification::Bon);
  écrire("conjug_vb_a.txt", {"aimer"});
  EXPECT_EQ(lancer(), écrit);
}

TEST_F(Noyau, LOutilQuiNePeutÉcrireLeDitEtGardeLAncienFichier) {
  écrire("conjug_vb_a.txt", {"aimer"});  // a data folder
  ASSERT_TRUE(motdepasse::enregistrer("ANCIEN11", "REGLAGES.txt"));
  const QByteArray avant = octets("REGLAGES.txt");
  QProcess outil;
  // The tool may not grow a file past 20 bytes, as on a full disk.
  outil.setChildProcessModifier([] {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite {};
    getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = 20;
    setrlimit(RLIMIT_FSIZE, &limite);
  });
  nouveauMotDePasse(outil);
  EXPECT_EQ(outil.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(outil.readAllStandardError()), "Le fichier REGLAGES.txt n'a pas pu être écrit.\n");
  EXPECT_EQ(octets("REGLAGES.txt"), avant);
  EXPECT_EQ(motdepasse::vérifier("ANCIEN11", "REGLAGES.txt"), motdepasse::Vérification::Bon);
}

TEST_F(Noyau, LOutilNeRemplacePasUnFichierEnLectureSeule) {
  écrire("conjug_vb_a.txt", {"aimer"});  // a data folder
  ASSERT_TRUE(motdepasse::enregistrer("ANCIEN11", "REGLAGES.txt"));
  ASSERT_TRUE(QFile::setPermissions("REGLAGES.txt", QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  const QByteArray avant = octets("REGLAGES.txt");
  QProcess outil;
  nouveauMotDePasse(outil);
  EXPECT_EQ(outil.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(outil.readAllStandardError()), "Le fichier REGLAGES.txt n'a pas pu être écrit.\n");
  EXPECT_EQ(octets("REGLAGES.txt"), avant);
  EXPECT_EQ(QFile::permissions("REGLAGES.txt") & QFileDevice::WriteOwner, QFileDevice::Permissions());
  EXPECT_EQ(motdepasse::vérifier("ANCIEN11", "REGLAGES.txt"), motdepasse::Vérification::Bon);
}

// Puts the verb lists in place after the base set-up, so each test may delete or overwrite one
// without affecting the others.
class VerbesNoyau : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    écrireListesDeVerbes();
  }
};

TEST_F(VerbesNoyau, VerdictDesDeuxListes) {
  using recherche::Verdict;
  struct Cas {
    QString verbe;
    Verdict attendu;
  };
  for (const Cas& c : {
           Cas{"aimer", Verdict::Accepté},
           Cas{"avoir", Verdict::Inconnu},
           Cas{"clore", Verdict::Exclu},  // excluded even though its initial's list holds it
           Cas{"éclore", Verdict::Exclu},
           Cas{"se clore", Verdict::Exclu},  // pronominal: its plain verb is excluded
           Cas{"s'éclore", Verdict::Exclu},
           Cas{"émouvoir", Verdict::Accepté},  // the list of é
           Cas{"zozoter", Verdict::Accepté},   // no list for z
           Cas{"1abc", Verdict::Accepté},      // a digit: no list
           Cas{" aimer", Verdict::Accepté},    // a blank: no list
           Cas{"aimer ", Verdict::Inconnu},    // compared with its blank
           Cas{"/aimer", Verdict::Accepté},    // not a letter: never a path
           Cas{"se laver", Verdict::Accepté},  // pronominal: its plain verb
           Cas{"s'aimer", Verdict::Accepté},
           Cas{"se lavez", Verdict::Inconnu},
           Cas{"se ", Verdict::Inconnu},
           Cas{"sortir", Verdict::Accepté},
           Cas{"\u015dao", Verdict::Inconnu},  // no Windows-1252 byte for it
       })
    EXPECT_EQ(recherche::vérifier(c.verbe), c.attendu) << c.verbe.toStdString();
}

TEST_F(VerbesNoyau, SansListeDExclusionRienNEstExclu) {
  ASSERT_TRUE(fichier::supprimer("verbes_non_conj.txt"));
  // Acceptance shows that the list for c does hold "clore"; only the exclusion list kept it out.
  EXPECT_EQ(recherche::vérifier("clore"), recherche::Verdict::Accepté);
  EXPECT_EQ(recherche::vérifier("avoir"), recherche::Verdict::Inconnu);
  // A list that exists but is empty has no lines.
  écrireOctets("conjug_vb_a.txt", "");
  // An empty list knows no verb and so rejects "aimer", whereas a missing list would accept it.
  EXPECT_EQ(recherche::vérifier("aimer"), recherche::Verdict::Inconnu);
}

TEST_F(Noyau, RemiseDeLInfinitifEnUneLigne) {
  ASSERT_TRUE(remise::écrireInfinitif("Aimer"));
  ASSERT_TRUE(remise::écrireInfinitif("émouvoir"));
  // The second call replaced the first verb instead of adding a line.
  EXPECT_EQ(octets("Infinitif.txt"), QByteArray("\xe9mouvoir\r\n"));
  EXPECT_FALSE(remise::écrireInfinitif("\u015dao"));
  // The refused verb leaves the previous one intact, so the encoding must be checked before the
  // file is touched.
  EXPECT_EQ(octets("Infinitif.txt"), QByteArray("\xe9mouvoir\r\n"));
}

// The delivered list, made by the engine's walk over the verb lists: Windows-1252
// lines ended by CR LF, among them the verbs that have no table of forms.
TEST(Verbes, LaListeLivréeDesVerbesNonConjugués) {
  QFile f(QStringLiteral(DONNEES_LIVREES "/verbes_non_conj.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray octets = f.readAll();
  ASSERT_TRUE(octets.endsWith("\r\n"));
  EXPECT_EQ(octets.count("\r\n"), octets.count('\n'));
  const QList<QByteArray> lignes = octets.chopped(2).split('\n');
  for (const QByteArray& v : {QByteArray("accroire\r"), QByteArray("clore\r"), QByteArray("refoutre\r"),
                              QByteArray("d\xe9"
                                         "clore\r"),
                              QByteArray("\xe9"
                                         "clore\r"),
                              QByteArray("enclore\r"),
                              QByteArray("forclore\r"), QByteArray("foutre\r"), QByteArray("g\xe9sir\r"),
                              QByteArray("ou\xefr\r")})
    EXPECT_TRUE(lignes.contains(v)) << v.toStdString();
}
