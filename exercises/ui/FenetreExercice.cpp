/*
 * Runs the exercise window: lays out its controls, then plays runs of ten questions whose rules
 * and counts belong to séance_. démarrer takes the handed-over exercise into données_, resets the
 * run and draws the first sentence. From then on a click on Valider lets séance_ judge the text,
 * colours the question's box, and leads to a retry, to the next sentence or to finDeSérie, which
 * starts a closing screen's timer and records the result. autreÉlève replays from données_ without
 * a new hand-over. The reset must come before the first draw, which depends on the session's
 * question number and pool.
 */
#include "FenetreExercice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "Apparence.h"
#include "Conjugaison.h"
#include "Controles.h"
#include "Disposition.h"
#include "LigneResultat.h"
#include "NomsFenetres.h"

using apparence::couleur;
using apparence::police;
using controles::ajuster;
using controles::placer;

namespace {
// Colours of the question strip and of the evaluation boxes.
constexpr unsigned kGris = 0xC0C0C0, kRouge = 0x0000FF, kBleu = 0xFF0000;
// Colour values hold blue in the high byte and red in the low one: 0x0000FF is red, 0xFFFF00 cyan.
constexpr unsigned kCyan = 0xFFFF00, kBlanc = 0xFFFFFF, kVert = 0x00FF00, kMagenta = 0xFF00FF;
constexpr unsigned kFondFenêtre = 0xC0FFFF, kFondPhrase = 0xFFFFC0, kFondVerbe = 0xC0C0FF;

const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

void teinte(QLabel* l, unsigned bbggrr) { apparence::couleurTexte(l, couleur(bbggrr)); }
void fond(QLabel* l, unsigned bbggrr) { apparence::couleurFond(l, couleur(bbggrr)); }
// A counter label grows with its number, so that "10" shows whole.
void compter(QLabel* l, int n) {
  l->setText(QString::number(n));
  controles::dimensionner(l);
}
}  // namespace

