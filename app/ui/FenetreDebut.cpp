/*
 * Builds the main window and turns its menus and buttons into changes of the program's state or
 * calls to the registry. Data runs one way: a command changes the state, the state calls
 * montrerÉtat back, and that method alone copies class, pupil, sound and enabled flags to the
 * controls. Commands therefore do not touch those controls themselves. Menus and controls must be
 * built before the window starts to follow the state, and the destructor ends the following.
 */
#include "FenetreDebut.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "Apparence.h"
#include "Controles.h"
#include "EleveDefaut.h"
#include "FichierTexte.h"
#include "Legende.h"
#include "NomsFenetres.h"
#include "NomsMenus.h"
#include "RechercheVerbe.h"
#include "RemiseInfinitif.h"

namespace {

const QString kTimes = QStringLiteral("Times New Roman");

// The first field becomes the label's object name, the second its visible text. Both hold UTF-8
// bytes because of the accents, so créerContrôles decodes them with fromUtf8.
struct Temps {
  const char* étiquette;
  const char* libellé;
};
// The labels of cmd1 to cmd11 (button N opens page N).
const Temps kTemps[11] = {
    {"lblPrésent", "Présent de l'indicatif"},
    {"lblFutSimple", "Futur simple"},
    {"lblImparfait", "Imparfait"},
    {"lblPassimple", "Passé simple"},
    {"lblPasComp", "Passé composé"},
    {"lblFutAnt", "Futur antérieur"},
    {"lblPqp", "Plus-que-parfait"},
    {"lblPasAnt", "Passé antérieur"},
    {"lblCondPrés", "Conditionnel présent"},
    {"lblSubjPrés", "Subjonctif présent"},
    {"lblImpPrés", "Impératif présent"},
};

}  // namespace

FenêtreDébut::FenêtreDébut(Programme& programme) : QMainWindow(nullptr), programme_(programme) {
  setObjectName(nomsFenêtres::kDébut);
  setWindowTitle(QStringLiteral("TEMPIRA"));
  setFont(apparence::police(kTimes, 12));
  créerMenus();
  créerContrôles();
  // The design's height is that of the area under the menu bar, so that the
  // lowest buttons are never cut off.
  resize(apparence::pixels(11850), apparence::pixels(8220) + menuBar()->sizeHint().height());

  // Found by object name, so créerMenus must have run; a name that matches no action would put a
  // null pointer here, which montrerÉtat would then use.
  menusÉtat_ = {menu(nomsMenus::kLectRésultElève), menu(nomsMenus::kImpRésultElèveChoisi),
                menu(nomsMenus::kLectRésultElèves), menu(nomsMenus::kImpRésultatsElèves),
                menu(nomsMenus::kSupRésultElevChoisi), menu(nomsMenus::kSuppRésultatsElèves),
                menu(nomsMenus::kEleveDefaut), menu(nomsMenus::kEnleverEleveDefaut)};
  // The callback captures this window, so the number kept in suivi_ has to be handed to oublier
  // before the window is gone.
  suivi_ = programme_.état.suivre([this] { montrerÉtat(); });

  // The temporary files that a writer stopped half way (a crash, a machine
  // switched off) left in the data folder.
  fichier::nettoyerRestes(QStringLiteral("."));
  // Start-up: everything that needs a choice or a password starts disabled,
  // then the default pupil is restored.
  programme_.état.remettre();
  LireElèveDéfaut();
}

FenêtreDébut::~FenêtreDébut() { programme_.état.oublier(suivi_); }

void FenêtreDébut::montrerÉtat() {
  const ÉtatProgramme& état = programme_.état;
  lblClasse->setText(état.classe());
  lblNomElève->setText(état.nomElève());
  // When this changes the check mark, toggled fires and calls définirSons with the value the state
  // already has. A further pass through here finds the mark unchanged and emits nothing, so the
  // exchange between switch and state ends.
  mnuSons_->setChecked(état.sons());
  // The index serves twice, as the place in menusÉtat_ and as the value of the enum, so a menu
  // inserted in one must be inserted at the same place in the other.
  for (int i = 0; i < ÉtatProgramme::kNbMenus; ++i) menusÉtat_[i]->setEnabled(état.menuActif(ÉtatProgramme::Menu(i)));
  for (QPushButton* b : cmd) b->setEnabled(état.boutonsTemps());
  setEnabled(!état.débutVerrouillé());
}

