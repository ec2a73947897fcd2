// The two delete commands, checked on file bytes, captions, enable states and
// the boxes shown.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Banc.h"
#include "Droits.h"
#include "RapportFichiers.h"
#include "Registres.h"

namespace {

// The confirmations say all that the commands do.
const QString kConfirmClasseSansListe =
    QStringLiteral("Voulez-vous réellement effacer les résultats de tous les élèves de cette classe ?");
// Asked when the class is on the class list but has no pupil list file.
const QString kConfirmClasseSansElève =
    QStringLiteral("La classe CM1 n'a pas d'élève : voulez-vous réellement la retirer de la liste des classes ?");
// Asked when the class has a pupil list and is itself on the class list. When it is not on that
// list, the question leaves out the last part.
const QString kConfirmClasse = QStringLiteral(
    "Voulez-vous réellement effacer les résultats de tous les élèves de la classe CM1, effacer la liste de ses "
    "élèves et retirer CM1 de la liste des classes ?");
// The question for a pupil who is on the list of CM1. The class name is fixed in the text, so it
// suits tests that choose CM1.
QString confirmElève(const QString& nom) {
  return QStringLiteral("Voulez-vous réellement effacer les résultats de ") + nom + QStringLiteral(" et retirer ") +
         nom + QStringLiteral(" de la liste des élèves de la classe CM1 ?");
}
// Added after the pupil question when the list will be left without a name and CM1 is on the class
// list. It begins with the line break that separates the two sentences.
const QString kEtLaClasse =
    QStringLiteral("\nLa classe CM1 n'aura plus d'élève : elle sera aussi retirée de la liste des classes.");

// The current folder made read-only while the object lives.
class DossierEnLecture {
 public:
  // Without the write bit on the folder, no file in it can be created, deleted or renamed, though
  // a writable file can still be rewritten in place. The path is relative, so the current folder
  // must not change during the object's life.
  DossierEnLecture() { chmod(".", 0555); }
  // Sets 0755 whatever the mode was before, so that files can again be created and deleted here.
  ~DossierEnLecture() { chmod(".", 0755); }
  // True when writing into the folder really fails.
  bool effectif() const {
    // Tried for real because the mode bits do not stop a process that has the superuser's rights.
    QFile essai(QStringLiteral("essai.tmp"));
    if (!essai.open(QIODevice::WriteOnly)) return true;
    // The probe must not stay behind: tests compare the whole list of files in the folder.
    essai.remove();
    return false;
  }
};

// Runs the command in a folder where every user may write but each may
// delete only their own files, the file named being another user's. Gives
// the reason why it cannot run here, or nothing once it ran.
QString exécuterSansPouvoirSupprimer(Programme& programme, const char* fichier, const char* commande) {
  // Giving a file to another user takes the superuser's rights, so the helper gives up before
  // changing anything.
  if (geteuid() != 0) return QStringLiteral("il faut être root pour donner les fichiers à un autre utilisateur");
  // In a sticky folder a file can be deleted by its own owner and also by the owner of the folder.
  // The folder therefore goes to a third user, or the command could still delete the file.
  EXPECT_EQ(chown(".", 4242, 4242), 0);
  // The leading 1 is the sticky bit; 777 lets the command create and replace its own files.
  EXPECT_EQ(chmod(".", 01777), 0);
  // Just this file changes hands. The others still belong to the user running the test and can be
  // deleted, which lets a test see how far the command got.
  EXPECT_EQ(chown(fichier, 4243, 4243), 0);
  QString raison;
  {
    // The block ends the life of this object before the chmod below, which has to change a folder
    // that now belongs to user 4242.
    SansPasseDroits droits;
    if (droits.efficace())
      programme.exécuter(commande);
    else
      raison = QStringLiteral("les droits du superutilisateur ne peuvent être retirés ici");
  }
  chmod(".", 0755);
  // Empty once the command ran; callers skip their test on anything else, as their expectations
  // would then mean nothing.
  return raison;
}

}  // namespace