FenêtreExercice::FenêtreExercice(Programme& programme) : programme_(programme) {
  setObjectName(nomsFenêtres::kExercice);
  setWindowTitle(QStringLiteral("Exercice"));
  setFixedSize(apparence::pixels(11850), apparence::pixels(8535));
  apparence::couleurFond(this, couleur(kFondFenêtre));
  setFont(police(kTimes, 12));

  lblTitre = controles::étiquette(this, QStringLiteral("TEMPIRA"), police(kTimes, 36), 0xE0E0E0, kRouge);
  controles::bordure(lblTitre);
  ajuster(lblTitre, 3360, 360);

  const QFont nomClasse = police(kTimes, 18.75, true);
  lblNomElève = controles::légendeCentrée(this, QString(), nomClasse, 0xFFC0C0, kBleu, 360, 1680, 3975, 495);
  lblClasse = controles::légendeCentrée(this, QString(), nomClasse, 0xC0E0FF, 0x000000, 4620, 1680, 1815, 495);
  lblTypeVerbe = controles::légendeCentrée(this, QString(), police(kTimes, 18), 0xC0FFC0, 0x000000, 6720, 1680, 4455,
                                           495);

  lblConsigne = controles::étiquette(
      this,
      QStringLiteral("Ecris le verbe de la phrase au temps suivant, puis clique sur Valider (ou appuie sur la touche Entrée)."),
      police(kTimes, 14.25, false, false, true), -1, kBleu);
  // The instruction keeps its width and takes the height its lines need.
  lblConsigne->setWordWrap(true);
  lblConsigne->setFixedWidth(apparence::pixels(5655));
  lblConsigne->setMinimumHeight(apparence::pixels(735));
  ajuster(lblConsigne, 360, 2640);
  lblTemps = controles::légendeCentrée(this, QString(), police(kTimes, 24), 0x00FFFF, 0x000000, 6720, 2640, 4455, 615);

  const QFont phrase = police(kCourier, 15.75, true);
  lblGauche1 = controles::étiquette(this, QString(), phrase, kFondPhrase);
  lblVerbe1 = controles::étiquette(this, QString(), phrase, kFondVerbe);
  lblDroite1 = controles::étiquette(this, QString(), phrase, kFondPhrase);
  lblGauche2 = controles::étiquette(this, QString(), phrase, kFondPhrase);
  lblDroite2 = controles::étiquette(this, QString(), phrase, kFondPhrase);
  txtVerbe2 = new QLineEdit(this);
  txtVerbe2->setFont(phrase);
  placer(txtVerbe2, 200, disposition::kHautRéponse, 3855, 375);
  ajuster(lblGauche1, 200, disposition::kHautModèle);
  ajuster(lblVerbe1, 300, disposition::kHautModèle);
  ajuster(lblDroite1, 350, disposition::kHautModèle);
  ajuster(lblGauche2, 200, disposition::kHautRéponse);
  ajuster(lblDroite2, 4250, disposition::kHautRéponse);

  const QFont commande = police(kSansSerif, 13.5);
  cmdValider = controles::bouton(this, QStringLiteral("&Valider"), commande);
  placer(cmdValider, 3600, 6120, 1575, 495);
  cmdAide = controles::bouton(this, QStringLiteral("&Aide"), commande);
  placer(cmdAide, 5400, 6120, 1095, 495);
  cmdNE = controles::bouton(this, QStringLiteral("Autre élève"), police(kTimes, 14.25, true), true);
  cmdNE->setToolTip(QStringLiteral("Cliquez ici pour changer d'élève et garder la même activité."));
  // cmdNE shares the place of cmdAide, so the two must not show together: finDeSérie hides the
  // help before it shows this button, and remettreCompteurs hides both.
  placer(cmdNE, 5400, 6000, 1095, 735);
  cmdFermer = controles::bouton(this, QStringLiteral("&Fermer"), commande);
  placer(cmdFermer, 6720, 6120, 1575, 495);
  cmdAide->hide();
  cmdNE->hide();

  // The caption stands left of its count, over two lines: its box reaches
  // the count and is two lines high, and the caption is drawn at the size
  // that keeps it whole in there.
  lblRépJPremEs = controles::légende(this, QStringLiteral("Nombre de réponses justes au premier essai :"),
                                     police(kTimes, 12, true));
  lblRépJPremEs->setWordWrap(true);
  placer(lblRépJPremEs, 360, 6000, 2400, 615);
  lblRépJ = controles::étiquette(this, QStringLiteral("0"), police(kTimes, 18, true), -1, kRouge);
  ajuster(lblRépJ, 2760, 6240);
  lblAides = controles::étiquette(this, QStringLiteral("Aides :"), police(kTimes, 14.25));
  ajuster(lblAides, 9600, 6210);
  lblNbAides = controles::étiquette(this, QStringLiteral("0"), police(kTimes, 18, true), -1, 0xC000C0);
  ajuster(lblNbAides, 10560, 6165);
  lblScore = controles::étiquette(this, QStringLiteral("SCORE"), police(kTimes, 18, true, true), -1, 0x008000);
  ajuster(lblScore, 9600, 6960);
  lblSco = controles::légendeCentrée(this, QStringLiteral("0"), police(kTimes, 24, true), kBlanc, 0x000000, 9120, 7560,
                                     975, 615);
  lblSur100 = controles::étiquette(this, QStringLiteral("sur 100"), police(kTimes, 15.75, true, true), -1, 0x0040C0);
  ajuster(lblSur100, 10320, 7680);

  for (int i = 0; i < exercice::kNbQuestions; ++i) {
    // Columns are 840 apart, so question 10 (i = 9) has its box at 360 + 7560 = 7920; the number
    // starts 60 further right, which centres its 495 over the box's 615.
    Légende* numéro = controles::légendeCentrée(this, QString::number(i + 1), police(kTimes, 20.25, true),
                                                controles::kHérité, kGris, 420 + 840 * i, 6960, 495, 495, false);
    Label1.append(numéro);
    QLabel* évaluation = controles::étiquette(this, QString(), font(), kFondFenêtre);
    controles::bordure(évaluation);
    placer(évaluation, 360 + 840 * i, 7560, 615, 615);
    lblEval.append(évaluation);
  }

  QObject::connect(cmdValider, &QPushButton::clicked, this, [this] { valider(); });
  QObject::connect(cmdAide, &QPushButton::clicked, this, [this] { aide(); });
  QObject::connect(cmdNE, &QPushButton::clicked, this, [this] { autreÉlève(); });
  QObject::connect(cmdFermer, &QPushButton::clicked, this, [this] {
    close();
    renvoi::déchargerPlusTard(programme_, this, objectName());
  });
  Timer2.surTop([this] { topBravo(); });
  Timer3.surTop([this] { topFin(); });
}

