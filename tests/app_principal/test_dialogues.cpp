// The dialogs of the main window driven offscreen: the class and pupil
// dialogs with their list files, the password dialog, the About box, and the
// main window disabled while any of them is open.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <sys/stat.h>

#include "Apparence.h"
#include "ComboSimple.h"
#include "FenetreApropos.h"
#include "FenetreMotDePasse.h"
#include "FenetresChoix.h"
#include "MotDePasse.h"
#include "Droits.h"
#include "LegendeEntiere.h"
#include "LimiteTaille.h"
#include "Principal.h"

namespace {

// The messages of a refused name, which say why.
QString refusé(const QString& raison) { return QStringLiteral("Ce nom ne peut pas être utilisé : ") + raison; }
QString refuséPour(const QString& caractère) {
  return refusé(QStringLiteral("il contient le caractère «\u00A0") + caractère + QStringLiteral("\u00A0» !"));
}
const QString kTropLong = refusé(QStringLiteral("il est trop long !"));
const QString kPoint = refusé(QStringLiteral("il commence par un point !"));
const QString kContrôle = refusé(QStringLiteral("il contient un caractère de contrôle (tabulation, saut de ligne…) !"));
const QString kDuProgramme = refusé(QStringLiteral("c'est le nom d'un fichier du programme !"));
const QString kPériphérique = refusé(QStringLiteral("Windows le réserve à un périphérique !"));

// Drives the dialogs through their real widgets with simulated keys and clicks. The three
// accessors go through fenêtre(), which also serves for a dialog not yet shown, so a test can
// measure labels without opening anything.
class Dialogues : public Principal {
 protected:
  FenêtreChoixClasse* classes() { return p_->fenêtre<FenêtreChoixClasse>("frmEntréeChoixClasse"); }
  FenêtreChoixElève* élèves() { return p_->fenêtre<FenêtreChoixElève>("frmEntréeChoixElève"); }
  FenêtreMotDePasse* motDePasse() { return p_->fenêtre<FenêtreMotDePasse>("frmMotDePasse"); }

  static QStringList liste(DialogueChoix* d) {
    QStringList l;
    for (int i = 0; i < d->Combo1->liste()->count(); ++i) l << d->Combo1->liste()->item(i)->text();
    return l;
  }
  // Types the text key by key; what no key of the test keyboard gives
  // (accents, controls) goes in as a paste would.
  static void taper(DialogueChoix* d, const QString& texte) {
    QLineEdit* edit = d->Combo1->edit();
    edit->clear();
    for (QChar c : texte) {
      // Only 0x20 to 0x7E can go through keyClick here. A tab (0x09) sent as a key could move the
      // focus instead of entering the text, and "é" (0xE9) lies above the range, so both are
      // inserted directly.
      if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
        QTest::keyClick(edit, char(c.unicode()));
      else
        edit->insert(QString(c));
    }
    // Catches a field that alters or drops what was typed; otherwise a later refusal might concern
    // another name than the one the test meant.
    EXPECT_EQ(edit->text(), texte);
  }
  static void ajouter(DialogueChoix* d, const QString& texte) {
    taper(d, texte);
    QTest::mouseClick(d->cmdAjouter, Qt::LeftButton);
  }
  // The name must occur exactly once, or the click would be ambiguous. ASSERT needs a void
  // function, hence no return value.
  static void cliquerDansLaListe(DialogueChoix* d, const QString& nom) {
    QListWidget* l = d->Combo1->liste();
    const auto trouvés = l->findItems(nom, Qt::MatchExactly);
    ASSERT_EQ(trouvés.size(), 1) << nom.toStdString();
    // The item is scrolled into view first, because the rectangle of an item outside the viewport
    // gives a point that the click cannot reach. The click goes to the viewport, the widget that
    // receives the mouse events of a list.
    l->scrollToItem(trouvés.first());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(trouvés.first()).center());
  }
  static void ok(DialogueChoix* d) { QTest::mouseClick(d->cmdOK, Qt::LeftButton); }
  QList<MessageVu> erreurs(const QStringList& textes) {
    QList<MessageVu> l;
    for (const QString& t : textes) l << erreurVue(t);
    return l;
  }
};

}  // namespace