// Tests of the command that deletes one chosen pupil: the results file, the name on the class's
// pupil list, and the class itself when no name is left.
class SuppressionElève : public BancRapports {
 protected:
  // Runs the command in a read-only folder; false when the folder stays
  // writable here.
  bool exécuterEnLecture(const char* commande) {
    // Declared before the folder lock: the probe in effectif() must run without the superuser's
    // rights, or it would find the folder writable. Destruction goes the other way round, so the
    // folder is unlocked first.
    SansPasseDroits droits;
    DossierEnLecture lecture;
    // Leaves without running the command, so the caller must skip: its expected error could not
    // occur.
    if (!droits.efficace() || !lecture.effectif()) return false;
    programme.exécuter(commande);
    return true;
  }
  // A well-formed results line that serves as file content; what matters is whether its bytes
  // survive.
  QString r1 = ligneRésultat("1.4", 9, 0, 90, "24/01/2008");
};

// The plain case: other names remain on the list, so the class stays on its list and stays chosen,
// while the pupil is no longer chosen.
TEST_F(SuppressionElève, UnElèveParmiDAutresQuitteLaListeEtLaClasseReste) {
  écrire("CLASSES.txt", {"CE2", "CM1"});
  écrire("ELEVESCM1.txt", {"Anne", "Léa", "Zoé"});
  écrire("Léa.txt", {r1, ""});
  écrire("Zoé.txt", {r1, ""});
  choisir("CM1", "Léa");
  programme.exécuter("mnuSupRésultElevChoisi");

  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(confirmElève("Léa"))}));
  EXPECT_FALSE(existe("Léa.txt"));
  EXPECT_EQ(octets("Zoé.txt"), cp1252({r1, ""}));
  // Lists are stored in Windows-1252 with CRLF line ends: é is the single byte E9, and the last
  // name has its line end too.
  EXPECT_EQ(octets("ELEVESCM1.txt"), QByteArray("Anne\r\nZo\xE9\r\n"));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CE2\r\nCM1\r\n"));
  EXPECT_EQ(programme.état.classe(), "CM1");
  EXPECT_EQ(programme.état.nomElève(), "");
  EXPECT_EQ(menus(), tousÉteints());
  EXPECT_FALSE(boutonsTemps());
}

// Taking off the last name deletes the pupil list file instead of leaving it empty, then takes the
// class off the class list and clears the chosen class.
TEST_F(SuppressionElève, LeDernierElèveEmporteLaClasse) {
  écrire("CLASSES.txt", {"CE2", "CM1"});
  écrire("ELEVESCM1.txt", {"Léa"});
  écrire("Léa.txt", {r1, ""});
  choisir("CM1", "Léa");
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_FALSE(existe("Léa.txt"));
  EXPECT_FALSE(existe("ELEVESCM1.txt"));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CE2\r\n"));
  EXPECT_EQ(programme.état.classe(), "");
  EXPECT_EQ(programme.état.nomElève(), "");
  EXPECT_FALSE(boutonsTemps());

  // The only class of the list: the class list goes as well.
  écrire("CLASSES.txt", {"CE2"});
  écrire("ELEVESCE2.txt", {"Paul"});
  choisir("CE2", "Paul");  // no results file yet: still taken off the list
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_FALSE(existe("ELEVESCE2.txt"));
  EXPECT_FALSE(existe("CLASSES.txt"));
  // An empty folder also shows that the rewriting of the lists leaves no working file behind.
  EXPECT_EQ(QDir(".").entryList(QDir::Files), QStringList());
}

// Cancelling keeps the files and the chosen pupil, so the time buttons stay enabled, but the menus
// go out as after a deletion. Léa is the last pupil, yet the question does not mention the class
// because there is no class list here.
TEST_F(SuppressionElève, AnnulerNeSupprimeRienMaisEteintLesMenus) {
  écrire("ELEVESCM1.txt", {"Léa"});
  écrire("Léa.txt", {r1, ""});
  choisir("CM1", "Léa");
  f.messages.réponses = {Réponse::Annuler};
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(confirmElève("Léa"))}));
  EXPECT_EQ(octets("Léa.txt"), cp1252({r1, ""}));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Léa"}));
  EXPECT_EQ(programme.état.nomElève(), "Léa");
  EXPECT_EQ(menus(), tousÉteints());
  EXPECT_TRUE(boutonsTemps());
}