// Without a hand-over, or with one that cannot be read, données_ and both labels keep what they
// held; the pool is refilled from données_ either way.
void FenêtreExercice::lireRemise() {
  // The exercise that the page handed over, read as its hand-off file reads.
  const auto remise = programme_.remiseDe(nomsFenêtres::kExercice);
  if (const auto lu = remise ? exercice::lireRemise(*remise) : std::nullopt) {
    données_ = *lu;
    lblTypeVerbe->setText(données_.TypeVerbe);
    lblTemps->setText(données_.Temps);
  }
  séance_.remplir(données_);
}

// Must run before tirerPhrase, which takes its question number from the session: after ten
// questions that number is 11, past the last box. It also hides both optional buttons, so neither
// is carried over from the previous run.
void FenêtreExercice::remettreCompteurs() {
  séance_.commencer();
  cmdAide->hide();
  cmdNE->hide();
  lblSco->setText(QStringLiteral("0"));
  compter(lblRépJ, 0);
  compter(lblNbAides, 0);
}

// The order matters: the random source is initialised before the first draw, lireRemise fills the
// pool that tirerPhrase draws from, and remettreCompteurs puts the question number back to 1.
void FenêtreExercice::démarrer() {
  for (QLabel* numéro : Label1) teinte(numéro, kGris);
  txtVerbe2->clear();
  cmdValider->setEnabled(true);
  programme_.services.hasard.initialiser();
  lblClasse->setText(programme_.état.classe());
  recevoirElève(programme_.état.nomElève());
  lireRemise();
  remettreCompteurs();
  tirerPhrase();
  for (QLabel* évaluation : lblEval) fond(évaluation, kCyan);
  fond(lblEval[0], kBlanc);
  txtVerbe2->setFocus();
}

// Expects a question number from 1 to 10, since it indexes Label1 and lblEval with q - 1. For
// question 3, numbers 1 and 2 turn blue and number 3 red. The sentence is then shown twice, once
// with the model verb and once with the answer box in its place.
void FenêtreExercice::tirerPhrase() {
  const int q = séance_.numQuestion();
  fond(lblEval[q - 1], kBlanc);
  for (int i = 0; i < q - 1; ++i) teinte(Label1[i], kBleu);
  teinte(Label1[q - 1], kRouge);
  const exercice::Phrase& p = séance_.tirer(programme_.services.hasard.tirer());

  lblGauche1->setText(p.Gauche);
  ajuster(lblGauche1, disposition::kGauche, disposition::kHautModèle);
  lblVerbe1->setText(p.Verbe1);
  ajuster(lblVerbe1, disposition::gaucheVerbe1(p.Gauche), disposition::kHautModèle);
  lblDroite1->setText(p.Droite);
  // Sized before it is placed: placeDroite1 needs the width of the new text, and returns a top as
  // well as a left.
  controles::dimensionner(lblDroite1);
  const auto droite1 = disposition::placeDroite1(p.Gauche, p.Verbe1, controles::largeurTwips(lblDroite1));
  placer(lblDroite1, droite1.gauche, droite1.haut);

  lblGauche2->setText(p.Gauche);
  ajuster(lblGauche2, disposition::kGauche, disposition::kHautRéponse);
  placer(txtVerbe2, disposition::gaucheRéponse(p.Gauche), disposition::kHautRéponse);
  lblDroite2->setText(p.Droite);
  controles::dimensionner(lblDroite2);
  const auto droite2 = disposition::placeDroite2(p.Gauche, controles::largeurTwips(lblDroite2));
  placer(lblDroite2, droite2.gauche, droite2.haut);
}