TEST_F(Dialogues, PremièreClasse) {
  FenêtreDébut* d = démarrer();
  menu("mnuEntChoixClasse")->trigger();
  FenêtreChoixClasse* c = classes();
  EXPECT_EQ(c->windowTitle(), "Entrée et choix de la classe");
  EXPECT_FALSE(c->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(liste(c).isEmpty());
  EXPECT_EQ(c->cmdNouveau->objectName(), "cmdNouvelle");
  EXPECT_EQ(c->cmdNouveau->text(), "&Nouvelle classe");
  EXPECT_EQ(c->cmdNouveau->geometry(), QRect(256, 88, 129, 33));
  EXPECT_EQ(c->size(), QSize(414, 273));
  EXPECT_EQ(c->Label4->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
  EXPECT_TRUE(c->Label1->font().bold());
  EXPECT_EQ(c->Label1->text(),
            "Si le nom de la classe n'est pas dans la liste, cliquez sur le bouton Nouvelle classe;  tapez le nom de la "
            "classe dans la case vide ; cliquez ensuite sur Ajouter.");
  EXPECT_EQ(c->Label3->text(),
            "Cliquez ici sur  le nom de la classe ; au besoin, faites défiler la liste en utilisant les flèches.");
  // OK with nothing chosen only gives the message. The last line of the test finds still one
  // message, so adding, choosing and accepting "CM1" must all stay silent.
  ok(c);
  EXPECT_EQ(f_.messages.vus, erreurs({"Tu n'as pas cliqué sur le nom de ta classe !"}));
  EXPECT_TRUE(c->isVisible());
  ajouter(c, "CM1");
  EXPECT_EQ(liste(c), QStringList{"CM1"});
  EXPECT_EQ(c->Combo1->texte(), "");
  cliquerDansLaListe(c, "CM1");
  EXPECT_EQ(c->Combo1->texte(), "CM1");
  // The main window is locked for as long as the dialog is open; the same check is true again once
  // the dialog has closed.
  EXPECT_FALSE(d->isEnabled());
  QTest::keyClick(c->Combo1->edit(), Qt::Key_Escape);  // Esc presses OK
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CM1\r\n"));
  EXPECT_EQ(d->lblClasse->text(), "CM1");
  EXPECT_EQ(c->classe(), "CM1");
  EXPECT_FALSE(c->isVisible());
  EXPECT_TRUE(d->isEnabled());
  EXPECT_EQ(f_.messages.vus.size(), 1);
}

TEST_F(Dialogues, LesConsignesSeLisentEnEntier) {
  démarrer();
  auto* c = classes();
  auto* e = élèves();
  auto* a = p_->fenêtre<FenêtreApropos>("frmApropos");
  using apparence::rect;
  struct Cas {
    QLabel* étiquette;
    QRect dessin;  // the design's place
  };
  for (const Cas& cas : {Cas{c->Label1, rect(480, 240, 5295, 855)}, Cas{c->Label3, rect(360, 1680, 1815, 1815)},
                         Cas{c->Label4, rect(1320, 3600, 3135, 375)}, Cas{e->Label1, rect(360, 120, 5415, 975)},
                         Cas{e->Label3, rect(120, 1680, 1695, 1695)}, Cas{e->Label4, rect(1440, 3600, 3135, 375)},
                         Cas{a->Label1, rect(1462, 240, 5655, 735)}, Cas{a->Label5, rect(1275, 1536, 6015, 615)},
                         Cas{a->Label6, rect(2062, 2712, 4455, 375)}}) {
    QLabel* l = cas.étiquette;
    SCOPED_TRACE(l->text().toStdString());
    // Measures the text wrapped at the label's real width in a box 10000 high, so that the height
    // is never the limit. The result is the height the lines need, which the label must offer.
    const QRect texte = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->contentsRect().width(), 10000),
                                                             Qt::TextWordWrap | l->alignment(), l->text());
    EXPECT_LE(texte.height(), l->contentsRect().height());
    // Place and width are fixed by the design; only the height may exceed it, hence equality for
    // the first two and a lower bound for the last.
    EXPECT_EQ(l->pos(), cas.dessin.topLeft());
    EXPECT_EQ(l->width(), cas.dessin.width());
    EXPECT_GE(l->height(), cas.dessin.height());
  }
  // A label that grew stays under the controls it reaches.
  menu("mnuEntChoixClasse")->trigger();
  // childAt gives the topmost visible child at a point, so the dialog has to be open first. Four
  // pixels in and one down lies at the upper edge of the field, where a label grown over it would
  // be found instead.
  QLineEdit* edit = c->Combo1->edit();
  EXPECT_EQ(c->childAt(edit->mapTo(c, QPoint(4, 1))), edit);
}

// The instructions keep their design boxes: those whose lines need more room
// there are drawn smaller, whole, the foot of the class dialog's last "j"
// included; the short one keeps the design's font.
TEST_F(Dialogues, LesConsignesTropLonguesSontÉcritesPlusPetitDansLeurCadre) {
  démarrer();
  const QFont dessin = apparence::police(QStringLiteral("Times New Roman"), 12, true);
  using apparence::rect;
  struct Cas {
    Légende* étiquette;
    QRect dessin;
    bool réduite;
  };
  auto* c = classes();
  auto* e = élèves();
  for (const Cas& cas : {Cas{c->Label1, rect(480, 240, 5295, 855), true}, Cas{c->Label3, rect(360, 1680, 1815, 1815), false},
                         Cas{c->Label4, rect(1320, 3600, 3135, 375), false}, Cas{e->Label1, rect(360, 120, 5415, 975), true},
                         Cas{e->Label3, rect(120, 1680, 1695, 1695), true}, Cas{e->Label4, rect(1440, 3600, 3135, 375), false}}) {
    Légende* l = cas.étiquette;
    SCOPED_TRACE(l->text().toStdString());
    EXPECT_TRUE(légendeEntière(l));
    EXPECT_EQ(l->geometry(), cas.dessin);
    EXPECT_EQ(l->policeDessin(), dessin);
    // A reduced label has no fixed size to compare with, since it depends on the fonts of the
    // machine; it must be below 12 points and still bold.
    if (cas.réduite) {
      EXPECT_LT(l->font().pointSizeF(), 12);
      EXPECT_TRUE(l->font().bold());
    } else {
      EXPECT_EQ(l->font(), dessin);
    }
  }
  // At the design's font the "j" of "Ajouter.", on the last line, reaches
  // below the font's descent: a box as high as the lines would cut its foot.
  const QFontMetrics m(c->Label1->policeDessin());
  // QRect::bottom() is the last row inside the rectangle, so one is added to get the depth below
  // the baseline that can be compared with the descent.
  EXPECT_GT(m.boundingRect(QChar(u'j')).bottom() + 1, m.descent());
}

// The About box's labels grow downwards instead, to the feet of their last
// line.
TEST_F(Dialogues, UneConsigneQuiGranditGardeLesPiedsDeSaDernièreLigne) {
  démarrer();
  auto* a = p_->fenêtre<FenêtreApropos>("frmApropos");
  for (QLabel* l : {a->Label1, a->Label5, a->Label6}) {
    SCOPED_TRACE(l->text().toStdString());
    EXPECT_TRUE(légendeEntière(l));
  }
  // The font keeps its 14.25 points, so the room for the text comes from the height alone, which
  // must exceed the design's 615.
  EXPECT_DOUBLE_EQ(a->Label5->font().pointSizeF(), 14.25);
  EXPECT_GT(a->Label5->height(), apparence::pixels(615));
}