// With an empty name, the results file would be ".txt" and the empty line of the list would equal
// the name. Both are planted here to show that the command leaves before touching them, without a
// message.
TEST_F(SuppressionElève, SansElèveRienNEstDemandéNiSupprimé) {
  écrire("ELEVESCM1.txt", {""});
  écrire(".txt", {r1, ""});
  choisir("CM1", "");
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_TRUE(f.messages.vus.isEmpty());
  EXPECT_EQ(octets("ELEVESCM1.txt"), QByteArray("\r\n"));
  EXPECT_TRUE(existe(".txt"));
  EXPECT_EQ(menus(), tousÉteints());
  EXPECT_EQ(programme.état.classe(), "CM1");
}

// A missing pupil list is not an emptied one: the results go and the pupil is no longer chosen,
// but the class stays on its list. A list file of zero bytes, tested further down, does make the
// class go.
TEST_F(SuppressionElève, SansListeLeFichierPartEtLElèveAussi) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("Léa.txt", {r1, ""});
  choisir("CM1", "Léa");
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_FALSE(existe("Léa.txt"));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CM1\r\n"));
  EXPECT_EQ(programme.état.classe(), "CM1");
  EXPECT_EQ(programme.état.nomElève(), "");
  EXPECT_FALSE(boutonsTemps());
}

TEST_F(SuppressionElève, UnNomRefuséNeDevientJamaisUnChemin) {
  // A pupil restored as "CLASSES": its name is taken off the list, but no
  // "CLASSES.txt" is deleted for it.
  écrire("CLASSES.txt", {"CM1"});
  // The results file of a pupil with this name would be CLASSES.txt, the class list itself.
  écrire("ELEVESCM1.txt", {"CLASSES", "Léa"});
  choisir("CM1", "CLASSES");
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CM1\r\n"));
  // The literal is cut in two because "a" is a hexadecimal digit: written together, \xE9a would be
  // read as one escape.
  EXPECT_EQ(octets("ELEVESCM1.txt"), QByteArray("L\xE9"
                                                "a\r\n"));
}

// Long lists must be rewritten whole, with the last entry taken off and the entries before it
// intact. The same pupil name stands in two classes, and deleting it in Classe 7 leaves the list
// of Classe 21 alone.
TEST_F(SuppressionElève, UneListeDe41ElèvesEtDe21ClassesRienNEstPerdu) {
  QStringList elèves, classes;
  for (int i = 1; i <= 41; ++i) elèves.append(QStringLiteral("Elève %1").arg(i));
  for (int i = 1; i <= 21; ++i) classes.append(QStringLiteral("Classe %1").arg(i));
  écrire("ELEVESClasse 21.txt", {elèves[40]});
  écrire("ELEVESClasse 7.txt", elèves);
  écrire("CLASSES.txt", classes);

  choisir("Classe 7", "Elève 41");
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_EQ(octets("ELEVESClasse 7.txt"), cp1252(elèves.mid(0, 40)));

  // The one pupil of Classe 21: its list is deleted and the first 20 classes remain. There is no
  // results file, which is not an error.
  choisir("Classe 21", "Elève 41");
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_FALSE(existe("ELEVESClasse 21.txt"));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252(classes.mid(0, 20)));
}

// The error names Léa.txt: when the results cannot be deleted, the lists are left as they were and
// the pupil and class stay chosen. The question had already announced that the class would go, as
// Léa is its last pupil.
TEST_F(SuppressionElève, UnFichierQuiNePeutEtreSuppriméArrêteLaCommande) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {"Léa"});
  écrire("Léa.txt", {r1, ""});
  choisir("CM1", "Léa");
  if (!exécuterEnLecture("mnuSupRésultElevChoisi")) GTEST_SKIP() << "le dossier reste inscriptible ici";
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(confirmElève("Léa") + kEtLaClasse),
                                              erreurVue("Le fichier Léa.txt n'a pas pu être supprimé !")}));
  EXPECT_EQ(octets("Léa.txt"), cp1252({r1, ""}));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Léa"}));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({"CM1"}));
  EXPECT_EQ(programme.état.nomElève(), "Léa");
  EXPECT_EQ(programme.état.classe(), "CM1");
}