void FenêtreExercice::valider() {
  // Read before séance_.valider, which raises the number when the question is settled; read
  // afterwards, it would point at the next question's box, or past the tenth.
  const int q = séance_.numQuestion();
  QLabel* évaluation = lblEval[q - 1];
  const exercice::Issue issue = séance_.valider(txtVerbe2->text(), données_.Temps);
  switch (issue) {
    case exercice::Issue::PremierEssai:
      fond(évaluation, kVert);
      compter(lblRépJ, séance_.répJ());
      break;
    case exercice::Issue::AprèsErreurs:
      fond(évaluation, kVert);
      break;
    case exercice::Issue::AprèsAide:
      fond(évaluation, kMagenta);
      compter(lblNbAides, séance_.nbAides());
      break;
    case exercice::Issue::Faux:
    case exercice::Issue::FauxTroisFois:
      fond(évaluation, kRouge);
      cmdAide->show();
      break;
  }
  // The question stays open: the typed text is left in the box for correction and no new sentence
  // is drawn.
  if (issue == exercice::Issue::Faux) return;
  if (issue != exercice::Issue::FauxTroisFois) {
    if (programme_.état.sons()) programme_.services.sons.jouer(Son::Réponse);
    lblSco->setText(QString::number(séance_.score()));
  }
  if (!séance_.finie())
    passerQuestion();
  else
    finDeSérie();
}

void FenêtreExercice::passerQuestion() {
  txtVerbe2->clear();
  txtVerbe2->setFocus();
  cmdAide->hide();
  // The number has already moved on in séance_.valider; this clears the errors and the help mark,
  // which would otherwise lower the points of the next answer.
  séance_.passer();
  tirerPhrase();
}

void FenêtreExercice::aide() {
  // Marked before the table opens: from here on a right answer to this question earns 6 points
  // instead of 8.
  séance_.aide();
  txtVerbe2->setFocus();
  renvoi::montrerConjugaison(programme_, séance_.phrase().InfinitifPhrase);
}

void FenêtreExercice::finDeSérie() {
  lblSco->setText(QString::number(séance_.score()));
  // With the number at 11, another valider would index past the tenth box; keyPressEvent also
  // tests this state before it clicks.
  cmdValider->setEnabled(false);
  teinte(Label1[exercice::kNbQuestions - 1], kBleu);
  cmdAide->hide();
  // Five answers at 10 points and five at 8 give 90 and the Bravo screen; four and six give 88 and
  // the Fin screen.
  if (séance_.score() > exercice::kSeuilBravo) {
    topsBravo_ = 0;
    Timer2.démarrer();
  } else {
    topsFin_ = 0;
    Timer3.démarrer();
  }
  // Recorded before cmdNE appears, as that button starts a run that sets the counters back to 0.
  enregistrerRésultat();
  cmdNE->show();
}