TEST_F(Dialogues, ClassesTriéesEtToutesEnregistrées) {
  écrire("CLASSES.txt", {"CE2"});
  démarrer();
  menu("mnuEntChoixClasse")->trigger();
  FenêtreChoixClasse* c = classes();
  for (const char* n : {"b", "A", "c"}) ajouter(c, n);
  EXPECT_EQ(liste(c), (QStringList{"A", "b", "c", "CE2"}));
  cliquerDansLaListe(c, "b");
  ok(c);
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("A\r\nb\r\nc\r\nCE2\r\n"));
  EXPECT_EQ(p_->état.classe(), "b");
  EXPECT_TRUE(f_.messages.vus.isEmpty());
}

// A name that differs from a listed one only by case is already listed: on a
// FAT key or a Windows share the classes "CM1" and "cm1" would share one list.
TEST_F(Dialogues, AjouterTientLaCasseEnDehorsEtVideLaCase) {
  démarrer();
  menu("mnuEntChoixClasse")->trigger();
  FenêtreChoixClasse* c = classes();
  for (const char* n : {"Paul", "paul", "Paul ", "Paul", "", "cm1", "CM1", "Cm2"}) ajouter(c, n);
  EXPECT_EQ(liste(c), (QStringList{"cm1", "Cm2", "Paul"}));
  EXPECT_EQ(f_.messages.vus, erreurs({"Le nom de ta classe est déjà dans la liste !",
                                      "Le nom de ta classe est déjà dans la liste !",
                                      "Le nom de ta classe est déjà dans la liste !",
                                      "Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !",
                                      "Le nom de ta classe est déjà dans la liste !"}));
  EXPECT_EQ(c->Combo1->texte(), "");
  // Typed but never added: nothing is written and the dialog stays open.
  f_.messages.vus.clear();
  taper(c, "CM2");
  ok(c);
  EXPECT_EQ(f_.messages.vus, erreurs({"Tu n'as pas cliqué sur Ajouter ; le nom de ta classe n'est pas dans la liste !"}));
  EXPECT_FALSE(existe("CLASSES.txt"));
  EXPECT_TRUE(c->isVisible());
  EXPECT_FALSE(début_->isEnabled());
  // Enter presses "Nouvelle classe", which empties the field.
  QTest::keyClick(c->Combo1->edit(), Qt::Key_Return);
  EXPECT_EQ(c->Combo1->texte(), "");
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(f_.messages.vus.size(), 1);
}

// The blanks at either end of a typed name are dropped; a name of blanks
// only is an empty name. A listed name that kept its blanks from an older
// list can still be chosen.
TEST_F(Dialogues, LesBlancsAuxDeuxBoutsDUnNomTapéSontEnlevés) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("ELEVESCM1.txt", {" Noé ", "Léa Martin"});
  démarrer();
  menu("mnuEntChoixClasse")->trigger();
  FenêtreChoixClasse* c = classes();
  for (const QString& n : {QStringLiteral("  CM2\u00A0 "), QStringLiteral(" CM1"), QStringLiteral("   ")}) ajouter(c, n);
  EXPECT_EQ(liste(c), (QStringList{"CM1", "CM2"}));
  taper(c, " \u00A0 ");
  ok(c);
  taper(c, " CM2  ");
  ok(c);
  EXPECT_EQ(f_.messages.vus, erreurs({"Le nom de ta classe est déjà dans la liste !",
                                      "Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !",
                                      "Tu n'as pas cliqué sur le nom de ta classe !"}));
  EXPECT_EQ(octets("CLASSES.txt"), QByteArray("CM1\r\nCM2\r\n"));
  EXPECT_EQ(p_->état.classe(), "CM2");

  // Léa Martin typed with blanks around her name is already listed.
  écrire("ELEVESCM2.txt", {" Noé ", "Léa Martin"});
  f_.messages.vus.clear();
  menu("mnuEntChoixElève")->trigger();
  FenêtreChoixElève* e = élèves();
  for (const QString& n : {QStringLiteral("  Léa Martin  "), QStringLiteral(" \t"), QStringLiteral("Zoé ")}) ajouter(e, n);
  EXPECT_EQ(liste(e), (QStringList{" Noé ", "Léa Martin", "Zoé"}));
  cliquerDansLaListe(e, " Noé ");
  ok(e);
  EXPECT_EQ(f_.messages.vus,
            erreurs({"Ton nom est déjà dans la liste !", "Tu n'as pas tapé ton nom dans la case Nouveau !"}));
  EXPECT_EQ(p_->état.nomElève(), " Noé ");
  EXPECT_EQ(octets("ELEVESCM2.txt"), QByteArray(" No\xe9 \r\nL\xe9"
                                                "a Martin\r\nZo\xe9\r\n"));
}