// Searches all descendants of the window, so it finds entries inside the menus as well as those
// placed directly on the bar. An unknown name gives null.
QAction* FenêtreDébut::menu(const QString& nom) const { return findChild<QAction*>(nom); }

QAction* FenêtreDébut::action(QMenu* menu, const QString& nom, const QString& texte) {
  QAction* a = menu->addAction(texte);
  a->setObjectName(nom);
  return a;
}

void FenêtreDébut::créerMenus() {
  QMenuBar* barre = menuBar();
  // Drops the checked flag that triggered carries, so that plain functions without arguments can
  // be connected.
  auto commande = [this](QAction* a, std::function<void()> f) {
    QObject::connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
  };
  // The action's object name is also the name given to exécuter: renaming one of these actions
  // changes what it runs, not only how it is found. The name is copied into the lambda when the
  // menu is built, so a later setObjectName would have no effect on the command.
  auto rapport = [this, commande](QAction* a) {
    const QString nom = a->objectName();
    commande(a, [this, nom] { programme_.exécuter(nom); });
  };

  QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
  fichier->setObjectName(QStringLiteral("mnuFichier"));
  QAction* sons = mnuSons_ = action(fichier, QStringLiteral("mnuSons"), QStringLiteral("&Sons"));
  sons->setCheckable(true);
  sons->setChecked(false);
  QObject::connect(sons, &QAction::toggled, this, [this](bool coché) { programme_.état.définirSons(coché); });
  fichier->addSeparator()->setObjectName(QStringLiteral("mnuSép1"));
  // Goes through close() as the Quitter button does, so that closeEvent runs and the other windows
  // are closed too.
  commande(action(fichier, QStringLiteral("mnuQuitter"), QStringLiteral("&Quitter")), [this] { close(); });

  QMenu* élèves = barre->addMenu(QStringLiteral("&Elèves"));
  élèves->setObjectName(QStringLiteral("mnuElèves"));
  commande(action(élèves, QStringLiteral("mnuEntChoixClasse"), QStringLiteral("Entrée et choix de la &classe")),
           [this] { choisirClasse(); });
  commande(action(élèves, QStringLiteral("mnuEntChoixElève"), QStringLiteral("Entrée et choix des &noms d'élèves")),
           [this] { choisirElève(); });
  rapport(action(élèves, nomsMenus::kLectRésultElève, QStringLiteral("&Lecture des résultats de l'élève choisi")));
  élèves->addSeparator()->setObjectName(QStringLiteral("mnuSép"));
  rapport(action(élèves, nomsMenus::kImpRésultElèveChoisi,
                 QStringLiteral("&Impression des résultats de l'élève choisi")));
  rapport(action(élèves, nomsMenus::kLectRésultElèves,
                 QStringLiteral("Lecture des &résultats de tous les élèves pour le niveau choisi")));
  rapport(action(élèves, nomsMenus::kImpRésultatsElèves,
                 QStringLiteral("Im&pression des résultats de tous les élèves pour le niveau choisi")));
  rapport(action(élèves, nomsMenus::kSupRésultElevChoisi,
                 QStringLiteral("&Suppression des résultats de l'élève choisi")));
  rapport(action(élèves, nomsMenus::kSuppRésultatsElèves,
                 QStringLiteral("Suppression des résultats de &tous les élèves de la classe choisie")));

  QMenu* options = barre->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("mnuOptions"));
  commande(action(options, nomsMenus::kEleveDefaut, QStringLiteral("Mettre l'élève choisi comme élève par défaut")),
           [this] { mettreElèveDéfaut(); });
  commande(action(options, nomsMenus::kEnleverEleveDefaut, QStringLiteral("Enlever l'élève par défaut")),
           [this] { enleverElèveDéfaut(); });

  QMenu* mdp = barre->addMenu(QStringLiteral("&MDP"));
  mdp->setObjectName(QStringLiteral("mnuMDP"));
  commande(action(mdp, QStringLiteral("mnuMotDePasse"), QStringLiteral("Saisie du mot de passe")),
           [this] { programme_.montrer(nomsFenêtres::kMotDePasse); });

  QAction* conjuguer = barre->addAction(QStringLiteral("&Conjuguer"));
  conjuguer->setObjectName(QStringLiteral("mnuConjuguer"));
  commande(conjuguer, [this] { Conjuguer(); });

  QMenu* infos = barre->addMenu(QStringLiteral("&?"));
  infos->setObjectName(QStringLiteral("mnuInfos"));
  commande(action(infos, QStringLiteral("mnuApropos"), QStringLiteral("&A propos de Tempira")),
           [this] { programme_.montrer(nomsFenêtres::kApropos); });
}