TEST_F(SuppressionElève, UneListeQuiNePeutEtreRécriteResteEntière) {
  écrire("ELEVESCM1.txt", {"Anne", "Léa"});
  écrire("Léa.txt", {r1, ""});
  // Read-only in a read-only folder: neither replaced nor rewritten in place.
  chmod("ELEVESCM1.txt", 0444);
  choisir("CM1", "Léa");
  if (!exécuterEnLecture("mnuSupRésultElevChoisi")) GTEST_SKIP() << "le dossier reste inscriptible ici";
  // The failure on the list comes before the results are deleted, so a pupil cannot lose the
  // results and still be on the list.
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(confirmElève("Léa")),
                                              erreurVue("Le fichier ELEVESCM1.txt n'a pas pu être modifié : rien n'a "
                                                        "été effacé !")}));
  // Nothing went: not the results either.
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Anne", "Léa"}));
  EXPECT_EQ(octets("Léa.txt"), cp1252({r1, ""}));
  // Hidden files are listed as well, to catch a working file left by the failed rewrite.
  EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"ELEVESCM1.txt", "Léa.txt"}));
  EXPECT_EQ(programme.état.nomElève(), "Léa");
}

TEST_F(SuppressionElève, UneListeIlliseArrêteLaCommande) {
  écrire("ELEVESCM1.txt", {"Anne", "Léa"});
  écrire("Léa.txt", {r1, ""});
  // Mode 0 refuses reading as well, which differs from a missing list: the command must stop here,
  // not go on as if there were no list.
  chmod("ELEVESCM1.txt", 0);
  choisir("CM1", "Léa");
  {
    SansPasseDroits droits;
    // Opening the file is the real test, since the superuser reads it whatever its mode. A skip
    // here returns from the test and so ends droits too.
    if (!droits.efficace() || QFile("ELEVESCM1.txt").open(QIODevice::ReadOnly))
      GTEST_SKIP() << "le fichier reste lisible ici";
    programme.exécuter("mnuSupRésultElevChoisi");
  }
  // Readable again, so that the expectations below can compare its bytes.
  chmod("ELEVESCM1.txt", 0644);
  // With a list that cannot be read, the question still announces that the pupil will be taken off
  // it.
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(confirmElève("Léa")),
                                              erreurVue("Le fichier ELEVESCM1.txt n'a pas pu être lu : rien n'a été "
                                                        "effacé !")}));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Anne", "Léa"}));
  EXPECT_EQ(octets("Léa.txt"), cp1252({r1, ""}));
  EXPECT_EQ(programme.état.nomElève(), "Léa");
}

// What the confirmation names follows the lists as they stand: the pupil's
// place on the list when the pupil is there, the class when it loses its last
// pupil and is on the class list.
TEST_F(SuppressionElève, LaConfirmationDitToutCeQueFaitLaCommande) {
  // The parts of the question. The second is present when the pupil is on the list, the class
  // sentence when the list will have no name left and the class is on the class list. With the
  // pupil absent and Anne on the list, neither is added.
  const QString effacer = QStringLiteral("Voulez-vous réellement effacer les résultats de Léa");
  const QString retirer = QStringLiteral(" et retirer Léa de la liste des élèves de la classe CM1 ?");
  struct Cas {
    QStringList classes, élèves;  // no file when empty
    QString confirmation;
  };
  for (const Cas& c : {Cas{{"CM1"}, {"Anne", "Léa"}, effacer + retirer},
                       Cas{{"CE2", "CM1"}, {"Léa"}, effacer + retirer + kEtLaClasse},
                       Cas{{"CE2"}, {"Léa"}, effacer + retirer},  // the class is not on the class list
                       Cas{{"CM1"}, {"Anne"}, effacer + " ?"},
                       Cas{{"CM1"}, {}, effacer + " ?"}}) {
    SCOPED_TRACE(c.élèves.join('|').toStdString());
    // An empty list in the table means no file, and the writes below are then skipped, so files
    // from the previous case must go first.
    QFile::remove("CLASSES.txt");
    QFile::remove("ELEVESCM1.txt");
    if (!c.classes.isEmpty()) écrire("CLASSES.txt", c.classes);
    if (!c.élèves.isEmpty()) écrire("ELEVESCM1.txt", c.élèves);
    const QByteArray avant = octets("ELEVESCM1.txt");
    choisir("CM1", "Léa");
    f.messages.vus.clear();
    // Cancelling lets each case look at the question alone; the list is then compared with its
    // bytes from before the command.
    f.messages.réponses = {Réponse::Annuler};
    programme.exécuter("mnuSupRésultElevChoisi");
    EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(c.confirmation)}));
    EXPECT_EQ(octets("ELEVESCM1.txt"), avant);
  }
  // An empty pupil list is deleted by the rewrite, and the class goes.
  écrire("CLASSES.txt", {"CM1"});
  // A file of zero bytes: Léa is not on it, so the question does not speak of taking her off, but
  // it holds no name either, so the class goes. No answer is prepared here, and the command goes
  // ahead.
  écrireOctets("ELEVESCM1.txt", "");
  choisir("CM1", "Léa");
  f.messages.vus.clear();
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(effacer + " ?" + kEtLaClasse)}));
  EXPECT_FALSE(existe("CLASSES.txt"));
  // The empty lines that end a list are no names, for the confirmation as
  // for the deletion.
  écrire("CLASSES.txt", {"CE2", "CM1"});
  écrire("ELEVESCM1.txt", {"Léa", "", ""});
  choisir("CM1", "Léa");
  f.messages.vus.clear();
  programme.exécuter("mnuSupRésultElevChoisi");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(effacer + retirer + kEtLaClasse)}));
  EXPECT_FALSE(existe("ELEVESCM1.txt"));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CE2\r\n"));
}