TEST_F(Dialogues, LesNomsQuiNePeuventDevenirDesFichiersSontRefusés) {
  // A class becomes only "ELEVES" + class + ".txt": it may bear the name of
  // another file of the program, but not make a name the file system refuses.
  démarrer();
  menu("mnuEntChoixClasse")->trigger();
  FenêtreChoixClasse* c = classes();
  struct Refus {
    QString nom, message;
  };
  const QList<Refus> classesRefusées = {{"a/b", refuséPour("/")}, {"a\\b", refuséPour("\\")}, {"a\tb", kContrôle}, {"\u015dao", refuséPour("\u015d")}, {"CM1 \U0001F642", refuséPour("\U0001F642")}, {QString(246, 'a'), kTropLong}, {"CM1:CM2", refuséPour(":")}, {"CE2 ?", refuséPour("?")}, {"\"Les lions\"", refuséPour("\"")}};
  QList<MessageVu> vus;
  for (const Refus& r : classesRefusées) {
    ajouter(c, r.nom);
    vus << erreurVue(r.message);
  }
  EXPECT_TRUE(liste(c).isEmpty());
  EXPECT_EQ(f_.messages.vus, vus);
  // A class's file starts with "ELEVES": no device name of Windows.
  for (const QString& n : QStringList{"CM1 (2026-2027)", "Classes", "Defaut", "Eleves CM2", QString(245, 'a'), "CON"})
    ajouter(c, n);
  EXPECT_EQ(liste(c), (QStringList{QString(245, 'a'), "Classes", "CM1 (2026-2027)", "CON", "Defaut", "Eleves CM2"}));
  cliquerDansLaListe(c, "Classes");
  ok(c);

  // A pupil becomes pupil + ".txt".
  f_.messages.vus.clear();
  menu("mnuEntChoixElève")->trigger();
  FenêtreChoixElève* e = élèves();
  const QList<Refus> élèvesRefusés = {
      {"a/b", refuséPour("/")}, {"a\\b", refuséPour("\\")}, {".", kPoint}, {"..", kPoint}, {".cm1", kPoint}, {"CLASSES", kDuProgramme}, {"defaut", kDuProgramme}, {"Infinitif", kDuProgramme}, {"FichExercice", kDuProgramme}, {"verbes_non_conj", kDuProgramme}, {"conjug_vb_a", kDuProgramme}, {"ElevesCM1", kDuProgramme}, {"reglages", kDuProgramme}, {"a\tb", kContrôle}, {"\u015dao", refuséPour("\u015d")}, {QString(300, 'a'), kTropLong}, {QString(252, 'a'), kTropLong}, {"Tom*", refuséPour("*")}, {"Léa <3", refuséPour("<")}, {"Noé > Léa", refuséPour(">")}, {"Anne|Bob", refuséPour("|")}, {"Zoé : CM1", refuséPour(":")}, {"CON", kPériphérique}, {"nul", kPériphérique}, {"Aux.2", kPériphérique}, {"Com1", kPériphérique}, {"lpt9", kPériphérique}, {"PRN ", kPériphérique}};
  vus.clear();
  for (const Refus& r : élèvesRefusés) {
    ajouter(e, r.nom);
    vus << erreurVue(r.message);
  }
  EXPECT_TRUE(liste(e).isEmpty());
  EXPECT_EQ(f_.messages.vus, vus);
  for (const QString& n : {QString(251, 'a'), QStringLiteral("Conan"), QStringLiteral("COM10"), QStringLiteral("Nul Part")})
    ajouter(e, n);
  EXPECT_EQ(liste(e), (QStringList{QString(251, 'a'), "COM10", "Conan", "Nul Part"}));
}

TEST_F(Dialogues, UnNomRefuséLuDansUneListeNeDevientPasCourant) {
  const QString long300(300, 'a');
  écrire("CLASSES.txt", {long300, "CM1"});
  démarrer();
  menu("mnuEntChoixClasse")->trigger();
  FenêtreChoixClasse* c = classes();
  EXPECT_EQ(liste(c), (QStringList{long300, "CM1"}));
  cliquerDansLaListe(c, long300);
  ok(c);
  EXPECT_EQ(f_.messages.vus, erreurs({kTropLong}));
  EXPECT_EQ(p_->état.classe(), "");
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({long300, "CM1"}));
}

TEST_F(Dialogues, UneLigneVideDeLaListeEstUnElément) {
  // Where the dialog writes an empty name: first, in sorted order. The empty
  // lines that end a file are those that a rewrite stopped half way leaves.
  écrire("CLASSES.txt", {"", "CM1", "", ""});
  démarrer();
  menu("mnuEntChoixClasse")->trigger();
  FenêtreChoixClasse* c = classes();
  EXPECT_EQ(liste(c), (QStringList{"", "CM1"}));
  ajouter(c, "");
  EXPECT_EQ(f_.messages.vus, erreurs({"Le nom de ta classe est déjà dans la liste !"}));
}

TEST_F(Dialogues, LeDialogueNeSeFermeQueParUnOKRéussi) {
  démarrer();
  menu("mnuEntChoixClasse")->trigger();
  FenêtreChoixClasse* c = classes();
  QCloseEvent fermeture;  // the window system's close (Alt+F4)
  // The dialog tells the two kinds of close apart by the spontaneous flag. sendEvent would clear
  // it, so the event goes straight to notify(). A spontaneous close acts like OK and, with nothing
  // chosen, ends in the message.
  QSpontaneKeyEvent::setSpontaneous(&fermeture);
  qApp->notify(c, &fermeture);  // delivered as the window system delivers it
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(f_.messages.vus, erreurs({"Tu n'as pas cliqué sur le nom de ta classe !"}));
  EXPECT_FALSE(début_->isEnabled());
  // The program itself closing it (the main window ends) asks nothing.
  c->close();
  EXPECT_FALSE(c->isVisible());
  EXPECT_TRUE(début_->isEnabled());
  EXPECT_EQ(f_.messages.vus.size(), 1);
}

