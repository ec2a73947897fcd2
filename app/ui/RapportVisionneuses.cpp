/*
 * Shows saved results in two viewers: the full results of the current pupil as text, and the rows
 * of a typed level for the current class, which pile up at each Afficher. The texts come from the
 * rapports functions, and nothing is written here. In both, démarrer() takes a lock on the program
 * state and fermer() releases it, with ouvert_ keeping the two paired. Esc is sent through the
 * Fermer button, so that it releases the lock as well.
 */
#include "RapportVisionneuses.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Apparence.h"
#include "Controles.h"
#include "RapportFichiers.h"

using apparence::couleur;
using apparence::police;

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");

// Fixed dialog without a close box, minimise or maximise button.
constexpr Qt::WindowFlags kSansCase =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The rectangle is used as it is, so callers convert it with apparence::rect first. Wrapping lets
// a long heading take several lines within its column.
QLabel* étiquetteColonne(QWidget* parent, const QString& texte, QRect place) {
  QLabel* l = controles::étiquette(parent, texte, police(kTimes, 12, true), controles::kHérité, 0xFF0000);
  l->setGeometry(place);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  return l;
}

// Text boxes, lists and buttons keep the system's colours, not the window's.
void couleursSystème(QWidget* w) {
  // QApplication::palette(w) is the default for this kind of widget, without the colours passed
  // down by the window, whereas w->palette() includes them. Setting the three roles explicitly
  // also stops the window's colours from coming back through inheritance. The text colour is left
  // alone.
  const QPalette système = QApplication::palette(w);
  QPalette p = w->palette();
  for (QPalette::ColorRole rôle : {QPalette::Window, QPalette::Base, QPalette::Button})
    p.setColor(rôle, système.color(rôle));
  w->setPalette(p);
}

QPushButton* bouton(QWidget* parent, const QString& texte, QRect place, double points) {
  QPushButton* b = controles::bouton(parent, texte, police(kTimes, points));
  couleursSystème(b);
  b->setGeometry(place);
  return b;
}

}  // namespace

// The chosen pupil's results.

frmLecRésElCh::frmLecRésElCh(Programme& programme) : QDialog(nullptr, kSansCase), programme_(programme) {
  // This caption lasts until démarrer() puts in the names of the pupil and the class.
  setWindowTitle(QStringLiteral("Résultats de l'élève choisi"));
  setFixedSize(apparence::pixels(11235), apparence::pixels(4560));
  apparence::couleurFond(this, couleur(0x80FF80));
  setFont(police(kTimes, 12));

  lblNiveau = étiquetteColonne(this, QStringLiteral("Niveau "), apparence::rect(960, 600, 855, 375));
  lblRépJustes = étiquetteColonne(this, QStringLiteral("Nombre de réponses justes au premier essai"),
                                  apparence::rect(2280, 360, 1815, 855));
  lblAides = étiquetteColonne(this, QStringLiteral("Nombre d'aides"), apparence::rect(4560, 480, 975, 615));
  lblScore = étiquetteColonne(this, QStringLiteral("Score sur 100"), apparence::rect(6480, 480, 855, 615));
  lblDate = étiquetteColonne(this, QStringLiteral("Date"), apparence::rect(8880, 720, 975, 255));

  txtRésultats = new QPlainTextEdit(this);
  couleursSystème(txtRésultats);
  txtRésultats->setGeometry(apparence::rect(690, 1320, 9855, 1815));
  // A vertical scroll bar only: a line wider than the box wraps at its edge.
  txtRésultats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtRésultats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtRésultats->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtRésultats->setFont(police(kCourier, 9.75));

  cmdFermer = bouton(this, QStringLiteral("&Fermer"), apparence::rect(4890, 3600, 1455, 495), 15.75);
  QObject::connect(cmdFermer, &QPushButton::clicked, this, [this] { fermer(); });
  apparence::centrer(this);
}

// Can be called again while the viewer is open: the contents are reloaded, but the lock is taken
// once. Two starts followed by one fermer() therefore leave no lock behind.
void frmLecRésElCh::démarrer() {
  if (!ouvert_) {
    ouvert_ = true;
    programme_.état.verrouillerDébut();
  }
  // Copied from the state on each start, so a viewer already open moves on to the pupil who is
  // current now.
  Elève = programme_.état.nomElève();
  NomClasse = programme_.état.classe();
  setWindowTitle(QStringLiteral("Résultats de ") + Elève + QStringLiteral("     ") + NomClasse);
  txtRésultats->clear();
  // Without results the box stays empty, having been cleared just above. The text is built whole
  // and set in one go; two lines A and B become "A\nB\n", which leaves an empty last line.
  if (const auto lignes = rapports::résultatsElève(Elève)) {
    QString texte;
    for (const QString& ligne : *lignes) texte += ligne + QLatin1Char('\n');
    txtRésultats->setPlainText(texte);
  }
}

