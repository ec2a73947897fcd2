// The main window driven offscreen: start-up, default pupil, sound switch,
// tense buttons, the teacher's report menus, "Conjuguer" and quitting.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QTimer>
#include <QTest>

#include <sys/time.h>

#include <ctime>

#include "Dialogue.h"
#include "FichierTexte.h"
#include "Apparence.h"
#include "LegendeEntiere.h"
#include "Principal.h"

namespace {

// Every entry of the menu bar, in order, as "name=caption" (submenus indented).
QStringList barreDeMenus(QMenuBar* barre) {
  // The walk goes two levels deep, which is what this bar has: a menu nested inside a submenu
  // would appear only as its own line, without its entries. The list keeps the order in which the
  // actions were added.
  QStringList entrées;
  for (QAction* a : barre->actions()) {
    if (QMenu* m = a->menu()) {
      // The name comes from the QMenu but the caption from the action that opens it, since these
      // are two separate objects.
      entrées << m->objectName() + "=" + a->text();
      for (QAction* s : m->actions())
        entrées << "  " + s->objectName() + "=" + (s->isSeparator() ? QStringLiteral("-") : s->text());
    } else {
      // An entry without a submenu, such as mnuConjuguer, sits directly on the bar and carries its
      // own name.
      entrées << a->objectName() + "=" + a->text();
    }
  }
  return entrées;
}

}  // namespace

// No default pupil is written before this start, so the class and the name stay empty and whatever
// depends on them stays off.
TEST_F(Principal, DémarrageSansElèveParDéfaut) {
  FenêtreDébut* d = démarrer();
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->isEnabled());
  EXPECT_EQ(d->windowTitle(), "TEMPIRA");
  EXPECT_EQ(d->lblClasse->text(), "");
  EXPECT_EQ(d->lblNomElève->text(), "");
  // étatMenus gives one digit for each of the eight menus that the program's state switches, "1"
  // when enabled; étatBoutons gives a single digit for the tense buttons as a group.
  EXPECT_EQ(étatMenus(), "00000000");
  EXPECT_EQ(étatBoutons(), "0");
  EXPECT_FALSE(menu("mnuSons")->isChecked());
  // These entries are not among the eight, so they must work with no class or pupil chosen. The
  // name is streamed into the message because a failure in the loop would not tell which entry it
  // was.
  for (const char* libre : {"mnuSons", "mnuQuitter", "mnuEntChoixClasse", "mnuEntChoixElève", "mnuMotDePasse",
                            "mnuConjuguer", "mnuApropos"})
    EXPECT_TRUE(menu(QString::fromUtf8(libre))->isEnabled()) << libre;
  EXPECT_EQ(p_->principale(), d);
}

// A writer stopped half way (a crash, a machine switched off) leaves its
// temporary file: the next start removes those that no writer still uses.
TEST_F(Principal, LeDémarrageRetireLesRestesDÉcrituresAnciens) {
  écrireOctets(".tempira-a1b2c3", "CM1\r\n");
  écrireOctets(".tempira-d4e5f6", "CM2\r\n");
  // One second past the age limit, so the first file counts as abandoned. The second keeps its
  // fresh date and stands for a file that a writer may still be using.
  const time_t vieux = ::time(nullptr) - fichier::kÂgeRestes.count() - 1;
  const struct timeval fois[2] = {{vieux, 0}, {vieux, 0}};
  // utimes takes the access time, then the modification time, and both are made old. The assertion
  // stops the test here if the date could not be set, since the rest would then prove nothing.
  ASSERT_EQ(::utimes(".tempira-a1b2c3", fois), 0);
  démarrer();
  // The names begin with a dot, so without QDir::Hidden the list would leave them out. Comparing
  // the full list also shows that a start with no data creates no file of its own.
  EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::Hidden), QStringList{".tempira-d4e5f6"});
}