TEST_F(Dialogues, ChaqueOuvertureRelitLaListeEtVideLaCase) {
  écrire("CLASSES.txt", {"CM1"});
  démarrer();
  menu("mnuEntChoixClasse")->trigger();
  ajouter(classes(), "CM2");
  cliquerDansLaListe(classes(), "CM1");
  ok(classes());
  // The file is replaced behind the dialog's back, so the second opening shows "CE1" only if it
  // reads the file again instead of keeping its old entries.
  écrire("CLASSES.txt", {"CE1"});
  menu("mnuEntChoixClasse")->trigger();
  EXPECT_EQ(liste(classes()), QStringList{"CE1"});
  EXPECT_EQ(classes()->Combo1->texte(), "");
  EXPECT_EQ(classes()->classe(), "CM1");  // kept from the last OK
}

TEST_F(Dialogues, ElèvesDeLaClasse) {
  élèveParDéfaut("CM1", "");
  écrire("ELEVESCM1.txt", {"Noé"});
  FenêtreDébut* d = démarrer();
  p_->montrer("frmPrésent");
  p_->charger("frmExercice");
  menu("mnuEntChoixElève")->trigger();
  FenêtreChoixElève* e = élèves();
  EXPECT_EQ(e->windowTitle(), "Entrée et choix des élèves     CM1");
  EXPECT_EQ(e->classe(), "CM1");
  EXPECT_EQ(e->cmdNouveau->objectName(), "cmdNouveau");
  EXPECT_EQ(e->cmdNouveau->text(), "&Nouveau");
  EXPECT_EQ(e->Combo1->geometry(), QRect(120, 88, 169, 145));
  EXPECT_EQ(e->cmdAjouter->toolTip(), "Clique ici pour ajouter ton nom dans la liste.");
  EXPECT_EQ(e->Combo1->toolTip(), "Tape ton nom à côté de Nouveau ou clique dans la liste.");
  EXPECT_EQ(liste(e), QStringList{"Noé"});
  ok(e);
  ajouter(e, "Léa");
  ajouter(e, "Léa");
  ajouter(e, "");
  ajouter(e, "DEFAUT");
  taper(e, "Zoé");
  ok(e);
  EXPECT_EQ(f_.messages.vus, erreurs({"Tu n'as pas cliqué sur ton nom !", "Ton nom est déjà dans la liste !",
                                      "Tu n'as pas tapé ton nom dans la case Nouveau !", kDuProgramme,
                                      "Tu n'as pas cliqué sur Ajouter ; ton nom n'est pas dans la liste !"}));
  cliquerDansLaListe(e, "Léa");
  ok(e);
  EXPECT_EQ(octets("ELEVESCM1.txt"), QByteArray("L\xe9"
                                                "a\r\nNo\xe9\r\n"));
  EXPECT_EQ(d->lblNomElève->text(), "Léa");
  EXPECT_EQ(e->nomElève(), "Léa");
  EXPECT_EQ(témoin("frmPrésent")->élève, "Léa");
  EXPECT_EQ(témoin("frmExercice")->élève, "Léa");
  EXPECT_EQ(p_->chargée("frmFutur"), nullptr);  // a page opened later copies the main window
  EXPECT_EQ(étatMenus(), "00000000");           // no results file for Léa
  EXPECT_TRUE(d->isEnabled());
  EXPECT_FALSE(e->isVisible());
}

TEST_F(Dialogues, LaLectureDesRésultatsSuitLeFichierDeLElève) {
  élèveParDéfaut("CM1", "");
  écrire("ELEVESCM1.txt", {"Léa", "Noé"});
  écrire("Léa.txt", {"   1.1", ""});
  démarrer();
  for (const char* n : {"Léa", "Noé", "Léa"}) {
    menu("mnuEntChoixElève")->trigger();
    cliquerDansLaListe(élèves(), n);
    QTest::keyClick(élèves()->Combo1->edit(), Qt::Key_Escape);
    EXPECT_EQ(étatMenus(), QString(n) == "Léa" ? "10000000" : "00000000") << n;
  }
}

TEST_F(Dialogues, OuvrirLesClassesFermeLeDialogueDesElèves) {
  élèveParDéfaut("CM1", "");
  FenêtreDébut* d = démarrer();
  p_->montrer("frmEntréeChoixElève");  // as the exercise window's "Autre élève" does
  EXPECT_FALSE(d->isEnabled());
  p_->montrer("frmEntréeChoixClasse");
  EXPECT_FALSE(élèves()->isVisible());
  EXPECT_EQ(p_->état.verrous(), 1);
  ajouter(classes(), "CM1");
  cliquerDansLaListe(classes(), "CM1");
  ok(classes());
  EXPECT_TRUE(d->isEnabled());
  EXPECT_FALSE(existe("ELEVESCM1.txt"));
}

TEST_F(Dialogues, LaFenêtrePrincipaleAttendLeDernierDialogue) {
  FenêtreDébut* d = démarrer();
  menu("mnuApropos")->trigger();
  p_->montrer("frmApropos");  // shown again while open: still one
  p_->montrer("frmMotDePasse");
  EXPECT_EQ(p_->état.verrous(), 2);
  auto* apropos = p_->fenêtre<FenêtreApropos>("frmApropos");
  QTest::keyClick(apropos->cmdOK, Qt::Key_Return);
  EXPECT_FALSE(apropos->isVisible());
  EXPECT_FALSE(d->isEnabled());
  QTest::keyClick(motDePasse()->txtMotDePasse, Qt::Key_Escape);
  EXPECT_TRUE(d->isEnabled());
  EXPECT_EQ(p_->état.verrous(), 0);
}