// The flag makes a second call harmless to the lock: it is released once for each time it was
// taken. The window is hidden, not destroyed, and can be started again.
void frmLecRésElCh::fermer() {
  if (ouvert_) {
    ouvert_ = false;
    programme_.état.libérerDébut();
  }
  hide();
}

// QDialog::reject() would hide the window without releasing the lock, so Esc takes the path of the
// button.
void frmLecRésElCh::reject() { cmdFermer->click(); }

// Spontaneous events come from the window system, so a close asked for by Alt+F4 is ignored as
// well.
void frmLecRésElCh::closeEvent(QCloseEvent* évènement) {
  // No close box: only "Fermer" closes the viewer; the program's own close
  // (when it ends) goes through reject(), which presses "Fermer".
  if (évènement->spontaneous()) évènement->ignore();
  else QDialog::closeEvent(évènement);
}

// A level's results for the whole class.

frmLectRésultElèves::frmLectRésultElèves(Programme& programme)
    : QDialog(nullptr, kSansCase), programme_(programme) {
  setWindowTitle(QStringLiteral("Lecture des résultats des élèves pour le niveau choisi"));
  setFixedSize(apparence::pixels(11910), apparence::pixels(7920));
  apparence::couleurFond(this, couleur(0x00C000));
  setFont(police(kTimes, 12));

  lblNiveau = controles::étiquette(this, QStringLiteral("Tapez le niveau (Ex : 1.4) :"), police(kTimes, 12, true),
                                   0xC0FFFF, controles::kHérité);
  lblNiveau->setGeometry(apparence::rect(3960, 690, 2775, 375));

  txtNiveau = new QLineEdit(this);
  couleursSystème(txtNiveau);
  txtNiveau->setGeometry(apparence::rect(6977, 600, 975, 585));
  txtNiveau->setAlignment(Qt::AlignCenter);
  txtNiveau->setFont(police(kTimes, 20.25, true));
  apparence::couleurTexte(txtNiveau, couleur(0x0000FF));

  Label1 = étiquetteColonne(this, QStringLiteral("Niveau"), apparence::rect(840, 1680, 975, 375));
  lblNbRepJ = étiquetteColonne(this, QStringLiteral("Nombre de réponses justes au premier essai"),
                               apparence::rect(2400, 1440, 2055, 855));
  Label2 = étiquetteColonne(this, QStringLiteral("Nombre d'aides"), apparence::rect(4440, 1680, 2055, 375));
  lblScore = étiquetteColonne(this, QStringLiteral("Score"), apparence::rect(7080, 1680, 975, 375));
  lblDate = étiquetteColonne(this, QStringLiteral("Date"), apparence::rect(9840, 1680, 975, 375));
  // This is the window's own background colour, set at the top of the constructor; changing only
  // one of the two would show the headings as coloured boxes.
  for (QLabel* l : {Label1, lblNbRepJ, Label2, lblScore, lblDate}) apparence::couleurFond(l, couleur(0x00C000));

  lstRésultElèves = new QListWidget(this);
  couleursSystème(lstRésultElèves);
  lstRésultElèves->setGeometry(apparence::rect(615, 2400, 10680, 3120));
  lstRésultElèves->setFont(police(kCourier, 11.25));
  // Every row is one line of the one font: the list lays out one row, not
  // each of a whole class.
  lstRésultElèves->setUniformItemSizes(true);

  cmdAfficher = bouton(this, QStringLiteral("&Afficher"), apparence::rect(2528, 6480, 1335, 615), 14.25);
  // Enter in the level box presses Afficher, so a level can be typed and shown without the mouse.
  cmdAfficher->setDefault(true);
  cmdAfficher->setToolTip(QStringLiteral("Cliquez ici pour afficher les résultats des élèves."));
  cmdEffacer = bouton(this, QStringLiteral("&Effacer"), apparence::rect(5288, 6480, 1335, 615), 14.25);
  cmdFermer = bouton(this, QStringLiteral("&Fermer"), apparence::rect(8048, 6480, 1335, 615), 14.25);
  cmdFermer->setToolTip(QStringLiteral("Cliquez ici pour quitter les résultats de tous les élèves."));

  QObject::connect(cmdAfficher, &QPushButton::clicked, this, [this] { afficher(); });
  // Empties the rows and leaves the typed level in its box; démarrer() clears both when it opens
  // the viewer.
  QObject::connect(cmdEffacer, &QPushButton::clicked, this, [this] { vider(); });
  QObject::connect(cmdFermer, &QPushButton::clicked, this, [this] { fermer(); });
  apparence::centrer(this);
}