TEST_F(Principal, BarreDeMenusEtBoutonsDesTemps) {
  FenêtreDébut* d = démarrer();
  // The bar is compared as one list, so an entry added, lost, renamed or moved fails the test. The
  // "&" in a caption marks its keyboard letter.
  EXPECT_EQ(barreDeMenus(d->menuBar()),
            (QStringList{"mnuFichier=&Fichier",
                         "  mnuSons=&Sons",
                         "  mnuSép1=-",
                         "  mnuQuitter=&Quitter",
                         "mnuElèves=&Elèves",
                         "  mnuEntChoixClasse=Entrée et choix de la &classe",
                         "  mnuEntChoixElève=Entrée et choix des &noms d'élèves",
                         "  mnuLectRésultElève=&Lecture des résultats de l'élève choisi",
                         "  mnuSép=-",
                         "  mnuImpRésultElèveChoisi=&Impression des résultats de l'élève choisi",
                         "  mnuLectRésultElèves=Lecture des &résultats de tous les élèves pour le niveau choisi",
                         "  mnuImpRésultatsElèves=Im&pression des résultats de tous les élèves pour le niveau choisi",
                         "  mnuSupRésultElevChoisi=&Suppression des résultats de l'élève choisi",
                         "  mnuSuppRésultatsElèves=Suppression des résultats de &tous les élèves de la classe choisie",
                         "mnuOptions=&Options",
                         "  mnuEleveDefaut=Mettre l'élève choisi comme élève par défaut",
                         "  mnuEnleverEleveDefaut=Enlever l'élève par défaut",
                         "mnuMDP=&MDP",
                         "  mnuMotDePasse=Saisie du mot de passe",
                         "mnuConjuguer=&Conjuguer",
                         "mnuInfos=&?",
                         "  mnuApropos=&A propos de Tempira"}));
  // Each line ties a button to the label at the same index. Captions count from 1 and indices from
  // 0, so cmd[8] is the button "9".
  QStringList boutons;
  for (int i = 0; i < 11; ++i)
    boutons << d->cmd[i]->objectName() + " " + d->cmd[i]->text() + " " + d->lblTemps[i]->objectName() + " " +
                   d->lblTemps[i]->text();
  EXPECT_EQ(boutons, (QStringList{"cmd1 1 lblPrésent Présent de l'indicatif", "cmd2 2 lblFutSimple Futur simple",
                                  "cmd3 3 lblImparfait Imparfait", "cmd4 4 lblPassimple Passé simple",
                                  "cmd5 5 lblPasComp Passé composé", "cmd6 6 lblFutAnt Futur antérieur",
                                  "cmd7 7 lblPqp Plus-que-parfait", "cmd8 8 lblPasAnt Passé antérieur",
                                  "cmd9 9 lblCondPrés Conditionnel présent", "cmd10 10 lblSubjPrés Subjonctif présent",
                                  "cmd11 11 lblImpPrés Impératif présent"}));
  // The design's places (twips at 15 a pixel) and fonts.
  EXPECT_EQ(d->cmd[7]->geometry(), QRect(56, 496, 33, 33));
  // At 15 twips a pixel, a left edge of 432 pixels is 6480 twips in the design, and a side of 33
  // is 495.
  EXPECT_EQ(d->cmd[8]->geometry(), QRect(432, 272, 33, 33));
  EXPECT_EQ(d->lblTemps[8]->pos(), QPoint(488, 275));
  EXPECT_EQ(d->lblNomElève->geometry(), QRect(432, 136, 265, 33));
  // The design asks for "Times New Roman"; apparence::police turns it into this family, as the
  // font comparisons in the long name test also rely on.
  EXPECT_EQ(d->lblNomElève->font().family(), "Liberation Serif");
  EXPECT_DOUBLE_EQ(d->lblNomElève->font().pointSizeF(), 18.75);
  EXPECT_TRUE(d->lblNomElève->font().bold());
  EXPECT_EQ(d->lblNomElève->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(d->lblTitre->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(d->cmdQuitter->text(), "&Quitter");
  EXPECT_EQ(d->cmdQuitter->font().family(), "Liberation Sans");
}

TEST_F(Principal, ElèveParDéfautRestauréAuDémarrage) {
  struct Cas {
    // The raw bytes of DEFAUT.txt: the class on the first line, the pupil on the second, one byte
    // a letter, so that \xe9 is "é".
    QByteArray fichier;
    QString classe, élève;
    // True as soon as the class comes back, even with an empty pupil: "CM1" followed by an empty
    // line still enables the buttons and the first menu.
    bool restauré;
  };
  écrire("CLASSES.txt", {"CLASSES", "CM1", "CM2 A"});
  // Three of these names are awkward on purpose. Being listed is not enough for a pupil to be
  // restored: "CLASSES", the 300 letters and "../Léa" are all in the list and all refused below.
  écrire("ELEVESCM1.txt", {"CLASSES", "Léa", QString(300, 'a'), "../Léa"});
  écrire("ELEVESCLASSES.txt", {"Léa"});
  // Some literals are split after \xe9 because a hexadecimal escape swallows every hexadecimal
  // digit that follows, and the "a" of "Léa" is one. "Zo\xe9\r\n" needs no split, as a backslash
  // ends the escape.
  for (const Cas& c : {
           Cas{"CM1\r\nL\xe9"
               "a\r\n",
               "CM1", "Léa", true},
           // Only a class and a pupil that are still listed come back.
           Cas{"CE2\r\nL\xe9"
               "a\r\n",
               "", "", false},
           Cas{"CE2\r\n\r\n", "", "", false},
           Cas{"CM1\r\nZo\xe9\r\n", "", "", false},
           Cas{"CM1\r\nL\xe9"
               "a \r\n",
               "", "", false},
           Cas{"CM2 A\r\nL\xe9"
               "a\r\n",
               "", "", false},  // a class without a pupil list
           Cas{"CM1\r\n\r\n", "CM1", "", true},
           Cas{"CM2 A\n", "CM2 A", "", true},         // one line: the pupil is empty
           Cas{"", "", "", false},                    // no class to restore
           Cas{"CM1\r\nCLASSES\r\n", "", "", false},  // a pupil's file may not be a file of the program
           Cas{"CLASSES\r\nL\xe9"
               "a\r\n",
               "CLASSES", "Léa", true},                                    // a class's may bear its name
           Cas{"CM1\r\n" + QByteArray(300, 'a') + "\r\n", "", "", false},  // no such file can be made
           Cas{"CM1\r\n../L\xe9"
               "a\r\n",
               "", "", false},
       }) {
    SCOPED_TRACE(c.fichier.toStdString());
    écrireOctets("DEFAUT.txt", c.fichier);
    FenêtreDébut* d = démarrer();
    EXPECT_EQ(d->lblClasse->text(), c.classe);
    EXPECT_EQ(d->lblNomElève->text(), c.élève);
    EXPECT_EQ(étatBoutons(), c.restauré ? "1" : "0");
    EXPECT_EQ(étatMenus(), c.restauré ? "10000000" : "00000000");
    // A default that cannot be restored is dropped silently: the window opens empty and no message
    // appears.
    EXPECT_TRUE(f_.messages.vus.isEmpty());
    EXPECT_EQ(octets("DEFAUT.txt"), c.fichier);  // a start never changes the default
    // Each row needs a start of its own, so the window is destroyed before the next pass, and the
    // pointer is cleared so that nothing keeps the address of a deleted window.
    delete début_;
    début_ = nullptr;
  }
}

TEST_F(Principal, DeuxClicsSurSonsLaissentLeSonCoupé) {
  démarrer();
  QAction* sons = menu("mnuSons");
  // trigger acts as a click on the entry. The switch starts off, so the first click turns it on
  // and the second off. The result is read in the state, which checks the path from menu to state;
  // the next test checks the other way.
  sons->trigger();
  EXPECT_TRUE(p_->état.sons());
  sons->trigger();
  EXPECT_FALSE(p_->état.sons());
}

// The main window shows the program's state, whichever window changes it:
// the class, the pupil, the sound switch, each of the eight menus, the tense
// buttons and whether a dialog holds the window.
TEST_F(Principal, LaFenêtrePrincipaleMontreLÉtatDuProgramme) {
  FenêtreDébut* d = démarrer();
  // The state belongs to p_ and not to the window, so this reference stays valid when the window
  // is deleted and loaded again further down.
  ÉtatProgramme& état = p_->état;
  état.définirClasse("CM2");
  état.définirNomElève("Zoé");
  EXPECT_EQ(d->lblClasse->text(), "CM2");
  EXPECT_EQ(d->lblNomElève->text(), "Zoé");
  état.définirSons(true);
  EXPECT_TRUE(menu("mnuSons")->isChecked());
  // One menu is switched on at a time, so only its digit may change: for i = 2 the expected text
  // is "00100000". This ties the order of the enumeration to the order of the digits.
  for (int i = 0; i < ÉtatProgramme::kNbMenus; ++i) {
    état.activerMenu(ÉtatProgramme::Menu(i), true);
    QString un(ÉtatProgramme::kNbMenus, '0');
    un[i] = '1';
    EXPECT_EQ(étatMenus(), un);
    // Switched off again, otherwise the next pass would find two digits at "1".
    état.activerMenu(ÉtatProgramme::Menu(i), false);
  }
  état.activerBoutonsTemps(true);
  EXPECT_EQ(étatBoutons(), "1");
  état.verrouillerDébut();
  EXPECT_FALSE(d->isEnabled());
  état.libérerDébut();
  EXPECT_TRUE(d->isEnabled());
  état.définirClasse("");
  état.définirNomElève("");
  EXPECT_EQ(d->lblClasse->text(), "");
  EXPECT_EQ(d->lblNomElève->text(), "");
  // A main window loaded anew starts from its design, whatever the state held.
  delete début_;
  // The sound and the tense buttons were left on above, so finding them off shows that a start
  // resets the shared state as well as the new window.
  d = démarrer();
  EXPECT_FALSE(menu("mnuSons")->isChecked());
  EXPECT_FALSE(état.sons());
  EXPECT_EQ(étatBoutons(), "0");
}

TEST_F(Principal, LesBoutonsOuvrentLeurPageUneSeuleFois) {
  // This has to come before démarrer, which reads the default as it starts. Without a restored
  // class the tense buttons are disabled and would ignore the clicks.
  élèveParDéfaut("CM1", "Léa");
  FenêtreDébut* d = démarrer();
  // Same order as cmd: the page at index i is the one that button i + 1 opens.
  const char* pages[11] = {"frmPrésent", "frmFutur", "frmImparfait", "frmPasSim", "frmPasCom", "frmFutAnt",
                           "frmPluPar", "frmPasAnt", "frmPrésCond", "frmPrésSub", "frmPrésImp"};
  for (int i = 0; i < 11; ++i) {
    QTest::mouseClick(d->cmd[i], Qt::LeftButton);
    FenêtreTémoin* page = témoin(QString::fromUtf8(pages[i]));
    ASSERT_NE(page, nullptr) << pages[i];
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->démarrages, 1);
  }
  // Only the eleven pages are counted; the main window is not in this list.
  EXPECT_EQ(p_->fenêtresChargées().size(), 11);
  QTest::mouseClick(d->cmd[2], Qt::LeftButton);
  EXPECT_EQ(p_->fenêtresChargées().size(), 11);
  // A second click on button 3 starts the page already loaded once more, so its own count goes
  // from 1 to 2 while the number of loaded windows stays at 11.
  EXPECT_EQ(témoin("frmImparfait")->démarrages, 2);
  // Pages leave the main window usable, unlike the class and pupil dialogs, which disable it.
  EXPECT_TRUE(d->isEnabled());
}

TEST_F(Principal, Boutons10Et11DonnentLeFocusAuBouton1) {
  élèveParDéfaut("CM1", "Léa");
  FenêtreDébut* d = démarrer();
  for (int i : {8, 9, 10}) {
    // The focus is first put on button 5, which is neither expected result, so what is read
    // afterwards comes from the click.
    d->cmd[4]->setFocus();
    QTest::mouseClick(d->cmd[i], Qt::LeftButton);
    // Button 9 is the control case: it keeps the focus it got from the click, while 10 and 11 hand
    // it to button 1. The message prints the button's number, not its index.
    EXPECT_EQ(d->focusWidget(), i == 8 ? d->cmd[8] : d->cmd[0]) << i + 1;
  }
}

TEST_F(Principal, LesMenusDeRésultatsLancentLeursCommandes) {
  démarrer();
  using Menu = ÉtatProgramme::Menu;
  const QStringList noms = {"mnuLectRésultElève", "mnuImpRésultElèveChoisi", "mnuLectRésultElèves",
                            "mnuImpRésultatsElèves", "mnuSupRésultElevChoisi", "mnuSuppRésultatsElèves"};
  const Menu menus[] = {Menu::LectRésultElève, Menu::ImpRésultElèveChoisi, Menu::LectRésultElèves,
                        Menu::ImpRésultatsElèves, Menu::SupRésultElevChoisi, Menu::SuppRésultatsElèves};
  // Triggering a disabled action does nothing, so this loop checks that no command can run before
  // its menu is enabled.
  for (const QString& n : noms) menu(n)->trigger();
  EXPECT_TRUE(commandesExécutées.isEmpty());  // all disabled at start-up
  for (int i = 0; i < noms.size(); ++i) {
    p_->état.activerMenu(menus[i], true);
    menu(noms[i])->trigger();
  }
  // Comparing with the full list of names shows that each entry ran its own command, once, in the
  // order of the clicks.
  EXPECT_EQ(commandesExécutées, noms);
}

TEST_F(Principal, ChoisirUneClasseVideLesLibellésEtÉteintLesBoutons) {
  élèveParDéfaut("CM1", "Léa");
  FenêtreDébut* d = démarrer();
  // The old class and pupil are cleared as soon as the dialog opens, before anything is chosen in
  // it.
  menu("mnuEntChoixClasse")->trigger();
  EXPECT_EQ(d->lblClasse->text(), "");
  EXPECT_EQ(d->lblNomElève->text(), "");
  EXPECT_EQ(étatMenus(), "00000000");
  EXPECT_EQ(étatBoutons(), "0");
  auto* dialogue = dynamic_cast<Dialogue*>(p_->chargée("frmEntréeChoixClasse"));
  // The pointer is null if the window was not loaded or is not a Dialogue; either case must stop
  // the test before the pointer is used.
  ASSERT_NE(dialogue, nullptr);
  EXPECT_TRUE(dialogue->isVisible());
  EXPECT_FALSE(d->isEnabled());
}

TEST_F(Principal, ChoisirUnElèveDemandeUneClasse) {
  écrire("DEFAUT.txt", {"", "Léa"});  // not restored: no class
  FenêtreDébut* d = démarrer();
  // The name is set by hand to reach a pupil without a class, a pair that the start refuses to
  // restore.
  p_->état.définirNomElève("Léa");
  menu("mnuEntChoixElève")->trigger();
  EXPECT_EQ(f_.messages.vus, (QList<MessageVu>{erreurVue("Vous n'avez pas choisi la classe !")}));
  EXPECT_EQ(d->lblNomElève->text(), "");
  EXPECT_EQ(p_->chargée("frmEntréeChoixElève"), nullptr);
  EXPECT_TRUE(d->isEnabled());

  // The list of messages grows through the test, so it is emptied for the next check to see only
  // the second attempt.
  f_.messages.vus.clear();
  p_->état.définirClasse("CM1");
  menu("mnuEntChoixElève")->trigger();
  EXPECT_TRUE(f_.messages.vus.isEmpty());
  // With a class set, asking for a pupil enables the tense buttons and the first menu at once,
  // while the dialog is still open and no pupil is chosen.
  EXPECT_EQ(étatBoutons(), "1");
  EXPECT_EQ(étatMenus(), "10000000");
  ASSERT_NE(p_->chargée("frmEntréeChoixElève"), nullptr);
  EXPECT_TRUE(p_->chargée("frmEntréeChoixElève")->isVisible());
  EXPECT_FALSE(d->isEnabled());
}

TEST_F(Principal, MettreEtEnleverLElèveParDéfaut) {
  élèveParDéfaut("CM1", "Léa");
  démarrer();
  // The file set up for the start is removed, so the bytes read below can only come from the menu
  // command.
  ASSERT_TRUE(QFile::remove("DEFAUT.txt"));
  p_->état.déverrouillerMenusEnseignant();
  menu("mnuEleveDefaut")->trigger();
  EXPECT_EQ(octets("DEFAUT.txt"), QByteArray("CM1\r\nL\xe9"
                                             "a\r\n"));
  // Using the command locks the teacher's menus again and leaves only the first of the eight
  // enabled.
  EXPECT_EQ(étatMenus(), "10000000");
  // Removing needs the password again.
  menu("mnuEnleverEleveDefaut")->trigger();
  // The entry is disabled at this point, so the click is ignored and the file stays.
  EXPECT_TRUE(existe("DEFAUT.txt"));
  p_->état.déverrouillerMenusEnseignant();
  menu("mnuEnleverEleveDefaut")->trigger();
  EXPECT_FALSE(existe("DEFAUT.txt"));
  EXPECT_EQ(étatMenus(), "00000000");
  // Removing the default deletes only the file: the current class and pupil remain chosen until
  // they are changed.
  EXPECT_EQ(p_->état.classe(), "CM1");
  EXPECT_EQ(p_->état.nomElève(), "Léa");
  // With no default set, removing only switches the menus off.
  p_->état.déverrouillerMenusEnseignant();
  menu("mnuEnleverEleveDefaut")->trigger();
  EXPECT_EQ(étatMenus(), "00000000");
  EXPECT_TRUE(f_.messages.vus.isEmpty());
}

TEST_F(Principal, ElèveParDéfautSansElève) {
  élèveParDéfaut("CM1", "");
  démarrer();
  p_->état.déverrouillerMenusEnseignant();
  menu("mnuEleveDefaut")->trigger();
  // An empty pupil is written as an empty second line, the same form that the start reads back as
  // a class without a pupil.
  EXPECT_EQ(octets("DEFAUT.txt"), QByteArray("CM1\r\n\r\n"));
}

namespace {
// Plays one of the three ways to quit: 0 for the button, 1 for the menu entry, 2 for the window's
// own close. Another value does nothing.
void quitterPar(FenêtreDébut* d, int façon) {
  if (façon == 0) QTest::mouseClick(d->cmdQuitter, Qt::LeftButton);
  if (façon == 1) d->menu("mnuQuitter")->trigger();
  if (façon == 2) d->close();  // the close box
}
}  // namespace

TEST_F(Principal, QuitterFermeToutesLesFenêtres) {
  for (int façon : {0, 1, 2}) {
    SCOPED_TRACE(façon);
    élèveParDéfaut("CM1", "Léa");
    FenêtreDébut* d = démarrer();
    QTest::mouseClick(d->cmd[0], Qt::LeftButton);
    // Together with the page opened by the click and the window shown next, this covers a window
    // that exists but is hidden; quitting has to unload that one too.
    p_->charger("frmExercice");  // loaded, never shown
    p_->montrer("frmConjug");
    quitterPar(d, façon);
    EXPECT_TRUE(p_->fenêtresChargées().isEmpty());
    EXPECT_FALSE(d->isVisible());
    // No lock on the main window may outlive the windows that took it.
    EXPECT_EQ(p_->état.verrous(), 0);
    // topLevelWidgets also returns hidden windows that still exist, so visibility is what is
    // checked, not an empty list.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    EXPECT_TRUE(f_.messages.vus.isEmpty());
    delete début_;
    début_ = nullptr;
  }
}

TEST_F(Principal, FermerLaFenêtrePrincipaleAvecDesDialoguesOuvertsNeDemandeRien) {
  FenêtreDébut* d = démarrer();
  menu("mnuEntChoixClasse")->trigger();
  p_->montrer("frmApropos");
  EXPECT_FALSE(d->isEnabled());
  // The window is closed directly because, while a dialog disables it, its Quitter button would
  // take no click.
  d->close();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(p_->état.verrous(), 0);
  EXPECT_TRUE(p_->fenêtresChargées().isEmpty());
  EXPECT_TRUE(f_.messages.vus.isEmpty());
}

TEST_F(Principal, QuitterTermineLeProgramme) {
  élèveParDéfaut("CM1", "Léa");
  FenêtreDébut* d = démarrer();
  QTest::mouseClick(d->cmd[4], Qt::LeftButton);
  p_->montrer("frmConjug");
  bool bloqué = false;
  // A timer of zero fires once the event loop runs, so the click must be scheduled before exec is
  // called; a click made earlier would have no loop to end.
  QTimer::singleShot(0, d, [d] { QTest::mouseClick(d->cmdQuitter, Qt::LeftButton); });
  // A guard against hanging: if quitting does not end the loop within ten seconds, this ends it
  // with code 1 and sets the flag, and both checks below fail.
  QTimer::singleShot(10000, qApp, [&bloqué] {
    bloqué = true;
    QApplication::exit(1);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(bloqué);
  EXPECT_TRUE(p_->fenêtresChargées().isEmpty());
}

TEST_F(Principal, UnElèveParDéfautQuiNePeutÊtreÉcritEstSignalé) {
  élèveParDéfaut("CM1", "Léa");
  démarrer();
  ASSERT_TRUE(QFile::remove("DEFAUT.txt"));
  // A directory bearing the file's name makes the write fail.
  ASSERT_TRUE(QDir().mkdir("DEFAUT.txt"));
  p_->état.déverrouillerMenusEnseignant();
  menu("mnuEleveDefaut")->trigger();
  EXPECT_EQ(f_.messages.vus, (QList<MessageVu>{erreurVue("L'élève par défaut n'a pas pu être enregistré !")}));
  // The menus end as they do after a successful save, so a failed attempt also has to be preceded
  // by a new unlocking.
  EXPECT_EQ(étatMenus(), "10000000");
}

namespace {

// A pupil name too long for the main window's box is drawn smaller, whole;
// a short one, and the class, keep the design's font.
TEST_F(Principal, UnLongNomDÉlèveSeLitEnEntier) {
  FenêtreDébut* d = démarrer();
  // The font the labels have when their text fits, kept to check that they return to exactly this
  // one.
  const QFont dessin = apparence::police(QStringLiteral("Times New Roman"), 18.75, true);
  p_->état.définirNomElève(QStringLiteral("Jean-Baptiste Lefèvre-Dupont"));
  EXPECT_TRUE(légendeEntière(d->lblNomElève));
  EXPECT_LT(d->lblNomElève->font().pointSizeF(), 18.75);
  // The whole name can be read in the smaller font, so no tooltip is needed.
  EXPECT_EQ(d->lblNomElève->toolTip(), QString());
  EXPECT_EQ(d->lblNomElève->geometry(), QRect(432, 136, 265, 33));
  p_->état.définirClasse(QStringLiteral("CM2 A"));
  EXPECT_EQ(d->lblClasse->font(), dessin);
  p_->état.définirNomElève(QStringLiteral("Léa"));
  // The size is worked out afresh for each name: a short name after a long one goes back to 18.75
  // points instead of keeping the reduced size.
  EXPECT_EQ(d->lblNomElève->font(), dessin);
}

// A class or pupil name too long to be read whole in its box is not drawn
// tiny and cut at both sides: at 12 points it is cut at its end ("…"), drawn
// as a label of that text would be, and its tooltip holds it whole; it stays
// the current class or pupil, whole. A name that fits again loses the tooltip.
TEST_F(Principal, UnNomTropLongEstCoupéÀSaFinAvecLeNomEntierEnInfoBulle) {
  FenêtreDébut* d = démarrer();
  const QString élève = QStringLiteral("Marie-Éléonore de La Tour d'Auvergne-Lauragais");
  const QString classe = QStringLiteral("CM2 de Mme Martin-Lefèvre");
  p_->état.définirNomElève(élève);
  p_->état.définirClasse(classe);
  for (Légende* l : {d->lblNomElève, d->lblClasse}) {
    SCOPED_TRACE(l->objectName().toStdString());
    // 12 points is the floor: a name is first drawn smaller, and is cut only when it still does
    // not fit at this size.
    EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 12);
    EXPECT_TRUE(l->coupée());
    EXPECT_EQ(l->toolTip(), l == d->lblNomElève ? élève : classe);
    EXPECT_EQ(l->geometry().size(), l == d->lblNomElève ? QSize(265, 33) : QSize(121, 33));
    // Drawn as a plain label of the cut text, which ends in "…" and is whole.
    QLabel témoin(l->fontMetrics().elidedText(l->text(), Qt::ElideRight, apparence::zoneDuTexte(l, l->font()).width()));
    // The reference label copies whatever affects the drawing: font, alignment, frame, colours,
    // background and size. A property left out could make the two images differ for a reason
    // unrelated to the cut.
    témoin.setFont(l->font());
    témoin.setAlignment(l->alignment());
    témoin.setFrameShape(l->frameShape());
    témoin.setPalette(l->palette());
    témoin.setAutoFillBackground(true);
    témoin.resize(l->size());
    // Checks the reference itself: without the "…" (0x2026) the name would have fitted, and the
    // comparison of images would say nothing about cutting.
    EXPECT_TRUE(témoin.text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(légendeEntière(&témoin));
    // The images are compared pixel by pixel, so the position of the text and the place of the cut
    // must both match.
    EXPECT_EQ(l->grab().toImage(), témoin.grab().toImage());
  }
  // Only the drawing is shortened; the state keeps the full names.
  EXPECT_EQ(p_->état.nomElève(), élève);
  EXPECT_EQ(p_->état.classe(), classe);
  p_->état.définirNomElève(QStringLiteral("Léa"));
  EXPECT_FALSE(d->lblNomElève->coupée());
  EXPECT_EQ(d->lblNomElève->toolTip(), QString());
  EXPECT_TRUE(légendeEntière(d->lblNomElève));
}

}  // namespace