TEST_F(Dialogues, BoîteAPropos) {
  FenêtreDébut* d = démarrer();
  menu("mnuApropos")->trigger();
  auto* a = p_->fenêtre<FenêtreApropos>("frmApropos");
  EXPECT_EQ(a->windowTitle(), "A propos ");
  EXPECT_EQ(QStringList({a->Label1->text(), a->Label5->text(), a->Label6->text(), a->cmdOK->text()}),
            (QStringList{"TEMPIRA",
                         "Logiciel d'entraînement à la conjugaison des principaux verbes de la langue française",
                         "plusieurs niveaux de difficulté", "&OK"}));
  EXPECT_EQ(a->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(a->Label5->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
  EXPECT_EQ(a->Label6->palette().color(QPalette::WindowText), QColor(0x80, 0, 0x80));
  EXPECT_DOUBLE_EQ(a->Label5->font().pointSizeF(), 14.25);
  EXPECT_FALSE(d->isEnabled());
  QTest::keyClick(a, Qt::Key_Escape);
  EXPECT_FALSE(a->isVisible());
  EXPECT_TRUE(d->isEnabled());
  menu("mnuApropos")->trigger();
  QTest::keyClick(a, Qt::Key_Return);
  EXPECT_FALSE(a->isVisible());
  EXPECT_TRUE(d->isEnabled());
}

namespace {
// The password of these tests (the delivered one is never written in the clear).
const QString kMdp = QStringLiteral("QZ71PLMB");
}  // namespace

class DialogueMotDePasse : public Dialogues {
 protected:
  // The base SetUp must run first, because the settings file is written by its relative name into
  // the folder prepared there.
  void SetUp() override {
    Dialogues::SetUp();
    ASSERT_TRUE(motdepasse::enregistrer(kMdp, "REGLAGES.txt"));
  }
  // Opens the dialog from its menu, types the text and presses Enter.
  void saisir(const QString& texte) {
    // The dialog has to open with an empty field and close on Enter for a right and a wrong
    // password alike; what differs is the message and the menus, which the caller checks.
    menu("mnuMotDePasse")->trigger();
    FenêtreMotDePasse* m = motDePasse();
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->txtMotDePasse->text(), "");
    QTest::keyClicks(m->txtMotDePasse, texte);
    QTest::keyClick(m->txtMotDePasse, Qt::Key_Return);
    EXPECT_FALSE(m->isVisible());
  }
  static constexpr const char* kMauvais = "Vous n'avez pas tapé le bon mot de passe !";
};

TEST_F(DialogueMotDePasse, LeBonMotDePasseSelonLaClasseEtLElève) {
  struct Cas {
    QStringList défaut;
    QString menus;
  };
  // Menus in the order of the menu bar: the pupil's viewer, then the seven teacher menus.
  for (const Cas& c : {Cas{{"CM1", "Léa"}, "11111111"}, Cas{{"CM1", ""}, "10110111"}, Cas{{}, "00000000"}}) {
    SCOPED_TRACE(c.défaut.join('|').toStdString());
    if (c.défaut.isEmpty())
      QFile::remove("DEFAUT.txt");
    else
      élèveParDéfaut(c.défaut[0], c.défaut[1]);
    démarrer();
    saisir(kMdp);
    EXPECT_EQ(étatMenus(), c.menus);
    EXPECT_TRUE(f_.messages.vus.isEmpty());
    EXPECT_TRUE(début_->isEnabled());
    p_->fermerTout();
    delete début_;
    début_ = nullptr;
  }
}

TEST_F(DialogueMotDePasse, UnMauvaisMotDePasseNeChangeRien) {
  élèveParDéfaut("CM1", "Léa");
  démarrer();
  for (const QString& faux : {QString("qz71plmb"), " " + kMdp, kMdp + " ", QString()}) saisir(faux);
  EXPECT_EQ(f_.messages.vus, erreurs(QStringList(4, kMauvais)));
  EXPECT_EQ(étatMenus(), "10000000");
  EXPECT_EQ(motDePasse()->mdp(), "");
  saisir(kMdp);
  saisir("faux");  // a wrong one after a right one keeps the menus
  EXPECT_EQ(étatMenus(), "11111111");
  EXPECT_EQ(motDePasse()->mdp(), "faux");
  EXPECT_TRUE(début_->isEnabled());
}

TEST_F(DialogueMotDePasse, EchapAnnuleEtÉteintLesMenus) {
  élèveParDéfaut("CM1", "Léa");
  démarrer();
  saisir(kMdp);
  menu("mnuMotDePasse")->trigger();
  FenêtreMotDePasse* m = motDePasse();
  EXPECT_EQ(m->txtMotDePasse->echoMode(), QLineEdit::Password);
  EXPECT_EQ(m->windowTitle(), "Mot de passe");
  EXPECT_EQ(m->lblMotDePasse->text(), "Tapez le mot de passe :");
  QTest::keyClicks(m->txtMotDePasse, kMdp);
  EXPECT_EQ(m->txtMotDePasse->displayText(), "********");
  QTest::keyClick(m->txtMotDePasse, Qt::Key_Escape);
  EXPECT_FALSE(m->isVisible());
  EXPECT_EQ(étatMenus(), "10000000");
  EXPECT_EQ(m->mdp(), "");
  EXPECT_TRUE(début_->isEnabled());
  EXPECT_TRUE(f_.messages.vus.isEmpty());
}

TEST_F(DialogueMotDePasse, SansFichierDeRéglagesAucunMotDePasseNEstAccepté) {
  ASSERT_TRUE(QFile::remove("REGLAGES.txt"));
  élèveParDéfaut("CM1", "Léa");
  démarrer();
  saisir(kMdp);
  EXPECT_EQ(f_.messages.vus,
            erreurs({"Le fichier REGLAGES.txt est introuvable : le mot de passe de l'enseignant ne peut pas être "
                     "vérifié tant que ce fichier n'est pas rétabli."}));
  EXPECT_EQ(étatMenus(), "10000000");
}

TEST_F(DialogueMotDePasse, UnFichierDeRéglagesEndommagéEstSignaléSansFigerLaFenêtre) {
  QByteArray ligne = octets("REGLAGES.txt");
  ASSERT_TRUE(ligne.contains("$100000$"));
  écrireOctets("REGLAGES.txt", ligne.replace("$100000$", "$2147483647$"));
  élèveParDéfaut("CM1", "Léa");
  démarrer();
  QElapsedTimer montre;
  montre.start();
  saisir(kMdp);
  EXPECT_LT(montre.elapsed(), 1000);
  EXPECT_EQ(f_.messages.vus,
            erreurs({"Le fichier REGLAGES.txt est endommagé : le mot de passe de l'enseignant ne peut pas être "
                     "vérifié tant que ce fichier n'est pas rétabli."}));
  EXPECT_EQ(étatMenus(), "10000000");
}

TEST_F(DialogueMotDePasse, LesMenusDeLElèveSÉteignentQuandLElèveEstVidé) {
  élèveParDéfaut("CM1", "Léa");
  démarrer();
  saisir(kMdp);
  menu("mnuEntChoixElève")->trigger();
  EXPECT_FALSE(menu("mnuImpRésultElèveChoisi")->isEnabled());
  EXPECT_FALSE(menu("mnuSupRésultElevChoisi")->isEnabled());
  EXPECT_TRUE(menu("mnuLectRésultElèves")->isEnabled());
}

TEST_F(Dialogues, UneListeQuiNePeutÊtreÉcriteEstSignalée) {
  // A folder in place of the list can be neither read nor written as a file, so the dialog opens
  // empty and the save at OK fails.
  ASSERT_TRUE(QDir().mkdir("CLASSES.txt"));
  FenêtreDébut* d = démarrer();
  menu("mnuEntChoixClasse")->trigger();
  ajouter(classes(), "CM1");
  cliquerDansLaListe(classes(), "CM1");
  ok(classes());
  EXPECT_EQ(f_.messages.vus, erreurs({"La liste des classes n'a pas pu être enregistrée !"}));
  // The class is chosen for this session all the same: the dialog could not
  // be left otherwise.
  EXPECT_EQ(d->lblClasse->text(), "CM1");
  EXPECT_TRUE(d->isEnabled());
}

TEST_F(Dialogues, UneListeQuiNePeutÊtreÉcriteJusquAuBoutGardeSesNoms) {
  QStringList soixante;
  // Each line is 9 characters plus CR LF, 11 bytes, so the 60 names take 660 bytes. A save limited
  // to 100 bytes therefore has to fail part of the way through.
  for (int i = 0; i < 60; ++i) soixante << QStringLiteral("Classe %1").arg(i, 2, 10, QLatin1Char('0'));
  écrire("CLASSES.txt", soixante);
  QTemporaryDir dehors;
  ASSERT_TRUE(dehors.isValid());
  écrireOctets(dehors.filePath("liste.txt"), "dehors\r\n");
  // The pupil list of "Classe 00" is a link to a file outside the data folder, used in the second
  // half of the test.
  ASSERT_TRUE(QFile::link(dehors.filePath("liste.txt"), "ELEVESClasse 00.txt"));
  démarrer();
  menu("mnuEntChoixClasse")->trigger();
  ajouter(classes(), "CM2");
  cliquerDansLaListe(classes(), "CM2");
  {
    // No file may grow past 100 bytes, as on a disk that is full.
    LimiteTaille limite(100);
    ASSERT_TRUE(limite.active());
    ok(classes());
  }
  EXPECT_EQ(f_.messages.vus, erreurs({"La liste des classes n'a pas pu être enregistrée !"}));
  // All 660 bytes are still there: a failed save must not leave a shortened list behind.
  EXPECT_EQ(octets("CLASSES.txt"), cp1252(soixante));
  // A pupil list that is a link to a file elsewhere is never written through.
  f_.messages.vus.clear();
  menu("mnuEntChoixClasse")->trigger();
  cliquerDansLaListe(classes(), "Classe 00");
  ok(classes());
  menu("mnuEntChoixElève")->trigger();
  ajouter(élèves(), "Léa");
  cliquerDansLaListe(élèves(), "Léa");
  ok(élèves());
  EXPECT_EQ(f_.messages.vus, erreurs({"La liste des élèves n'a pas pu être enregistrée !"}));
  EXPECT_EQ(octets(dehors.filePath("liste.txt")), QByteArray("dehors\r\n"));
  // The link itself must survive as well, so the refused save neither follows it nor replaces it
  // with a plain file.
  EXPECT_TRUE(QFileInfo("ELEVESClasse 00.txt").isSymLink());
}

TEST_F(Dialogues, UneListeDémesuréeSOuvreSansAttendre) {
  // One enormous line is no name; many short names are sorted at once.
  écrireOctets("CLASSES.txt", "CM1\r\n" + QByteArray(8 * 1024 * 1024, 'x') + "\r\nCE2\r\n");
  QStringList noms;
  // 7919 shares no factor with 50000, so the product modulo 50000 gives each number from 0 to
  // 49999 once, out of order: i = 1 gives 7919 and i = 7 gives 5433. The list thus needs real
  // sorting and has known first and last names.
  for (int i = 0; i < 50000; ++i) noms << QStringLiteral("Élève %1").arg((i * 7919) % 50000, 5, 10, QLatin1Char('0'));
  écrire("ELEVESCM1.txt", noms);
  démarrer();
  QElapsedTimer montre;
  montre.start();
  menu("mnuEntChoixClasse")->trigger();
  EXPECT_LT(montre.elapsed(), 500);
  // The line of 8 MiB is left out, while the names before and after it are kept.
  EXPECT_EQ(liste(classes()), (QStringList{"CE2", "CM1"}));
  cliquerDansLaListe(classes(), "CM1");
  ok(classes());
  // Restarted so that choosing the class does not count towards the opening time of the pupil
  // dialog.
  montre.restart();
  menu("mnuEntChoixElève")->trigger();
  EXPECT_LT(montre.elapsed(), 1000);
  const QStringList lus = liste(élèves());
  ASSERT_EQ(lus.size(), noms.size());
  EXPECT_EQ(lus.first(), "Élève 00000");
  EXPECT_EQ(lus.last(), "Élève 49999");
}

TEST_F(Dialogues, UneListeQuiNePeutÊtreLueNEstJamaisRéécrite) {
  écrire("CLASSES.txt", {"CE2", "CM1"});
  // Write permission stays while read permission goes. A save that checked only whether it may
  // write would replace the two names it never saw.
  ASSERT_TRUE(QFile::setPermissions("CLASSES.txt", QFileDevice::WriteOwner));
  FenêtreDébut* d = nullptr;
  {
    SansPasseDroits sansDroits;
    // An account that bypasses file permissions would read the list all the same, and the test
    // would prove nothing there.
    if (!sansDroits.efficace()) GTEST_SKIP() << "les droits des fichiers ne s'appliquent pas ici";
    d = démarrer();
    menu("mnuEntChoixClasse")->trigger();
    // The unreadable list looks empty, just like a missing one; the difference shows only at OK,
    // which must refuse to save.
    EXPECT_TRUE(liste(classes()).isEmpty());
    ajouter(classes(), "CM2");
    cliquerDansLaListe(classes(), "CM2");
    ok(classes());
  }
  // Reading is allowed again so that the test can compare the content.
  QFile::setPermissions("CLASSES.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(f_.messages.vus, erreurs({"La liste des classes n'a pas pu être enregistrée !"}));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({"CE2", "CM1"}));
  // The failed save does not prevent the choice: CM2 is the class for this session.
  EXPECT_EQ(d->lblClasse->text(), "CM2");
}

// A pupil whose name could not be saved is not made current: a result is
// recorded only for a pupil on the list. The dialog stays, showing the list
// as it is, and a listed pupil can still be chosen.
TEST_F(Dialogues, UnElèveQuiNAPuÊtreEnregistréNEstPasChoisi) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("DEFAUT.txt", {"CM1", ""});
  écrire("ELEVESCM1.txt", {"Noé"});
  ASSERT_EQ(::chmod("ELEVESCM1.txt", 0444), 0);
  FenêtreDébut* d = démarrer();
  menu("mnuEntChoixElève")->trigger();
  ajouter(élèves(), "Tom");
  cliquerDansLaListe(élèves(), "Tom");
  ok(élèves());
  EXPECT_EQ(f_.messages.vus, erreurs({"La liste des élèves n'a pas pu être enregistrée !"}));
  EXPECT_TRUE(élèves()->isVisible());
  EXPECT_EQ(liste(élèves()), QStringList{"Noé"});
  EXPECT_EQ(d->lblNomElève->text(), "");
  EXPECT_FALSE(d->isEnabled());
  cliquerDansLaListe(élèves(), "Noé");
  ok(élèves());
  EXPECT_FALSE(élèves()->isVisible());
  EXPECT_EQ(d->lblNomElève->text(), "Noé");
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Noé"}));
}

// Another program sharing the folder changes the list while the dialog is
// open: OK adds the dialog's names to the list as it is now.
TEST_F(Dialogues, OKAjouteÀLaListeTelleQuElleEstMaintenant) {
  écrire("CLASSES.txt", {"CM1"});
  écrire("DEFAUT.txt", {"CM1", ""});
  écrire("ELEVESCM1.txt", {"Noé"});
  démarrer();
  menu("mnuEntChoixElève")->trigger();
  FenêtreChoixElève* e = élèves();
  ajouter(e, "Léa");
  ajouter(e, "Zoé");
  écrire("ELEVESCM1.txt", {"Anne", "Noé", "Paul"});
  cliquerDansLaListe(e, "Léa");
  ok(e);
  EXPECT_EQ(f_.messages.vus, QList<MessageVu>());
  EXPECT_EQ(octets("ELEVESCM1.txt"), cp1252({"Anne", "Léa", "Noé", "Paul", "Zoé"}));
  // A name only chosen changes nothing in the file, which another program
  // may have emptied meanwhile.
  menu("mnuEntChoixElève")->trigger();
  QFile::remove("ELEVESCM1.txt");
  cliquerDansLaListe(e, "Noé");
  ok(e);
  EXPECT_FALSE(existe("ELEVESCM1.txt"));
  EXPECT_EQ(début_->lblNomElève->text(), "Noé");
}

TEST_F(Dialogues, UneListeEnLectureSeuleNEstPasRemplacée) {
  écrire("CLASSES.txt", {"CE2", "CM1"});
  ASSERT_EQ(::chmod("CLASSES.txt", 0444), 0);
  FenêtreDébut* d = démarrer();
  menu("mnuEntChoixClasse")->trigger();
  // Choosing a listed class writes nothing and says nothing.
  cliquerDansLaListe(classes(), "CM1");
  ok(classes());
  EXPECT_EQ(f_.messages.vus, QList<MessageVu>());
  menu("mnuEntChoixClasse")->trigger();
  ajouter(classes(), "CM2");
  cliquerDansLaListe(classes(), "CM2");
  ok(classes());
  EXPECT_EQ(f_.messages.vus, erreurs({"La liste des classes n'a pas pu être enregistrée !"}));
  EXPECT_EQ(octets("CLASSES.txt"), cp1252({"CE2", "CM1"}));
  EXPECT_EQ(QFileInfo("CLASSES.txt").permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteOther),
            QFileDevice::Permissions());
  EXPECT_EQ(d->lblClasse->text(), "CM2");
}
