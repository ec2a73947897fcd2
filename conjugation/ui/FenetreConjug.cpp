#include "FenetreConjug.h"

#include <QCloseEvent>
#include <QTimer>

#include "Apparence.h"
#include "FichierTexte.h"
#include "Legende.h"
#include "RemiseInfinitif.h"
#include "RenduBoite.h"

namespace {

const QString kTimes = QStringLiteral("Times New Roman");

Légende* étiquette(QWidget* parent, const char* nom, const QString& texte, QRect place, const QFont& police,
                   unsigned fond, unsigned couleurTexte, bool cadre) {
  // A long typed infinitive is drawn whole in a smaller size, never cut.
  auto* l = new Légende(parent, texte);
  l->setObjectName(QString::fromUtf8(nom));
  l->setGeometry(place);
  l->setAlignment(Qt::AlignCenter);
  // A caption is shown as it stands: a typed "<b>" is two letters, not markup.
  l->setTextFormat(Qt::PlainText);
  l->setFont(police);
  apparence::couleurs(l, apparence::couleur(fond), apparence::couleur(couleurTexte));
  if (cadre) l->setFrameStyle(QFrame::Box | QFrame::Plain);
  return l;
}

}  // namespace

FenêtreConjug::FenêtreConjug(Programme& programme, std::shared_ptr<ÉtatConjugaison> état)
    : QWidget(nullptr), programme_(programme), état_(std::move(état)) {
  using apparence::rect;
  setObjectName(QStringLiteral("frmConjug"));
  setWindowTitle(QStringLiteral("Table de conjugaison"));
  setFixedSize(apparence::pixels(11850), apparence::pixels(8535));
  setFont(apparence::police(kTimes, 12));
  apparence::couleurFond(this, apparence::couleur(0x00C0C000));

  const QFont titre = apparence::police(kTimes, 18, true);
  const QFont moyen = apparence::police(kTimes, 12.75, true);
  lblVpron = étiquette(this, "lblVpron", QString(), rect(240, 240, 2535, 495), titre, 0x00FFFFC0, 0x000000FF, true);
  Label1 = étiquette(this, "Label1", QStringLiteral("se conjugue comme"), rect(2880, 300, 2295, 375), moyen,
                     0x00E0E0E0, 0x00000000, true);
  lblVerbe = étiquette(this, "lblVerbe", QString(), rect(4080, 240, 1095, 495), titre, 0x00C0FFFF, 0x00000000, true);
  lblInfinitif =
      étiquette(this, "lblInfinitif", QString(), rect(5250, 240, 2790, 495), titre, 0x00FFFFFF, 0x00FF0000, true);
  Label2 = étiquette(this, "Label2", QStringLiteral("Conjuguer"), rect(8400, 300, 1335, 375), moyen, 0x00C0C0FF,
                     0x00800080, true);
  cmdVerbe = new QPushButton(this);
  cmdVerbe->setObjectName(QStringLiteral("cmdVerbe"));
  cmdVerbe->setGeometry(rect(9720, 240, 1935, 495));
  cmdVerbe->setFont(apparence::police(kTimes, 15.75));
  cmdVerbe->setAutoDefault(false);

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
    const int rang = i / 4, colonne = i % 4;
    étiquettes[i] = étiquette(this, noms[i], QString::fromUtf8(titres[i]),
                              rect(colonnes[colonne], hautsÉtiquettes[rang], 2655, 375), policeÉtiquette,
                              0x0080FF80, 0x00000000, false);
    RTB[i] = créerBoîteTemps(this);
    RTB[i]->setObjectName(QStringLiteral("RTB%1").arg(i + 1));
    RTB[i]->setGeometry(rect(colonnes[colonne], hautsÉtiquettes[rang] + 360, 2655, 1935));
  }

  cmdFermer = new QPushButton(QStringLiteral("&Fermer"), this);
  cmdFermer->setObjectName(QStringLiteral("cmdFermer"));
  cmdFermer->setGeometry(rect(9600, 7020, 1455, 615));
  cmdFermer->setFont(apparence::police(kTimes, 14.25));
  cmdFermer->setToolTip(QStringLiteral("Clique ici pour quitter l'aide."));
  cmdFermer->setAutoDefault(false);

  QObject::connect(cmdVerbe, &QPushButton::clicked, this, [this] {
    enTête_.lblInfinitif = état_->VerbeNu;
    analyser();
  });
  QObject::connect(cmdFermer, &QPushButton::clicked, this, [this] {
    EffacerTableau();
    close();
  });

  enTête_ = EnTêteConjug();
  état_->boîtesDeDépart();
  afficher();
  apparence::centrer(this);
}

void FenêtreConjug::démarrer() {
  enTête_ = EnTêteConjug();
  état_->boîtesDeDépart();
  if (fichier::existe(remise::kFichierInfinitif)) {
    if (const auto ligne = fichier::lirePremièreLigne(remise::kFichierInfinitif)) {
      enTête_.lblInfinitif = *ligne;
      analyser();
      return;
    }
  }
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
  e->accept();
  // Unloading discards the controls: the next opening starts from the design.
  QTimer::singleShot(0, this, [this] { programme_.décharger(QStringLiteral("frmConjug")); });
}