// Tests of the command that deletes a whole class: the results of the pupils on its list, then the
// lists.
class SuppressionClasse : public BancRapports {
 protected:
  QString r1 = ligneRésultat("1.4", 9, 0, 90, "24/01/2008");
};

TEST_F(SuppressionClasse, SupprimeLesRésultatsLaListeEtLaClasse) {
  écrire("CLASSES.txt", {"CE2", "CM1", "CM2"});
  // Two special names: Anne has no results file, which is not an error, and a pupil called CLASSES
  // must not cause the class list to be deleted as a results file.
  écrire("ELEVESCM1.txt", {"Anne", "Léa", "CLASSES", "Zoé"});
  écrire("ELEVESCM2.txt", {"Paul"});
  écrire("Léa.txt", {r1, ""});
  écrire("Zoé.txt", {r1, ""});
  écrire("Paul.txt", {r1, ""});
  choisir("CM1", "Léa");
  programme.exécuter("mnuSuppRésultatsElèves");

  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(kConfirmClasse)}));
  EXPECT_EQ(QDir(".").entryList(QDir::Files, QDir::Name),
            (QStringList{"CLASSES.txt", "ELEVESCM2.txt", "Paul.txt"}));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CE2\r\nCM2\r\n"));
  EXPECT_EQ(programme.état.classe(), "");
  EXPECT_EQ(programme.état.nomElève(), "");
  EXPECT_EQ(menus(), tousÉteints());
  EXPECT_FALSE(boutonsTemps());
}

// Every one of the 41 results files must go, while Autre.txt stays because its name is on no list:
// the command works from the pupil list, not from the files in the folder.
TEST_F(SuppressionClasse, UneClasseDe41ElèvesParmi21ClassesRienNEstPerdu) {
  QStringList elèves, classes;
  for (int i = 1; i <= 41; ++i) elèves.append(QStringLiteral("Elève %1").arg(i));
  for (int i = 1; i <= 21; ++i) classes.append(QStringLiteral("Classe %1").arg(i));
  écrire("CLASSES.txt", classes);
  écrire("ELEVESClasse 21.txt", elèves);
  for (const QString& élève : elèves) écrire(élève + ".txt", {r1, ""});
  écrire("Autre.txt", {r1, ""});
  choisir("Classe 21", "Elève 41");
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(QDir(".").entryList(QDir::Files, QDir::Name), (QStringList{"Autre.txt", "CLASSES.txt"}));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252(classes.mid(0, 20)));
}