void FenêtreExercice::enregistrerRésultat() {
  const QString ligne = résultat::ligneRésultat(données_.Niveau, séance_.répJ(), séance_.nbAides(), séance_.score(),
                                                programme_.services.horloge.aujourdhui());
  switch (résultat::enregistrer(classeElève_, nomElève_, ligne)) {
    case résultat::Enregistrement::Fait:
      programme_.état.activerLectRésultElève(true);
      break;
    case résultat::Enregistrement::NonInscrit:
      // Another program sharing the folder deleted the pupil meanwhile, or
      // the class's list holds the pupil no longer for another reason.
      programme_.services.messages.erreur(
          QStringLiteral("Ton résultat n'a pas été enregistré : ton nom n'est pas dans la liste des élèves de la classe ") +
          classeElève_ + QStringLiteral(" !"));
      break;
    case résultat::Enregistrement::Echec:
      programme_.services.messages.erreur(QStringLiteral("Le résultat n'a pas pu être enregistré !"));
      break;
  }
}

// Starts the same exercise again for another pupil: the window is reset and its first sentence
// drawn before the dialog opens. The numbers turn grey before tirerPhrase, which then reddens the
// first.
void FenêtreExercice::autreÉlève() {
  // The button hides: the answer box takes the keyboard, and keeps it for
  // when the pupil dialog hands it back.
  txtVerbe2->setFocus();
  remettreCompteurs();
  for (QLabel* numéro : Label1) teinte(numéro, kGris);
  for (QLabel* évaluation : lblEval) fond(évaluation, kCyan);
  fond(lblEval[0], kBlanc);
  // The exercise the window was handed, as it read it then: another program
  // sharing the folder may have written another one into the file since.
  séance_.remplir(données_);
  txtVerbe2->clear();
  cmdValider->setEnabled(true);
  tirerPhrase();
  // The pupil dialog lists the pupils of the current class: without a class
  // there is no list to choose from.
  if (programme_.état.classe().isEmpty())
    programme_.services.messages.erreur(QStringLiteral("Vous n'avez pas choisi la classe !"));
  else
    programme_.montrer(nomsFenêtres::kChoixElève);
}

// Runs at each tick of Timer2: up to kTopsBravo the screen is loaded and shown if not yet visible,
// and the tick after that unloads it and stops the timer. The null test covers a load that gives
// no window.
void FenêtreExercice::topBravo() {
  ++topsBravo_;
  if (topsBravo_ <= kTopsBravo) {
    QWidget* écran = programme_.charger(nomsFenêtres::kBravo);
    if (écran && !écran->isVisible()) écran->show();
  } else {
    programme_.décharger(nomsFenêtres::kBravo);
    Timer2.arrêter();
  }
}

void FenêtreExercice::topFin() {
  ++topsFin_;
  if (topsFin_ <= kTopsFin) {
    QWidget* écran = programme_.charger(nomsFenêtres::kFin);
    if (écran && !écran->isVisible()) écran->show();
  } else {
    programme_.décharger(nomsFenêtres::kFin);
    Timer3.arrêter();
  }
}

// The timers stop first: a tick coming after the unloading would load and show the screen again.
void FenêtreExercice::arrêterÉcransDeFin() {
  Timer2.arrêter();
  Timer3.arrêter();
  programme_.décharger(nomsFenêtres::kBravo);
  programme_.décharger(nomsFenêtres::kFin);
}

void FenêtreExercice::closeEvent(QCloseEvent* e) {
  arrêterÉcransDeFin();
  QWidget::closeEvent(e);
}

// A QWidget has no default button of its own, so this makes Valider act as one. Enter is accepted
// even when nothing is clicked, so it goes no further up.
void FenêtreExercice::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter presses the button that has the focus, else the default button.
    auto* actif = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* cible = actif && actif->isVisible() ? actif : cmdValider;
    // After the tenth question Valider is disabled, so Enter does nothing unless a visible button
    // has the focus.
    if (cible->isEnabled() && cible->isVisible()) cible->click();
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    // Escape stands for the help, which is on offer only after a wrong answer to the current
    // question.
    if (cmdAide->isVisible() && cmdAide->isEnabled()) cmdAide->click();
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}
