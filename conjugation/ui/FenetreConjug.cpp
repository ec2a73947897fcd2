/*
 * Builds the conjugation window and copies two pieces of state into its widgets: the header in
 * enTête_ and the 11 boxes of the shared ÉtatConjugaison. An infinitive is put into
 * enTête_.lblInfinitif, analyser passes both to AnalyserVerbe, and afficher then writes the result
 * to the labels, the button and the boxes. Code that changes either state must end in afficher, or
 * the window keeps showing the old values. Closing the window also unloads it, while the
 * conjugation state stays for the next opening.
 */
#include "FenetreConjug.h"

#include <QCloseEvent>
#include <QTimer>

#include "Apparence.h"
#include "Controles.h"
#include "FichierTexte.h"
#include "Legende.h"
#include "NomsFenetres.h"
#include "RenduBoite.h"

namespace {

const QString kTimes = QStringLiteral("Times New Roman");

}  // namespace

// Leaves the window in its design state; the infinitive handed over is read in démarrer, not here.
FenêtreConjug::FenêtreConjug(Programme& programme, std::shared_ptr<ÉtatConjugaison> état)
    : QWidget(nullptr), programme_(programme), état_(std::move(état)) {
  setObjectName(nomsFenêtres::kConjug);
  setWindowTitle(QStringLiteral("Table de conjugaison"));
  setFixedSize(apparence::pixels(11850), apparence::pixels(8535));
  setFont(apparence::police(kTimes, 12));
  apparence::couleurFond(this, apparence::couleur(0xC0C000));

  // A long typed infinitive is drawn whole in a smaller size, never cut; a
  // typed "<b>" is two letters, not markup.
  using controles::légendeCentrée;
  const QFont titre = apparence::police(kTimes, 18, true);
  const QFont moyen = apparence::police(kTimes, 12.75, true);
  // Labels created with an empty text get theirs from enTête_, through afficher at the end of the
  // constructor.
  lblVpron = légendeCentrée(this, QString(), titre, 0xFFFFC0, 0x0000FF, 240, 240, 2535, 495);
  lblVpron->setObjectName(QStringLiteral("lblVpron"));
  Label1 = légendeCentrée(this, QStringLiteral("se conjugue comme"), moyen, 0xE0E0E0, 0x000000, 2880, 300, 2295,
                          375);
  Label1->setObjectName(QStringLiteral("Label1"));
  lblVerbe = légendeCentrée(this, QString(), titre, 0xC0FFFF, 0x000000, 4080, 240, 1095, 495);
  lblVerbe->setObjectName(QStringLiteral("lblVerbe"));
  lblInfinitif = légendeCentrée(this, QString(), titre, 0xFFFFFF, 0xFF0000, 5250, 240, 2790, 495);
  lblInfinitif->setObjectName(QStringLiteral("lblInfinitif"));
  Label2 = légendeCentrée(this, QStringLiteral("Conjuguer"), moyen, 0xC0C0FF, 0x800080, 8400, 300, 1335, 375);
  Label2->setObjectName(QStringLiteral("Label2"));
  cmdVerbe = controles::bouton(this, QString(), apparence::police(kTimes, 15.75));
  cmdVerbe->setObjectName(QStringLiteral("cmdVerbe"));
  controles::placer(cmdVerbe, 9720, 240, 1935, 495);

  // The names and titles follow the order of état_->RTB: afficher pairs control i with box i, so a
  // reordering here would put a tense under the wrong title.
  static const char* const noms[11] = {"lblPrésentInd", "lblFutSimple", "lblImparfait", "lblPassimple",
                                       "lblPasséComp", "lblFutAnt", "lblPlusqueParf", "lblPasséAnt",
                                       "lblConditPrés", "lblSubjPrés", "lblImpPrés"};
  static const char* const titres[11] = {"Présent de l'indicatif", "Futur simple", "Imparfait", "Passé simple",
                                         "Passé composé", "Futur antérieur", "Plus-que-parfait", "Passé antérieur",
                                         "Conditionnel présent", "Subjonctif présent", "Impératif présent"};
  const int colonnes[4] = {240, 3120, 6120, 9000};
  const int hautsÉtiquettes[3] = {960, 3480, 6000};
  const QFont policeÉtiquette = apparence::police(kTimes, 14.25);
  for (int i = 0; i < 11; ++i) {
    // Four columns, filled row by row: i = 6 gives row 1, column 2, so the label is at 6120, 3480
    // and its box 360 lower, at 3840. The last row has three boxes, which leaves its fourth column
    // to cmdFermer.
    const int rang = i / 4, colonne = i % 4;
    étiquettes[i] = légendeCentrée(this, QString::fromUtf8(titres[i]), policeÉtiquette, 0x80FF80, 0x000000,
                                   colonnes[colonne], hautsÉtiquettes[rang], 2655, 375, false);
    étiquettes[i]->setObjectName(QString::fromUtf8(noms[i]));
    RTB[i] = créerBoîteTemps(this);
    RTB[i]->setObjectName(QStringLiteral("RTB%1").arg(i + 1));
    controles::placer(RTB[i], colonnes[colonne], hautsÉtiquettes[rang] + 360, 2655, 1935);
  }

  cmdFermer = controles::bouton(this, QStringLiteral("&Fermer"), apparence::police(kTimes, 14.25));
  cmdFermer->setObjectName(QStringLiteral("cmdFermer"));
  controles::placer(cmdFermer, 9600, 7020, 1455, 615);
  cmdFermer->setToolTip(QStringLiteral("Clique ici pour quitter l'aide."));

  // The button conjugates VerbeNu in place of the infinitive shown, by the same path as démarrer.
  // The header must be set first, since analyser passes it on as it stands.
  QObject::connect(cmdVerbe, &QPushButton::clicked, this, [this] {
    enTête_.lblInfinitif = état_->VerbeNu;
    analyser();
  });
  QObject::connect(cmdFermer, &QPushButton::clicked, this, [this] {
    EffacerTableau();
    close();
  });

  enTête_ = EnTêteConjug();
  // The state is shared between openings and may still hold the tables of the last verb, so its
  // boxes are reset before the first display.
  état_->boîtesDeDépart();
  afficher();
  apparence::centrer(this);
}

