#include "PagesTemps.h"

#include "Apparence.h"
#include "Conjugaison.h"
#include "Controles.h"

using apparence::police;
using controles::ajuster;
using controles::placer;

const QList<DescriptionPage>& descriptionsPages() {
  // name, number, caption, heading, title left and top, heading left and top,
  // pupil and class top, class left, buttons left, first top and step,
  // description labels left, cmdConjug left and top, cmdRetour left and top,
  // cmdRetour tooltip, then the description label of each exercise button.
  static const QList<DescriptionPage> pages{
      {QStringLiteral("frmPrésent"), 1, QStringLiteral("Présent de l'indicatif"), QStringLiteral("Présent de l'indicatif"), 3375, 240, 465, 1485, 1560, 9585, 480, 2400, 600, 1200, 8760, 2400, 8760, 7320, QStringLiteral("Clique ici pour revenir à la page de départ"), {
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent1"), QStringLiteral("Ecrire les verbes du premier groupe (er) au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent2"), QStringLiteral("Ecrire les verbes avoir et être au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent3"), QStringLiteral("Ecrire les verbes du deuxième groupe au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent4"), QStringLiteral("Ecrire les verbes en cer et ger au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent5"), QStringLiteral("Ecrire les verbes eler, ener, eter, ever au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent6"), QStringLiteral("Ecrire les verbes en ier, uer et yer au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent7"), QStringLiteral("Ecrire les verbes aller, faire et dire au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent8"), QStringLiteral("Ecrire les verbes du 3e groupe en ir au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent9"), QStringLiteral("Ecrire les verbes du 3e groupe en dre au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent10"), QStringLiteral("Ecrire les verbes du 3e groupe en tre au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent11"), QStringLiteral("Ecrire les verbes du 3e groupe en oir au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                               {QStringLiteral("lblPrésent12"), QStringLiteral("Ecrire les verbes du 3e groupe en ire et ivre au présent de l'indicatif.")},
                                                                                                                                                                                                                                                                           }},
      {QStringLiteral("frmFutur"), 2, QStringLiteral("Futur simple"), QStringLiteral("Futur simple"), 3375, 240, 465, 1485, 1560, 9585, 840, 2400, 600, 1680, 8400, 2760, 8400, 4560, QStringLiteral("Clique ici pour revenir à la page de départ"), {
                                                                                                                                                                                                                                                         {QStringLiteral("lblFutur1"), QStringLiteral("Ecrire les verbes du premier groupe (er) au futur simple.")},
                                                                                                                                                                                                                                                         {QStringLiteral("lblFutur2"), QStringLiteral("Ecrire les verbes avoir et être au futur simple.")},
                                                                                                                                                                                                                                                         {QStringLiteral("lblFutur3"), QStringLiteral("Ecrire les verbes du deuxième groupe au futur simple.")},
                                                                                                                                                                                                                                                         {QStringLiteral("lblFutur4"), QStringLiteral("Ecrire les verbes en eler, ener, eter, ever au futur simple.")},
                                                                                                                                                                                                                                                         {QStringLiteral("lblFutur5"), QStringLiteral("Ecrire les verbes en ier, uer et en yer au futur simple.")},
                                                                                                                                                                                                                                                         {QStringLiteral("lblFutur6"), QStringLiteral("Ecrire les verbes aller et faire au futur simple.")},
                                                                                                                                                                                                                                                         {QStringLiteral("Label2"), QStringLiteral("Ecrire les verbes du troisième groupe en ir et ire au futur simple.")},
                                                                                                                                                                                                                                                         {QStringLiteral("Label3"), QStringLiteral("Ecrire les verbes du troisième groupe en oir et oire au futur simple.")},
                                                                                                                                                                                                                                                         {QStringLiteral("Label4"), QStringLiteral("Ecrire les verbes du troisième groupe en dre au futur simple.")},
                                                                                                                                                                                                                                                         {QStringLiteral("Label5"), QStringLiteral("Ecrire les verbes du troisième groupe en tre au futur simple.")},
                                                                                                                                                                                                                                                     }},
      {QStringLiteral("frmImparfait"), 3, QStringLiteral("Imparfait"), QStringLiteral("Imparfait"), 3375, 240, 465, 1485, 1560, 9585, 840, 2400, 600, 1680, 8280, 2760, 8280, 4440, QStringLiteral("Clique ici pour revenir à la page de départ"), {
                                                                                                                                                                                                                                                       {QStringLiteral("lblImparfait1"), QStringLiteral("Ecrire les verbes du premier groupe (er) à l'imparfait.")},
                                                                                                                                                                                                                                                       {QStringLiteral("lblImparfait2"), QStringLiteral("Ecrire les verbes avoir et être à l'imparfait.")},
                                                                                                                                                                                                                                                       {QStringLiteral("lblImparfait3"), QStringLiteral("Ecrire les verbes du deuxième groupe à l'imparfait.")},
                                                                                                                                                                                                                                                       {QStringLiteral("lblImparfait4"), QStringLiteral("Ecrire les verbes en cer et ger à l'imparfait.")},
                                                                                                                                                                                                                                                       {QStringLiteral("lblImparfait5"), QStringLiteral("Ecrire les verbes en ier, uer et en yer à l'imparfait.")},
                                                                                                                                                                                                                                                       {QStringLiteral("lblImparfait6"), QStringLiteral("Ecrire les verbes aller et faire à l'imparfait.")},
                                                                                                                                                                                                                                                       {QStringLiteral("Label2"), QStringLiteral("Ecrire les verbes du troisième groupe en ir et ire à l'imparfait.")},
                                                                                                                                                                                                                                                       {QStringLiteral("Label3"), QStringLiteral("Ecrire les verbes du troisième groupe en oir et oire à l'imparfait.")},
                                                                                                                                                                                                                                                       {QStringLiteral("Label4"), QStringLiteral("Ecrire les verbes du troisième groupe en dre à l'imparfait.")},
                                                                                                                                                                                                                                                       {QStringLiteral("Label5"), QStringLiteral("Ecrire les verbes du troisième groupe en tre à l'imparfait.")},
                                                                                                                                                                                                                                                   }},
      {QStringLiteral("frmPasSim"), 4, QStringLiteral("Passé simple"), QStringLiteral("Passé simple"), 3375, 360, 465, 1605, 1680, 9585, 1200, 2520, 720, 2040, 2438, 7080, 6638, 7080, QStringLiteral("Clique ici pour revenir à la page de départ."), {
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassSim1"), QStringLiteral("Ecrire les verbes du premier groupe (er) au passé simple.")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassSim2"), QStringLiteral("Ecrire les verbes avoir et être au passé simple.")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassSim3"), QStringLiteral("Ecrire les verbes en ir (2e et 3e groupe) au passé simple.")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassSim4"), QStringLiteral("Ecrire les verbes en cer et ger au passé simple.")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassSim5"), QStringLiteral("Ecrire les verbes en aire, ire, oir, oire, ure au passé simple.")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassSim6"), QStringLiteral("Ecrire les verbes en dre et tre au passé simple.")},
                                                                                                                                                                                                                                                        }},
      {QStringLiteral("frmPasCom"), 5, QStringLiteral("Passé composé"), QStringLiteral("Passé composé"), 3375, 240, 480, 1365, 1440, 9578, 720, 2160, 720, 1560, 2258, 7200, 6818, 7200, QStringLiteral("Clique ici pour revenir à la page de départ"), {
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassComp1"), QStringLiteral("Ecrire les verbes du premier groupe au passé composé (auxiliaire avoir).")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassComp2"), QStringLiteral("Ecrire les verbes avoir et être au passé composé.")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassComp3"), QStringLiteral("Ecrire les verbes du deuxième groupe au passé composé.")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassComp4"), QStringLiteral("Ecrire les verbes du troisième groupe en dre et tre au passé composé.")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassComp5"), QStringLiteral("Ecrire les verbes du 3e groupe en ir, ire, oir et oire au passé composé (auxiliaire avoir).")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassComp6"), QStringLiteral("Ecrire les verbes en er au passé composé (auxiliaire être).")},
                                                                                                                                                                                                                                                            {QStringLiteral("lblPassComp7"), QStringLiteral("Ecrire les verbes du 3e groupe en ir au passé composé (auxiliaire être).")},
                                                                                                                                                                                                                                                        }},
      {QStringLiteral("frmFutAnt"), 6, QStringLiteral("Futur antérieur"), QStringLiteral("Futur antérieur"), 3375, 600, 480, 2085, 2160, 9585, 1800, 3360, 1200, 2640, 2258, 6960, 6818, 6960, QStringLiteral("Clique ici pour revenir à la page de départ"), {
                                                                                                                                                                                                                                                                  {QStringLiteral("lblPassComp1"), QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire avoir au futur antérieur.")},
                                                                                                                                                                                                                                                                  {QStringLiteral("lblPassComp2"), QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire être au futur antérieur.")},
                                                                                                                                                                                                                                                                  {QStringLiteral("lblPassComp3"), QStringLiteral("Choisir entre le passé composé et le futur antérieur.")},
                                                                                                                                                                                                                                                              }},
      {QStringLiteral("frmPluPar"), 7, QStringLiteral("Plus-que-parfait"), QStringLiteral("Plus-que-parfait"), 3375, 600, 480, 2085, 2160, 9585, 1800, 3360, 1200, 2640, 2258, 6960, 6818, 6960, QStringLiteral("Clique ici pour revenir à la page de départ"), {
                                                                                                                                                                                                                                                                    {QStringLiteral("lblPassComp1"), QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire avoir au plus-que-parfait.")},
                                                                                                                                                                                                                                                                    {QStringLiteral("lblPassComp2"), QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire être au plus-que-parfait.")},
                                                                                                                                                                                                                                                                    {QStringLiteral("lblPassComp3"), QStringLiteral("Choisir entre le passé composé et le plus-que-parfait.")},
                                                                                                                                                                                                                                                                }},
      {QStringLiteral("frmPasAnt"), 8, QStringLiteral("Passé antérieur"), QStringLiteral("Passé antérieur"), 3375, 840, 480, 2445, 2520, 9585, 3518, 4680, 0, 4358, 2258, 6600, 6818, 6600, QStringLiteral("Clique ici pour revenir à la page de départ"), {
                                                                                                                                                                                                                                                               {QStringLiteral("lblPassComp1"), QStringLiteral("Ecrire les verbes au passé antérieur.")},
                                                                                                                                                                                                                                                           }},
      {QStringLiteral("frmPrésCond"), 9, QStringLiteral("Conditionnel présent"), QStringLiteral("Conditionnel présent"), 3360, 600, 465, 2085, 2160, 9585, 840, 3240, 720, 1680, 2318, 7080, 6758, 7080, QStringLiteral("Clique ici pour revenir à la page de départ"), {
                                                                                                                                                                                                                                                                            {QStringLiteral("lblFutur1"), QStringLiteral("Ecrire les verbes du 1er et du 2e groupe au présent du conditionnel.")},
                                                                                                                                                                                                                                                                            {QStringLiteral("lblFutur2"), QStringLiteral("Ecrire les verbes avoir, être , aller et faire au présent du conditionnel.")},
                                                                                                                                                                                                                                                                            {QStringLiteral("lblFutur3"), QStringLiteral("Ecrire les verbes en eler, ener, eter, ever, ier, uer, ouer, et yer au présent du conditionnel.")},
                                                                                                                                                                                                                                                                            {QStringLiteral("lblFutur4"), QStringLiteral("Ecrire les verbes du troisième groupe au présent du conditionnel.")},
                                                                                                                                                                                                                                                                            {QStringLiteral("Label2"), QStringLiteral("Choisir entre le futur simple et le présent du conditionnel.")},
                                                                                                                                                                                                                                                                        }},
      {QStringLiteral("frmPrésSub"), 10, QStringLiteral("Présent du subjonctif"), QStringLiteral("Subjonctif présent"), 3375, 480, 465, 1845, 1920, 9585, 1200, 3000, 840, 2040, 2438, 7200, 6638, 7200, QStringLiteral("Clique ici pour revenir à la page de départ."), {
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésSub1"), QStringLiteral("Ecrire les verbes du premier groupe au présent du subjonctif.")},
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésSub2"), QStringLiteral("Ecrire les verbes avoir, être, aller, faire et dire au présent du subjonctif.")},
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésSub3"), QStringLiteral("Ecrire les verbes du 2e groupe au présent du subjonctif.")},
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésSub4"), QStringLiteral("Ecrire les verbes du 3e groupe en dre et tre au présent du subjonctif.")},
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésSub5"), QStringLiteral("Ecrire les verbes du 3e groupe en ir, ire, oir, oire au présent du subjonctif.")},
                                                                                                                                                                                                                                                                         }},
      {QStringLiteral("frmPrésImp"), 11, QStringLiteral("Présent de l'impératif"), QStringLiteral("Impératif présent"), 3375, 480, 465, 1845, 1920, 9585, 1200, 3000, 840, 2040, 2438, 7200, 6638, 7200, QStringLiteral("Clique ici pour revenir à la page de départ."), {
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésImp1"), QStringLiteral("Ecrire les verbes du premier groupe au présent de l'impératif.")},
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésImp2"), QStringLiteral("Ecrire les verbes avoir, être, aller, faire et dire au présent de l'impératif.")},
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésImp3"), QStringLiteral("Ecrire les verbes du 2e groupe au présent de l'impératif.")},
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésImp4"), QStringLiteral("Ecrire les verbes en cer, ger, ier, ouer et yer au présent de l'impératif.")},
                                                                                                                                                                                                                                                                             {QStringLiteral("lblPrésImp5"), QStringLiteral("Ecrire les verbes du troisième groupe au présent de l'impératif.")},
                                                                                                                                                                                                                                                                         }},
  };
  return pages;
}

namespace {
const QString kInfoBulleExercice = QStringLiteral("Clique ici pour passer à l'exercice.");
const QString kInfoBulleConjug = QStringLiteral("Clique ici pour voir la conjugaison d'un verbe que tu choisiras.");

// The exercise buttons after which the focus stays where the click put it.
bool garderFocus(int page, int bouton) { return bouton == 1 || (page == 2 && bouton == 10) || (page == 9 && bouton == 5); }
}  // namespace

PageTemps::PageTemps(Programme& programme, const DescriptionPage& d, SourceExercices source)
    : programme_(programme), description_(d), source_(std::move(source)) {
  setObjectName(d.nom);
  setWindowTitle(d.légende);
  setFixedSize(apparence::pixels(11850), apparence::pixels(8535));
  apparence::couleurFond(this, apparence::couleur(0xC0C0FF));
  setFont(police(QStringLiteral("Times New Roman"), 12));

  lblTitre = controles::étiquette(this, QStringLiteral("TEMPIRA"), police(QStringLiteral("Times New Roman"), 36),
                                  0xE0E0E0, 0x0000FF);
  controles::bordure(lblTitre);
  ajuster(lblTitre, d.titreGauche, d.titreHaut);

  Label1 = controles::étiquette(this, d.titre, police(QStringLiteral("Times New Roman"), 27.75), 0xC0C0FF, 0xFF0000);
  ajuster(Label1, d.label1Gauche, d.label1Haut);

  const QFont nomClasse = police(QStringLiteral("Times New Roman"), 18.75, true);
  lblNomElève = controles::légendeCentrée(this, programme.état.nomElève(), nomClasse, 0xFFC0C0, 0xFF0000, 5220,
                                          d.nomHaut, 3975, 495);
  lblClasse = controles::légendeCentrée(this, programme.état.classe(), nomClasse, 0xC0E0FF, 0x000000, d.classeGauche,
                                        d.nomHaut, 1815, 495);

  const QFont policeBouton = police(QStringLiteral("Times New Roman"), 18);
  const QFont policeDescription = police(QStringLiteral("Times New Roman"), 14.25);
  for (int n = 1; n <= d.nbBoutons(); ++n) {
    QPushButton* b = controles::bouton(this, QString::number(n), policeBouton);
    b->setObjectName(QStringLiteral("cmd%1").arg(n));
    b->setToolTip(kInfoBulleExercice);
    QLabel* l = controles::étiquette(this, d.exercices[n - 1].description, policeDescription, 0xC0FFFF);
    l->setObjectName(d.exercices[n - 1].nomLabel);
    if (d.numéro == 1 && n >= 11) {
      // The last two exercises of the first page stand in a second column,
      // their descriptions wrapped in a narrow box.
      const int haut = n == 11 ? 4155 : 5925;
      placer(b, 8400, haut, 495, 405);
      l->setWordWrap(true);
      l->setFixedWidth(apparence::pixels(2370));
      l->adjustSize();
      placer(l, 9120, n == 11 ? 3840 : 5490);
    } else {
      const int haut = d.premierHaut + (n - 1) * d.pas;
      placer(b, d.boutonsGauche, haut, 495, 405);
      ajuster(l, d.labelsGauche, haut + 45);
    }
    QObject::connect(b, &QPushButton::clicked, this, [this, n] { choisirExercice(n); });
    cmd.append(b);
    descriptions.append(l);
  }

  const QFont policeCommandes = d.numéro == 1 ? police(QStringLiteral("Times New Roman"), 15.75)
                                              : police(QStringLiteral("MS Sans Serif"), 13.5);
  cmdConjug = controles::bouton(this, QStringLiteral("&Voir la conjugaison d'un verbe"), policeCommandes, true);
  cmdConjug->setToolTip(kInfoBulleConjug);
  placer(cmdConjug, d.conjugGauche, d.conjugHaut, 2775, 855);
  QObject::connect(cmdConjug, &QPushButton::clicked, this, [this] { voirConjugaison(); });

  cmdRetour = controles::bouton(this, QStringLiteral("&Retour à la page principale"), policeCommandes, true);
  cmdRetour->setToolTip(d.infoBulleRetour);
  placer(cmdRetour, d.retourGauche, d.retourHaut, 2775, 855);
  QObject::connect(cmdRetour, &QPushButton::clicked, this,
                   [this] { renvoi::déchargerPlusTard(programme_, this, description_.nom); });

  if (d.numéro == 11) {
    Label2 = controles::légende(this, QStringLiteral("N'oublie pas de taper la majuscule au début de chaque phrase !"),
                                police(QStringLiteral("Times New Roman"), 12, true), 0xFFFF00);
    controles::bordure(Label2);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    placer(Label2, 8880, 4395, 2295, 975);
  }
}

QString PageTemps::niveau(int n) const { return QStringLiteral("%1.%2").arg(description_.numéro).arg(n); }

void PageTemps::choisirExercice(int n) {
  if (!garderFocus(description_.numéro, n)) cmd.first()->setFocus();
  const auto entrée = source_ ? source_(niveau(n)) : std::nullopt;
  if (!entrée) {
    programme_.services.messages.erreur(QStringLiteral("Cet exercice n'est pas disponible !"));
    return;
  }
  données = *entrée;
  if (!exercice::écrireFichExercice(données)) {
    programme_.services.messages.erreur(QStringLiteral("L'exercice n'a pas pu être préparé !"));
    return;
  }
  programme_.montrer(QStringLiteral("frmExercice"));
}

void PageTemps::voirConjugaison() {
  const QString verbeChoisi =
      programme_.services.saisie.saisir(QStringLiteral("Tapez l'infinitif du verbe"), QStringLiteral("Choix de l'infinitif"));
  if (verbeChoisi.isEmpty()) return;
  renvoi::montrerConjugaison(programme_, verbeChoisi);
}