// The teacher menus go off at each call, but rows and level are cleared only on opening: a second
// start on an open viewer keeps what is shown and just returns the focus to the level.
void frmLectRésultElèves::démarrer() {
  programme_.état.désactiverMenusEnseignant();
  if (!ouvert_) {
    ouvert_ = true;
    programme_.état.verrouillerDébut();
    vider();
    txtNiveau->clear();
  }
  txtNiveau->setFocus();
}

// Adds the rows below those already shown, so several levels can be read together until Effacer.
// The class is read at the click, not at opening, and the level is passed on as typed. When there
// is nothing to add, the last row keeps the size it was given before.
void frmLectRésultElèves::afficher() {
  const QStringList nouvelles = rapports::rangéesNiveau(programme_.état.classe(), txtNiveau->text());
  lstRésultElèves->addItems(nouvelles);
  // The list gives every row the size of its last one: that row takes the
  // width of the widest, so that each row can be scrolled to and seen whole.
  if (nouvelles.isEmpty()) return;
  const QFontMetrics m(lstRésultElèves->font());
  // The rows are Windows-1252 text in a fixed-pitch font, which has neither
  // kerning nor ligatures: a row is as wide as its characters' advances
  // added up, and each character is measured once.
  QHash<QChar, int> avances;
  // Only the new rows are measured, since plusLarge_ already covers the earlier ones: from 500,
  // rows of 420 and 610 raise it to 610, while rows of 420 and 430 leave it at 500.
  for (const QString& rangée : nouvelles) {
    int largeur = 0;
    for (QChar c : rangée) {
      auto a = avances.find(c);
      if (a == avances.end()) a = avances.insert(c, m.horizontalAdvance(c));
      largeur += *a;
    }
    plusLarge_ = qMax(plusLarge_, largeur);
  }
  const int dernière = lstRésultElèves->count() - 1;
  // The last row was just added and has no size of its own yet, so this hint is its text plus the
  // margins. If it is 566 for a text of 560, the margins are 6, and a widest row of 700 gives a
  // width of 706. The subtraction needs nouvelles.last() to be that same row, which holds because
  // rows are appended and not sorted.
  const QSize sienne = lstRésultElèves->sizeHintForIndex(lstRésultElèves->model()->index(dernière, 0));
  const int marges = sienne.width() - m.horizontalAdvance(nouvelles.last());
  lstRésultElèves->item(dernière)->setSizeHint(QSize(plusLarge_ + marges, sienne.height()));
}

// The width goes back to zero with the rows; otherwise a list of short rows would still scroll as
// far as the widest row removed.
void frmLectRésultElèves::vider() {
  lstRésultElèves->clear();
  plusLarge_ = 0;
}

// Reads the texts back from the list in the order shown, so the rows of all the levels added since
// the last clearing are included.
QStringList frmLectRésultElèves::rangées() const {
  QStringList texte;
  for (int i = 0; i < lstRésultElèves->count(); ++i) texte.append(lstRésultElèves->item(i)->text());
  return texte;
}

// The rows stay in the hidden list; they are cleared by the next démarrer(), which finds ouvert_
// false.
void frmLectRésultElèves::fermer() {
  if (ouvert_) {
    ouvert_ = false;
    programme_.état.libérerDébut();
  }
  hide();
}

// Pressing the button keeps the release of the lock in fermer(), as in the other viewer.
void frmLectRésultElèves::reject() { cmdFermer->click(); }

// A close from the window system is refused; one made by the program goes to QDialog, which calls
// reject() on a visible dialog and so releases the lock.
void frmLectRésultElèves::closeEvent(QCloseEvent* évènement) {
  if (évènement->spontaneous()) évènement->ignore();
  else QDialog::closeEvent(évènement);
}