// Resets the header and the boxes itself, so it doesn't depend on the window having just been
// built.
void FenêtreConjug::démarrer() {
  enTête_ = EnTêteConjug();
  état_->boîtesDeDépart();
  // The infinitive that the caller handed over, read as the first line of
  // its hand-off file reads.
  if (const auto remise = programme_.remiseDe(nomsFenêtres::kConjug)) {
    if (const auto ligne = fichier::relirePremièreLigne(*remise)) {
      enTête_.lblInfinitif = *ligne;
      analyser();
      // analyser has already refreshed the widgets.
      return;
    }
  }
  // Reached when nothing was handed over or no first line could be read from it: the window then
  // shows its design state.
  afficher();
}

void FenêtreConjug::analyser() {
  AnalyserVerbe(*état_, enTête_);
  afficher();
}

void FenêtreConjug::afficher() {
  lblVpron->setText(enTête_.lblVpron);
  lblVerbe->setText(enTête_.lblVerbe);
  lblInfinitif->setText(enTête_.lblInfinitif);
  cmdVerbe->setText(enTête_.cmdVerbe);
  lblVpron->setVisible(enTête_.lblVpronVisible);
  Label1->setVisible(enTête_.label1Visible);
  lblVerbe->setVisible(enTête_.lblVerbeVisible);
  Label2->setVisible(enTête_.label2Visible);
  cmdVerbe->setVisible(enTête_.cmdVerbeVisible);
  // Label1 and lblVerbe overlap: at most one is seen.
  if (enTête_.label1Visible) Label1->raise();
  for (int i = 0; i < 11; ++i) afficherBoîte(RTB[i], état_->RTB[i]);
}

void FenêtreConjug::EffacerTableau() {
  enTête_.lblInfinitif.clear();
  for (int i = 0; i < 8; ++i) état_->RTB[i].vider();
  afficher();
}

void FenêtreConjug::closeEvent(QCloseEvent* e) {
  // The zero delay lets the close event finish before the window is unloaded. With this as
  // context, the call is dropped if the window is destroyed first.
  e->accept();
  // Unloading discards the controls: the next opening starts from the design.
  QTimer::singleShot(0, this, [this] { programme_.décharger(nomsFenêtres::kConjug); });
}