void FenêtreDébut::créerContrôles() {
  using apparence::police;
  using controles::placer;
  auto* centre = new QWidget(this);
  setCentralWidget(centre);
  apparence::couleurFond(centre, apparence::couleur(0x00C0C0));

  lblTitre = controles::légendeCentrée(centre, QStringLiteral("TEMPIRA"), police(kTimes, 36), 0xE0E0E0,
                                       0x0000FF, 3368, 360, 5115, 885);
  lblTitre->setObjectName(QStringLiteral("lblTitre"));
  const QFont nomClasse = police(kTimes, 18.75, true);
  // Created empty, like the class label below: montrerÉtat fills both from the state.
  lblNomElève =
      controles::légendeCentrée(centre, QString(), nomClasse, 0xFFC0C0, 0xFF0000, 6480, 2040, 3975, 495);
  lblNomElève->setObjectName(QStringLiteral("lblNomElève"));
  lblClasse = controles::légendeCentrée(centre, QString(), nomClasse, 0xC0E0FF, controles::kHérité, 7560, 2880,
                                        1815, 495);
  lblClasse->setObjectName(QStringLiteral("lblClasse"));
  // A name too long for its box is drawn smaller, but never so small that it
  // cannot be read: past 12 points it is cut at its end, whole in its tooltip.
  for (Légende* nom : {lblNomElève, lblClasse}) nom->couperEnDessousDe(12);

  for (int i = 0; i < 11; ++i) {
    const bool gauche = i < 8;
    // Two columns with a step of 840 twips: buttons 1 to 8 on the left, 9 to 11 on the right.
    // Index 3 gives 1560 + 2520 = 4080 and index 8 gives 4080 + 0, so button 9 stands level with
    // button 4, and in the same way button 11 (5760) with button 6.
    const int haut = gauche ? 1560 + 840 * i : 4080 + 840 * (i - 8);
    QPushButton* b = controles::bouton(centre, QString::number(i + 1), police(kTimes, 18));
    b->setObjectName(QStringLiteral("cmd%1").arg(i + 1));
    placer(b, gauche ? 840 : 6480, haut, 495, 495);
    cmd[i] = b;
    QLabel* l = controles::étiquette(centre, QString::fromUtf8(kTemps[i].libellé), police(kTimes, 18), 0xC0FFC0,
                                     0xFF0000);
    l->setObjectName(QString::fromUtf8(kTemps[i].étiquette));
    controles::ajuster(l, gauche ? 1680 : 7320, haut + 45);
    lblTemps[i] = l;
    const QString page = nomsFenêtres::kPagesTemps[i];
    const bool focusSurUn = i >= 9;  // cmd10 and cmd11
    // Page and flag are captured by value, since both are locals of one turn of the loop and the
    // click comes long after it.
    QObject::connect(b, &QPushButton::clicked, this, [this, page, focusSurUn] {
      // Moved before the page opens, so that button 1 holds this window's focus when the user
      // comes back to it.
      if (focusSurUn) cmd[0]->setFocus(Qt::OtherFocusReason);
      programme_.montrer(page);
    });
  }

  cmdQuitter = controles::bouton(centre, QStringLiteral("&Quitter"), police(QStringLiteral("MS Sans Serif"), 18));
  cmdQuitter->setObjectName(QStringLiteral("cmdQuitter"));
  placer(cmdQuitter, 7500, 7200, 1935, 735);
  QObject::connect(cmdQuitter, &QPushButton::clicked, this, [this] { close(); });
}

void FenêtreDébut::showEvent(QShowEvent* événement) {
  QMainWindow::showEvent(événement);
  // Show events come again, for instance when the window is restored after being minimised.
  // Centring only at the first one leaves the window where the user has moved it since.
  if (!centrée_) {
    centrée_ = true;
    apparence::centrer(this);
  }
}