// Both lists would be left without a name, so both files are deleted. No pupil needs to be chosen
// for this command.
TEST_F(SuppressionClasse, LaSeuleClasseEmporteLaListeDesClasses) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {"Léa"});
  choisir("CM1", "");
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(QDir(".").entryList(QDir::Files), QStringList());
}

// With an empty class name, the pupil list would be ELEVES.txt, which exists here and names Léa.
// The command must stop with an error before that, or her results would be lost. The chosen pupil
// is kept.
TEST_F(SuppressionClasse, SansClasseUneErreurEtRienDAutre) {
  écrire("ELEVES.txt", {"Léa"});
  écrire("Léa.txt", {r1, ""});
  choisir("", "Léa");
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{erreurVue("Vous n'avez pas choisi la classe !")}));
  EXPECT_TRUE(existe("Léa.txt"));
  EXPECT_EQ(programme.état.nomElève(), "Léa");
  EXPECT_EQ(menus(), tousÉteints());
}

// Nothing is deleted and the choice of class and pupil stands, so the time buttons stay enabled;
// the menus go out all the same.
TEST_F(SuppressionClasse, AnnulerNeSupprimeRien) {
  écrire("ELEVESCM1.txt", {"Léa"});
  écrire("Léa.txt", {r1, ""});
  choisir("CM1", "Léa");
  f.messages.réponses = {Réponse::Annuler};
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(QDir(".").entryList(QDir::Files, QDir::Name), (QStringList{"ELEVESCM1.txt", "Léa.txt"}));
  EXPECT_EQ(programme.état.nomElève(), "Léa");
  EXPECT_EQ(programme.état.classe(), "CM1");
  EXPECT_TRUE(boutonsTemps());
  EXPECT_EQ(menus(), tousÉteints());
}

// A class that has no pupil yet (no pupil list): the confirmed command takes
// it off the class list, and its default with it; nothing else changes.
TEST_F(SuppressionClasse, UneClasseSansElèveQuitteLaListeDesClasses) {
  écrire("CLASSES.txt", {"CE2", "CM1", "CM2"});
  écrire("ELEVESCE2.txt", {"Léa"});
  écrire("Léa.txt", {r1, ""});
  écrire("DEFAUT.txt", {"CM1", ""});
  // Léa is chosen but belongs to CE2. Her results must survive: the command deletes for the names
  // on the class's list, not for the chosen pupil.
  choisir("CM1", "Léa");
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(kConfirmClasseSansElève)}));
  EXPECT_EQ(QDir(".").entryList(QDir::Files, QDir::Name), (QStringList{"CLASSES.txt", "ELEVESCE2.txt", "Léa.txt"}));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({"CE2", "CM2"}));
  EXPECT_EQ(octets("ELEVESCE2.txt"), cp1252({"Léa"}));
  EXPECT_EQ(octets("Léa.txt"), cp1252({r1, ""}));
  EXPECT_EQ(programme.état.classe(), "");
  EXPECT_EQ(programme.état.nomElève(), "");
  EXPECT_FALSE(boutonsTemps());
  // The only class: the class list goes with it.
  écrire("CLASSES.txt", {"CM1"});
  choisir("CM1", "");
  f.messages.vus.clear();
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(kConfirmClasseSansElève)}));
  EXPECT_FALSE(existe("CLASSES.txt"));
  // A class on no list and without pupils: nothing to remove.
  choisir("CM1", "");
  f.messages.vus.clear();
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(kConfirmClasseSansListe)}));
  EXPECT_EQ(QDir(".").entryList(QDir::Files, QDir::Name), (QStringList{"ELEVESCE2.txt", "Léa.txt"}));
  EXPECT_EQ(programme.état.nomElève(), "");
}