void FenêtreDébut::closeEvent(QCloseEvent* événement) {
  // Closing the main window ends the program: every other window, shown or
  // only loaded, closes with it and nothing is saved.
  programme_.fermerTout();
  événement->accept();
}

void FenêtreDébut::LireElèveDéfaut() {
  const auto d = défaut::lire();
  // With no stored default, or one that is not listed, the method leaves the state as remettre set
  // it, and the user has to choose a class and a pupil.
  if (!d || !défaut::listé(*d)) return;
  ÉtatProgramme& état = programme_.état;
  état.définirClasse(d->classe);
  état.définirNomElève(d->élève);
  état.activerBoutonsTemps(true);
  état.activerLectRésultElève(true);
}

void FenêtreDébut::choisirClasse() {
  ÉtatProgramme& état = programme_.état;
  // The old class, its pupil and what they enabled go before the dialog opens. The dialog is
  // modeless, so montrer does not wait for an answer: the new choice arrives later through the
  // state, and nothing here brings the old one back if none is made.
  état.définirClasse(QString());
  état.définirNomElève(QString());
  état.activerLectRésultElève(false);
  état.activerBoutonsTemps(false);
  programme_.montrer(nomsFenêtres::kChoixClasse);
}

void FenêtreDébut::choisirElève() {
  ÉtatProgramme& état = programme_.état;
  // Cleared ahead of the class check, so the pupil's name goes even when the command is then
  // refused.
  état.définirNomElève(QString());
  if (état.classe().isEmpty()) {
    programme_.services.messages.erreur(QStringLiteral("Vous n'avez pas choisi la classe !"));
    return;
  }
  état.activerLectRésultElève(true);
  état.activerBoutonsTemps(true);
  programme_.montrer(nomsFenêtres::kChoixElève);
}

void FenêtreDébut::mettreElèveDéfaut() {
  ÉtatProgramme& état = programme_.état;
  état.activerLectRésultElève(true);
  // Comes before the write, so it takes effect whether or not the default can be saved.
  état.désactiverMenusEnseignant();
  // Class first, then pupil: both are strings, so the compiler would not notice an exchange, and
  // the next start would restore them the wrong way round.
  if (!défaut::écrire({état.classe(), état.nomElève()}))
    programme_.services.messages.erreur(QStringLiteral("L'élève par défaut n'a pas pu être enregistré !"));
}

// Removes the stored default that LireElèveDéfaut reads at start-up. The class and pupil chosen at
// the moment stay in the state and on the window.
void FenêtreDébut::enleverElèveDéfaut() {
  ÉtatProgramme& état = programme_.état;
  état.activerLectRésultElève(false);
  état.désactiverMenusEnseignant();
  if (!défaut::enlever()) programme_.services.messages.erreur(défaut::kEchecEnlever);
}

void FenêtreDébut::Conjuguer() {
  // Normalised once, before any use, so that the check, the file and the page all receive the same
  // spelling: "FINIR" goes on as "finir".
  const QString VerbeChoisi = remise::apostropheDroite(
      programme_.services.saisie.saisir(QStringLiteral("Tapez l'infinitif du verbe."), QStringLiteral("Choix de l'infinitif"))
          .toLower());
  // An empty text ends the command quietly, with no message and nothing written.
  if (VerbeChoisi.isEmpty()) return;
  // Only Accepté leaves the switch; the other verdicts show their message and return. Without a
  // default case, a compiler that checks enum switches can point out a verdict added later.
  switch (recherche::vérifier(VerbeChoisi)) {
    case recherche::Verdict::Exclu:
      programme_.services.messages.erreur(remise::kMessageNonConjugué);
      return;
    case recherche::Verdict::Inconnu:
      programme_.services.messages.erreur(remise::kMessageNonVerbe);
      return;
    case recherche::Verdict::Accepté:
      break;
  }
  // The file comes before the page: if it cannot be written, the command stops, so no page opens
  // for a verb that the file does not hold.
  if (!remise::écrireInfinitif(VerbeChoisi)) {
    programme_.services.messages.erreur(QStringLiteral("Le fichier Infinitif.txt n'a pas pu être écrit !"));
    return;
  }
  programme_.montrer(nomsFenêtres::kConjug, {VerbeChoisi});
}