TEST_F(SuppressionClasse, UnEchecArrêteAvantLaSuppressionSuivante) {
  // A folder where every user may write but each may delete only their own
  // files: Léa's file can go, Paul's cannot.
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {"Léa", "Paul", "Zoé"});
  écrire("Léa.txt", {r1, ""});
  écrire("Paul.txt", {r1, ""});
  écrire("Zoé.txt", {r1, ""});
  choisir("CM1", "Léa");
  const QString raison = exécuterSansPouvoirSupprimer(programme, "Paul.txt", "mnuSuppRésultatsElèves");
  if (!raison.isEmpty()) GTEST_SKIP() << raison.toStdString();
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(kConfirmClasse),
                                              erreurVue("Le fichier Paul.txt n'a pas pu être supprimé !")}));
  // Pupils are deleted in list order: Léa's file is gone, Paul's stops the command, and Zoé's is
  // not reached. The lists are untouched, so the command can be run again for the same class.
  EXPECT_EQ(QDir(".").entryList(QDir::Files, QDir::Name),
            (QStringList{"CLASSES.txt", "ELEVESCM1.txt", "Paul.txt", "Zoé.txt"}));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Léa", "Paul", "Zoé"}));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({"CM1"}));
  EXPECT_EQ(programme.état.classe(), "CM1");
  // The pupil is no longer chosen, although the class is: Léa's results were already deleted.
  EXPECT_EQ(programme.état.nomElève(), "");
  EXPECT_FALSE(boutonsTemps());
}

// The question promises to take the class off the class list when it is there; otherwise it speaks
// of the results and the pupil list alone. Both cases are cancelled, so the files are still there
// for the next one.
TEST_F(SuppressionClasse, LaConfirmationDitQueLaClasseEtSaListePartent) {
  struct Cas {
    bool listée;  // CM1 on the class list
    QString confirmation;
  };
  for (const Cas& c :
       {Cas{true, kConfirmClasse},
        Cas{false,
            "Voulez-vous réellement effacer les résultats de tous les élèves de la classe CM1 et la liste de "
            "ses élèves ?"}}) {
    écrire("CLASSES.txt", {c.listée ? "CM1" : "CE2"});
    écrire("ELEVESCM1.txt", {"Léa"});
    choisir("CM1", "Léa");
    f.messages.vus.clear();
    f.messages.réponses = {Réponse::Annuler};
    programme.exécuter("mnuSuppRésultatsElèves");
    EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(c.confirmation)}));
  }
}

// The default pupil goes with the pupil or the class it names, and only then.
class SuppressionDéfaut : public BancRapports {
 protected:
  // The base class must set up first; the lists are then written over its starting state.
  void SetUp() override {
    BancRapports::SetUp();
    écrireListes();
  }
  // Separate from SetUp so that a test can restore the lists between the cases of a loop.
  static void écrireListes() {
    écrire("CLASSES.txt", {"CM1", "CM2"});
    écrire("ELEVESCM1.txt", {"Léa", "Zoé"});
    écrire("ELEVESCM2.txt", {"Léa", "Paul"});
  }
};

// The default goes when both its class and its name equal the deleted pupil's, character for
// character: "Léa" of CM2 and "Léa " with a blank stay. A default with a class and no pupil stays
// too, since Zoé keeps CM1 alive.
TEST_F(SuppressionDéfaut, LElèveSupprimé) {
  struct Cas {
    QStringList défaut;
    bool enlevé;
  };
  for (const Cas& c : {Cas{{"CM1", "Léa"}, true}, Cas{{"CM1", "Zoé"}, false}, Cas{{"CM2", "Léa"}, false},
                       Cas{{"CM1", ""}, false}, Cas{{"CM1", "Léa "}, false}}) {
    SCOPED_TRACE(c.défaut.join('|').toStdString());
    écrireListes();
    écrire("DEFAUT.txt", c.défaut);
    choisir("CM1", "Léa");
    programme.exécuter("mnuSupRésultElevChoisi");
    EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Zoé"}));
    EXPECT_EQ(existe("DEFAUT.txt"), !c.enlevé);
    // One box, the confirmation: removing the default is not announced by a message of its own.
    EXPECT_EQ(f.messages.vus.size(), 1);
    f.messages.vus.clear();
  }
}

// When the class goes with its last pupil, a default that names the class alone goes as well,
// unlike when pupils remain. In the second round CM2 is no longer on the class list, and the
// default is still removed.
TEST_F(SuppressionDéfaut, LeDernierElèveEmporteLaClasseEtSonDéfaut) {
  for (const QString& élève : {QStringLiteral("Paul"), QStringLiteral("")}) {
    SCOPED_TRACE(élève.toStdString());
    écrire("ELEVESCM2.txt", {"Paul"});
    écrire("DEFAUT.txt", {"CM2", élève});
    choisir("CM2", "Paul");
    programme.exécuter("mnuSupRésultElevChoisi");
    EXPECT_FALSE(existe("ELEVESCM2.txt"));
    EXPECT_FALSE(existe("DEFAUT.txt"));
  }
}

TEST_F(SuppressionDéfaut, LaClasseSupprimée) {
  // Deleting a class removes its default whatever pupil it names, or none.
  for (const QStringList& défaut : {QStringList{"CM1", "Zoé"}, QStringList{"CM1", ""}}) {
    écrire("ELEVESCM1.txt", {"Léa", "Zoé"});
    écrire("DEFAUT.txt", défaut);
    choisir("CM1", "");
    programme.exécuter("mnuSuppRésultatsElèves");
    EXPECT_FALSE(existe("ELEVESCM1.txt"));
    EXPECT_FALSE(existe("DEFAUT.txt")) << défaut.join('|').toStdString();
  }
  // Another class's default stays.
  écrire("DEFAUT.txt", {"CM2", "Léa"});
  // The rounds above took CM1 off the class list, so it is written again.
  écrire("CLASSES.txt", {"CM1", "CM2"});
  écrire("ELEVESCM1.txt", {"Léa"});
  choisir("CM1", "Léa");
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(octets("DEFAUT.txt"), cp1252({"CM2", "Léa"}));
}

TEST_F(SuppressionDéfaut, RienNEstEnlevéQuandLaCommandeNAboutitPas) {
  écrire("DEFAUT.txt", {"CM1", "Léa"});
  // Cancelled.
  choisir("CM1", "Léa");
  // One answer is used for each box, and two commands follow.
  f.messages.réponses = {Réponse::Annuler, Réponse::Annuler};
  programme.exécuter("mnuSupRésultElevChoisi");
  choisir("CM1", "Léa");
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(octets("DEFAUT.txt"), cp1252({"CM1", "Léa"}));
  // A deletion that stops before deleting anything keeps it too.
  ASSERT_EQ(::chmod("ELEVESCM1.txt", 0444), 0);
  choisir("CM1", "Léa");
  // With no answer prepared the confirmation is accepted, so this time it is the read-only list
  // that stops the command.
  f.messages.réponses = {};
  programme.exécuter("mnuSuppRésultatsElèves");
  EXPECT_EQ(octets("DEFAUT.txt"), cp1252({"CM1", "Léa"}));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Léa", "Zoé"}));
}

TEST_F(SuppressionDéfaut, UnDéfautQuiNePeutÊtreEnlevéEstSignalé) {
  // The pupil's files can go, the default cannot.
  écrire("DEFAUT.txt", {"CM1", "Léa"});
  choisir("CM1", "Léa");
  const QString raison = exécuterSansPouvoirSupprimer(programme, "DEFAUT.txt", "mnuSupRésultElevChoisi");
  if (!raison.isEmpty()) GTEST_SKIP() << raison.toStdString();
  // The default is handled after the pupil's files. Its failure is reported but undoes nothing:
  // Léa is off the list and no longer chosen.
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{confirmationVue(confirmElève("Léa")),
                                              erreurVue("L'élève par défaut n'a pas pu être enlevé !")}));
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Zoé"}));
  EXPECT_EQ(programme.état.nomElève(), "");
}

// Taking a name off a list: every equal line goes, and a list left without a
// name is deleted.
TEST(SansLeNom, RetireChaqueLigneEgaleEtSupprimeUneListeVide) {
  using Action = fichier::Changement::Action;
  // Names are compared exactly, so both "a" lines go while "A" and "a " stay, in their order.
  const auto sans = registres::sansLeNom({"a", "b", "a", "A", "a "}, "a");
  EXPECT_EQ(sans.action, Action::Ecrire);
  EXPECT_EQ(sans.lignes, (QStringList{"b", "A", "a "}));
  // The empty lines that end a list are no names.
  for (const QStringList& lignes : {QStringList{}, QStringList{"a"}, QStringList{"a", "", ""}})
    EXPECT_EQ(registres::sansLeNom(lignes, "a").action, Action::Supprimer) << lignes.join('|').toStdString();
}
