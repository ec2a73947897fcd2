/*
 * Keeps the eleven tense pages as data and builds any of them with a single constructor, which
 * adds special cases for pages 1 and 11. A page's number and a button's number together form the
 * level key that fetches an exercise from the page's source. A click on an exercise button fetches
 * the exercise, keeps it in the page, writes it to the exchange file and only then shows the
 * exercise window with the same data. A failure on the way ends in a message and leaves the
 * exercise window unopened.
 */
#include "PagesTemps.h"

#include "Apparence.h"
#include "Conjugaison.h"
#include "Controles.h"
#include "NomsFenetres.h"

using apparence::police;
using controles::ajuster;
using controles::placer;

namespace {

// The designs of the pages (places in twips), in the order of the main
// window's tense buttons.
QList<DescriptionPage> dessinsDesPages() {
  // The designated initializers have to follow the order in which DescriptionPage declares its
  // members, or the code does not compile. Entry i uses kPagesTemps[i] and carries number i + 1,
  // so a page inserted in the middle shifts the numbers after it, and with them the level keys of
  // their exercises.
  QList<DescriptionPage> pages;
  // The place of an exercise in the list decides its button and its key: the fourth entry here
  // gets button 4 and level "1.4". Swapping two entries would put a description on another
  // exercise. The regular column holds buttons 1 to 10, the tenth at 2400 + 9 * 600 = 7800; the
  // constructor places entries 11 and 12 itself, between the two command buttons on the right.
  pages.append({.nom = nomsFenêtres::kPagesTemps[0],
                .numéro = 1,
                .légende = QStringLiteral("Présent de l'indicatif"),
                .titre = QStringLiteral("Présent de l'indicatif"),
                .titreGauche = 3375,
                .titreHaut = 240,
                .label1Gauche = 465,
                .label1Haut = 1485,
                .nomHaut = 1560,
                .classeGauche = 9585,
                .boutonsGauche = 480,
                .premierHaut = 2400,
                .pas = 600,
                .labelsGauche = 1200,
                .conjugGauche = 8760,
                .conjugHaut = 2400,
                .retourGauche = 8760,
                .retourHaut = 7320,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ"),
                .exercices = {
                    {QStringLiteral("lblPrésent1"),
                     QStringLiteral("Ecrire les verbes du premier groupe (er) au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent2"),
                     QStringLiteral("Ecrire les verbes avoir et être au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent3"),
                     QStringLiteral("Ecrire les verbes du deuxième groupe au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent4"),
                     QStringLiteral("Ecrire les verbes en cer et ger au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent5"),
                     QStringLiteral("Ecrire les verbes eler, ener, eter, ever au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent6"),
                     QStringLiteral("Ecrire les verbes en ier, uer et yer au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent7"),
                     QStringLiteral("Ecrire les verbes aller, faire et dire au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent8"),
                     QStringLiteral("Ecrire les verbes du 3e groupe en ir au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent9"),
                     QStringLiteral("Ecrire les verbes du 3e groupe en dre au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent10"),
                     QStringLiteral("Ecrire les verbes du 3e groupe en tre au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent11"),
                     QStringLiteral("Ecrire les verbes du 3e groupe en oir au présent de l'indicatif.")},
                    {QStringLiteral("lblPrésent12"),
                     QStringLiteral("Ecrire les verbes du 3e groupe en ire et ivre au présent de l'indicatif.")},
                }});
  // Ten rows fill the left column down to 7800 + 405 = 8205 of the 8535 available, so the two
  // command buttons stand one above the other on the right. The digits in a label name are not the
  // button number: "Label2" belongs to button 7 here.
  pages.append({.nom = nomsFenêtres::kPagesTemps[1],
                .numéro = 2,
                .légende = QStringLiteral("Futur simple"),
                .titre = QStringLiteral("Futur simple"),
                .titreGauche = 3375,
                .titreHaut = 240,
                .label1Gauche = 465,
                .label1Haut = 1485,
                .nomHaut = 1560,
                .classeGauche = 9585,
                .boutonsGauche = 840,
                .premierHaut = 2400,
                .pas = 600,
                .labelsGauche = 1680,
                .conjugGauche = 8400,
                .conjugHaut = 2760,
                .retourGauche = 8400,
                .retourHaut = 4560,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ"),
                .exercices = {
                    {QStringLiteral("lblFutur1"),
                     QStringLiteral("Ecrire les verbes du premier groupe (er) au futur simple.")},
                    {QStringLiteral("lblFutur2"), QStringLiteral("Ecrire les verbes avoir et être au futur simple.")},
                    {QStringLiteral("lblFutur3"),
                     QStringLiteral("Ecrire les verbes du deuxième groupe au futur simple.")},
                    {QStringLiteral("lblFutur4"),
                     QStringLiteral("Ecrire les verbes en eler, ener, eter, ever au futur simple.")},
                    {QStringLiteral("lblFutur5"),
                     QStringLiteral("Ecrire les verbes en ier, uer et en yer au futur simple.")},
                    {QStringLiteral("lblFutur6"), QStringLiteral("Ecrire les verbes aller et faire au futur simple.")},
                    {QStringLiteral("Label2"),
                     QStringLiteral("Ecrire les verbes du troisième groupe en ir et ire au futur simple.")},
                    {QStringLiteral("Label3"),
                     QStringLiteral("Ecrire les verbes du troisième groupe en oir et oire au futur simple.")},
                    {QStringLiteral("Label4"),
                     QStringLiteral("Ecrire les verbes du troisième groupe en dre au futur simple.")},
                    {QStringLiteral("Label5"),
                     QStringLiteral("Ecrire les verbes du troisième groupe en tre au futur simple.")},
                }});
  // The rows are those of the Futur simple page; only the right-hand command column differs,
  // starting at 8280 instead of 8400 and with its second button at 4440.
  pages.append({.nom = nomsFenêtres::kPagesTemps[2],
                .numéro = 3,
                .légende = QStringLiteral("Imparfait"),
                .titre = QStringLiteral("Imparfait"),
                .titreGauche = 3375,
                .titreHaut = 240,
                .label1Gauche = 465,
                .label1Haut = 1485,
                .nomHaut = 1560,
                .classeGauche = 9585,
                .boutonsGauche = 840,
                .premierHaut = 2400,
                .pas = 600,
                .labelsGauche = 1680,
                .conjugGauche = 8280,
                .conjugHaut = 2760,
                .retourGauche = 8280,
                .retourHaut = 4440,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ"),
                .exercices = {
                    {QStringLiteral("lblImparfait1"),
                     QStringLiteral("Ecrire les verbes du premier groupe (er) à l'imparfait.")},
                    {QStringLiteral("lblImparfait2"), QStringLiteral("Ecrire les verbes avoir et être à l'imparfait.")},
                    {QStringLiteral("lblImparfait3"),
                     QStringLiteral("Ecrire les verbes du deuxième groupe à l'imparfait.")},
                    {QStringLiteral("lblImparfait4"), QStringLiteral("Ecrire les verbes en cer et ger à l'imparfait.")},
                    {QStringLiteral("lblImparfait5"),
                     QStringLiteral("Ecrire les verbes en ier, uer et en yer à l'imparfait.")},
                    {QStringLiteral("lblImparfait6"),
                     QStringLiteral("Ecrire les verbes aller et faire à l'imparfait.")},
                    {QStringLiteral("Label2"),
                     QStringLiteral("Ecrire les verbes du troisième groupe en ir et ire à l'imparfait.")},
                    {QStringLiteral("Label3"),
                     QStringLiteral("Ecrire les verbes du troisième groupe en oir et oire à l'imparfait.")},
                    {QStringLiteral("Label4"),
                     QStringLiteral("Ecrire les verbes du troisième groupe en dre à l'imparfait.")},
                    {QStringLiteral("Label5"),
                     QStringLiteral("Ecrire les verbes du troisième groupe en tre à l'imparfait.")},
                }});
  // From this page on the command buttons share one row under the exercises. The sixth button
  // stands at 2520 + 5 * 720 = 6120 and ends at 6525, above the row at 7080. A seventh would start
  // at 6840, end at 7245 and run into the height of that row.
  pages.append({.nom = nomsFenêtres::kPagesTemps[3],
                .numéro = 4,
                .légende = QStringLiteral("Passé simple"),
                .titre = QStringLiteral("Passé simple"),
                .titreGauche = 3375,
                .titreHaut = 360,
                .label1Gauche = 465,
                .label1Haut = 1605,
                .nomHaut = 1680,
                .classeGauche = 9585,
                .boutonsGauche = 1200,
                .premierHaut = 2520,
                .pas = 720,
                .labelsGauche = 2040,
                .conjugGauche = 2438,
                .conjugHaut = 7080,
                .retourGauche = 6638,
                .retourHaut = 7080,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ."),
                .exercices = {
                    {QStringLiteral("lblPassSim1"),
                     QStringLiteral("Ecrire les verbes du premier groupe (er) au passé simple.")},
                    {QStringLiteral("lblPassSim2"), QStringLiteral("Ecrire les verbes avoir et être au passé simple.")},
                    {QStringLiteral("lblPassSim3"),
                     QStringLiteral("Ecrire les verbes en ir (2e et 3e groupe) au passé simple.")},
                    {QStringLiteral("lblPassSim4"), QStringLiteral("Ecrire les verbes en cer et ger au passé simple.")},
                    {QStringLiteral("lblPassSim5"),
                     QStringLiteral("Ecrire les verbes en aire, ire, oir, oire, ure au passé simple.")},
                    {QStringLiteral("lblPassSim6"), QStringLiteral("Ecrire les verbes en dre et tre au passé simple.")},
                }});
  // Seven rows fit because the column starts higher, at 2160: the last button ends at 2160 + 6 *
  // 720 + 405 = 6885, which leaves 315 twips before the command row at 7200.
  pages.append({.nom = nomsFenêtres::kPagesTemps[4],
                .numéro = 5,
                .légende = QStringLiteral("Passé composé"),
                .titre = QStringLiteral("Passé composé"),
                .titreGauche = 3375,
                .titreHaut = 240,
                .label1Gauche = 480,
                .label1Haut = 1365,
                .nomHaut = 1440,
                .classeGauche = 9578,
                .boutonsGauche = 720,
                .premierHaut = 2160,
                .pas = 720,
                .labelsGauche = 1560,
                .conjugGauche = 2258,
                .conjugHaut = 7200,
                .retourGauche = 6818,
                .retourHaut = 7200,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ"),
                .exercices = {
                    {QStringLiteral("lblPassComp1"),
                     QStringLiteral("Ecrire les verbes du premier groupe au passé composé (auxiliaire avoir).")},
                    {QStringLiteral("lblPassComp2"),
                     QStringLiteral("Ecrire les verbes avoir et être au passé composé.")},
                    {QStringLiteral("lblPassComp3"),
                     QStringLiteral("Ecrire les verbes du deuxième groupe au passé composé.")},
                    {QStringLiteral("lblPassComp4"),
                     QStringLiteral("Ecrire les verbes du troisième groupe en dre et tre au passé composé.")},
                    {QStringLiteral("lblPassComp5"),
                     QStringLiteral("Ecrire les verbes du 3e groupe en ir, ire, oir et oire au passé composé (auxiliaire avoir).")},
                    {QStringLiteral("lblPassComp6"),
                     QStringLiteral("Ecrire les verbes en er au passé composé (auxiliaire être).")},
                    {QStringLiteral("lblPassComp7"),
                     QStringLiteral("Ecrire les verbes du 3e groupe en ir au passé composé (auxiliaire être).")},
                }});
  // With three exercises the step is widened to 1200, giving rows at 3360, 4560 and 5760. The
  // label names repeat those of the Passé composé page, so a name identifies a label only within
  // its own page.
  pages.append({.nom = nomsFenêtres::kPagesTemps[5],
                .numéro = 6,
                .légende = QStringLiteral("Futur antérieur"),
                .titre = QStringLiteral("Futur antérieur"),
                .titreGauche = 3375,
                .titreHaut = 600,
                .label1Gauche = 480,
                .label1Haut = 2085,
                .nomHaut = 2160,
                .classeGauche = 9585,
                .boutonsGauche = 1800,
                .premierHaut = 3360,
                .pas = 1200,
                .labelsGauche = 2640,
                .conjugGauche = 2258,
                .conjugHaut = 6960,
                .retourGauche = 6818,
                .retourHaut = 6960,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ"),
                .exercices = {
                    {QStringLiteral("lblPassComp1"),
                     QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire avoir au futur antérieur.")},
                    {QStringLiteral("lblPassComp2"),
                     QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire être au futur antérieur.")},
                    {QStringLiteral("lblPassComp3"),
                     QStringLiteral("Choisir entre le passé composé et le futur antérieur.")},
                }});
  // The places are the same as on the Futur antérieur page; the number, the names and the texts
  // differ. The two designs are separate entries, so a change of layout meant for both has to be
  // made twice.
  pages.append({.nom = nomsFenêtres::kPagesTemps[6],
                .numéro = 7,
                .légende = QStringLiteral("Plus-que-parfait"),
                .titre = QStringLiteral("Plus-que-parfait"),
                .titreGauche = 3375,
                .titreHaut = 600,
                .label1Gauche = 480,
                .label1Haut = 2085,
                .nomHaut = 2160,
                .classeGauche = 9585,
                .boutonsGauche = 1800,
                .premierHaut = 3360,
                .pas = 1200,
                .labelsGauche = 2640,
                .conjugGauche = 2258,
                .conjugHaut = 6960,
                .retourGauche = 6818,
                .retourHaut = 6960,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ"),
                .exercices = {
                    {QStringLiteral("lblPassComp1"),
                     QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire avoir au plus-que-parfait.")},
                    {QStringLiteral("lblPassComp2"),
                     QStringLiteral("Ecrire les verbes conjugués avec l'auxiliaire être au plus-que-parfait.")},
                    {QStringLiteral("lblPassComp3"),
                     QStringLiteral("Choisir entre le passé composé et le plus-que-parfait.")},
                }});
  // A step of 0 works because there is a single exercise: its row is 4680 + 0 * 0. A second entry
  // would land exactly on top of the first until a real step is given.
  pages.append({.nom = nomsFenêtres::kPagesTemps[7],
                .numéro = 8,
                .légende = QStringLiteral("Passé antérieur"),
                .titre = QStringLiteral("Passé antérieur"),
                .titreGauche = 3375,
                .titreHaut = 840,
                .label1Gauche = 480,
                .label1Haut = 2445,
                .nomHaut = 2520,
                .classeGauche = 9585,
                .boutonsGauche = 3518,
                .premierHaut = 4680,
                .pas = 0,
                .labelsGauche = 4358,
                .conjugGauche = 2258,
                .conjugHaut = 6600,
                .retourGauche = 6818,
                .retourHaut = 6600,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ"),
                .exercices = {
                    {QStringLiteral("lblPassComp1"), QStringLiteral("Ecrire les verbes au passé antérieur.")},
                }});
  // The label names come back from the Futur simple page, but "Label2" is button 5 here and button
  // 7 there. That fifth exercise is also one of the cases in garderFocus, which tests page and
  // button numbers, so moving it in the list means changing the test too.
  pages.append({.nom = nomsFenêtres::kPagesTemps[8],
                .numéro = 9,
                .légende = QStringLiteral("Conditionnel présent"),
                .titre = QStringLiteral("Conditionnel présent"),
                .titreGauche = 3360,
                .titreHaut = 600,
                .label1Gauche = 465,
                .label1Haut = 2085,
                .nomHaut = 2160,
                .classeGauche = 9585,
                .boutonsGauche = 840,
                .premierHaut = 3240,
                .pas = 720,
                .labelsGauche = 1680,
                .conjugGauche = 2318,
                .conjugHaut = 7080,
                .retourGauche = 6758,
                .retourHaut = 7080,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ"),
                .exercices = {
                    {QStringLiteral("lblFutur1"),
                     QStringLiteral("Ecrire les verbes du 1er et du 2e groupe au présent du conditionnel.")},
                    {QStringLiteral("lblFutur2"),
                     QStringLiteral("Ecrire les verbes avoir, être , aller et faire au présent du conditionnel.")},
                    {QStringLiteral("lblFutur3"),
                     QStringLiteral("Ecrire les verbes en eler, ener, eter, ever, ier, uer, ouer, et yer au présent du conditionnel.")},
                    {QStringLiteral("lblFutur4"),
                     QStringLiteral("Ecrire les verbes du troisième groupe au présent du conditionnel.")},
                    {QStringLiteral("Label2"),
                     QStringLiteral("Choisir entre le futur simple et le présent du conditionnel.")},
                }});
  // The caption and the heading are separate fields and differ here: légende becomes the window
  // title, "Présent du subjonctif", while titre is the large text in the page, "Subjonctif
  // présent".
  pages.append({.nom = nomsFenêtres::kPagesTemps[9],
                .numéro = 10,
                .légende = QStringLiteral("Présent du subjonctif"),
                .titre = QStringLiteral("Subjonctif présent"),
                .titreGauche = 3375,
                .titreHaut = 480,
                .label1Gauche = 465,
                .label1Haut = 1845,
                .nomHaut = 1920,
                .classeGauche = 9585,
                .boutonsGauche = 1200,
                .premierHaut = 3000,
                .pas = 840,
                .labelsGauche = 2040,
                .conjugGauche = 2438,
                .conjugHaut = 7200,
                .retourGauche = 6638,
                .retourHaut = 7200,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ."),
                .exercices = {
                    {QStringLiteral("lblPrésSub1"),
                     QStringLiteral("Ecrire les verbes du premier groupe au présent du subjonctif.")},
                    {QStringLiteral("lblPrésSub2"),
                     QStringLiteral("Ecrire les verbes avoir, être, aller, faire et dire au présent du subjonctif.")},
                    {QStringLiteral("lblPrésSub3"),
                     QStringLiteral("Ecrire les verbes du 2e groupe au présent du subjonctif.")},
                    {QStringLiteral("lblPrésSub4"),
                     QStringLiteral("Ecrire les verbes du 3e groupe en dre et tre au présent du subjonctif.")},
                    {QStringLiteral("lblPrésSub5"),
                     QStringLiteral("Ecrire les verbes du 3e groupe en ir, ire, oir, oire au présent du subjonctif.")},
                }});
  // This takes over the layout of the Présent du subjonctif page. The constructor adds the
  // reminder about capital letters when it meets number 11, so renumbering this page would move
  // the reminder to another one.
  pages.append({.nom = nomsFenêtres::kPagesTemps[10],
                .numéro = 11,
                .légende = QStringLiteral("Présent de l'impératif"),
                .titre = QStringLiteral("Impératif présent"),
                .titreGauche = 3375,
                .titreHaut = 480,
                .label1Gauche = 465,
                .label1Haut = 1845,
                .nomHaut = 1920,
                .classeGauche = 9585,
                .boutonsGauche = 1200,
                .premierHaut = 3000,
                .pas = 840,
                .labelsGauche = 2040,
                .conjugGauche = 2438,
                .conjugHaut = 7200,
                .retourGauche = 6638,
                .retourHaut = 7200,
                .infoBulleRetour = QStringLiteral("Clique ici pour revenir à la page de départ."),
                .exercices = {
                    {QStringLiteral("lblPrésImp1"),
                     QStringLiteral("Ecrire les verbes du premier groupe au présent de l'impératif.")},
                    {QStringLiteral("lblPrésImp2"),
                     QStringLiteral("Ecrire les verbes avoir, être, aller, faire et dire au présent de l'impératif.")},
                    {QStringLiteral("lblPrésImp3"),
                     QStringLiteral("Ecrire les verbes du 2e groupe au présent de l'impératif.")},
                    {QStringLiteral("lblPrésImp4"),
                     QStringLiteral("Ecrire les verbes en cer, ger, ier, ouer et yer au présent de l'impératif.")},
                    {QStringLiteral("lblPrésImp5"),
                     QStringLiteral("Ecrire les verbes du troisième groupe au présent de l'impératif.")},
                }});
  return pages;
}

}  // namespace

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference or loop over it without a copy. It is const, which means that a design cannot be
// altered for one window alone.
const QList<DescriptionPage>& descriptionsPages() {
  static const QList<DescriptionPage> pages = dessinsDesPages();
  return pages;
}

namespace {
// These two tips are the same on all pages. The tip of the return button is part of the design
// instead, because its text ends with a full stop on pages 4, 10 and 11 and without one on the
// others.
const QString kInfoBulleExercice = QStringLiteral("Clique ici pour passer à l'exercice.");
const QString kInfoBulleConjug = QStringLiteral("Clique ici pour voir la conjugaison d'un verbe que tu choisiras.");

// The exercise buttons after which the focus stays where the click put it.
bool garderFocus(int page, int bouton) { return bouton == 1 || (page == 2 && bouton == 10) || (page == 9 && bouton == 5); }
}  // namespace

// The source is received by value and moved into the member, so the body and the handlers must use
// source_, as source may be empty afterwards. The handlers also go through the members rather than
// through d, a reference that need not outlive the constructor.
PageTemps::PageTemps(Programme& programme, const DescriptionPage& d, SourceExercices source)
    : programme_(programme), description_(d), source_(std::move(source)) {
  setObjectName(d.nom);
  setWindowTitle(d.légende);
  // The size is fixed because the controls have absolute places and no layout would move them if
  // the window were resized.
  setFixedSize(apparence::pixels(11850), apparence::pixels(8535));
  apparence::couleurFond(this, apparence::couleur(0xC0C0FF));
  // In Qt, child widgets without a font of their own inherit this one; the controls made below are
  // given theirs explicitly.
  setFont(police(QStringLiteral("Times New Roman"), 12));

  lblTitre = controles::étiquette(this, QStringLiteral("TEMPIRA"), police(QStringLiteral("Times New Roman"), 36),
                                  0xE0E0E0, 0x0000FF);
  controles::bordure(lblTitre);
  ajuster(lblTitre, d.titreGauche, d.titreHaut);

  Label1 = controles::étiquette(this, d.titre, police(QStringLiteral("Times New Roman"), 27.75), 0xC0C0FF, 0xFF0000);
  ajuster(Label1, d.label1Gauche, d.label1Haut);

  const QFont nomClasse = police(QStringLiteral("Times New Roman"), 18.75, true);
  // The name and the class are read from the program's state once, while the page is built. The
  // box of the name runs from 5220 to 9195, just short of the class box at about 9585.
  lblNomElève = controles::légendeCentrée(this, programme.état.nomElève(), nomClasse, 0xFFC0C0, 0xFF0000, 5220,
                                          d.nomHaut, 3975, 495);
  lblClasse = controles::légendeCentrée(this, programme.état.classe(), nomClasse, 0xC0E0FF, 0x000000, d.classeGauche,
                                        d.nomHaut, 1815, 495);

  const QFont policeBouton = police(QStringLiteral("Times New Roman"), 18);
  const QFont policeDescription = police(QStringLiteral("Times New Roman"), 14.25);
  // Buttons count from 1 and the list from 0, hence n - 1. nbBoutons() must not exceed the number
  // of exercises, or the index would run past the end of the list.
  for (int n = 1; n <= d.nbBoutons(); ++n) {
    QPushButton* b = controles::bouton(this, QString::number(n), policeBouton);
    b->setObjectName(QStringLiteral("cmd%1").arg(n));
    b->setToolTip(kInfoBulleExercice);
    QLabel* l = controles::étiquette(this, d.exercices[n - 1].description, policeDescription, 0xC0FFFF);
    l->setObjectName(d.exercices[n - 1].nomLabel);
    // In the regular column, button 11 of page 1 would start at 2400 + 10 * 600 = 8400 and end at
    // 8805, below the window's height of 8535.
    if (d.numéro == 1 && n >= 11) {
      // The last two exercises of the first page stand in a second column,
      // their descriptions wrapped in a narrow box.
      const int haut = n == 11 ? 4155 : 5925;
      // The else branch of haut stands for button 12 alone. A thirteenth exercise on this page
      // would get the same place as the twelfth and cover it.
      placer(b, 8400, haut, 495, 405);
      l->setWordWrap(true);
      // The width has to be fixed before adjustSize, which then works out the height the wrapped
      // text needs at that width. The call to placer gives a position only and leaves this size to
      // stand.
      l->setFixedWidth(apparence::pixels(2370));
      l->adjustSize();
      placer(l, 9120, n == 11 ? 3840 : 5490);
    } else {
      // The first button stands at premierHaut itself and each further one a step lower: on page
      // 4, button 3 is at 2520 + 2 * 720 = 3960. The description starts 45 twips lower than its
      // button, at 4005.
      const int haut = d.premierHaut + (n - 1) * d.pas;
      placer(b, d.boutonsGauche, haut, 495, 405);
      ajuster(l, d.labelsGauche, haut + 45);
    }
    // n is captured by value, since the loop variable changes and is gone by the time of a click.
    // With the page as context object, Qt drops the connection when the page is destroyed.
    QObject::connect(b, &QPushButton::clicked, this, [this, n] { choisirExercice(n); });
    // Both lists grow together, so cmd[n - 1] and descriptions[n - 1] belong to the same exercise,
    // and cmd.first() is button 1.
    cmd.append(b);
    descriptions.append(l);
  }

  // Page 1 has its own font for the two command buttons; the other ten share the second one.
  const QFont policeCommandes = d.numéro == 1 ? police(QStringLiteral("Times New Roman"), 15.75)
                                              : police(QStringLiteral("MS Sans Serif"), 13.5);
  // In a Qt button text the & makes the next letter a shortcut, here Alt+V. The return button uses
  // Alt+R, so a new text on this page needs another letter.
  cmdConjug = controles::bouton(this, QStringLiteral("&Voir la conjugaison d'un verbe"), policeCommandes, true);
  cmdConjug->setToolTip(kInfoBulleConjug);
  placer(cmdConjug, d.conjugGauche, d.conjugHaut, 2775, 855);
  QObject::connect(cmdConjug, &QPushButton::clicked, this, [this] { voirConjugaison(); });

  cmdRetour = controles::bouton(this, QStringLiteral("&Retour à la page principale"), policeCommandes, true);
  cmdRetour->setToolTip(d.infoBulleRetour);
  placer(cmdRetour, d.retourGauche, d.retourHaut, 2775, 855);
  // The name handed over is the one the page was registered under, taken from the member so that
  // it is still valid when the click comes.
  QObject::connect(cmdRetour, &QPushButton::clicked, this,
                   [this] { renvoi::déchargerPlusTard(programme_, this, description_.nom); });

  // Label2 is created on page 11 alone, so code that uses this member has to check the page first.
  // The box covers 8880 to 11175 across, to the right of the exercise column. It is unrelated to
  // the exercise labels whose object name is "Label2".
  if (d.numéro == 11) {
    Label2 = controles::légende(this, QStringLiteral("N'oublie pas de taper la majuscule au début de chaque phrase !"),
                                police(QStringLiteral("Times New Roman"), 12, true), 0xFFFF00);
    controles::bordure(Label2);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    placer(Label2, 8880, 4395, 2295, 975);
  }
}

// The key is text, not a decimal number: page 1 gives "1.1" for its first button and "1.10" for
// its tenth, which would be equal as numbers. A source must use exactly this form.
QString PageTemps::niveau(int n) const { return QStringLiteral("%1.%2").arg(description_.numéro).arg(n); }

// Runs the whole hand-over for button n, counted from 1. The order matters: the exercise window is
// shown last, once the data is stored and written, so that it does not start on the exercise of an
// earlier click.
void PageTemps::choisirExercice(int n) {
  // The focus goes back to button 1 before anything can fail, so it moves even when a message
  // follows. For button 1 the move would change nothing; the other exceptions are the last buttons
  // of pages 2 and 9. The list must not be empty here, as first() needs an element.
  if (!garderFocus(description_.numéro, n)) cmd.first()->setFocus();
  // Calling an empty std::function would throw, so a page without a source is treated like a
  // source that does not know the level: both give nullopt and lead to the same message.
  const auto entrée = source_ ? source_(niveau(n)) : std::nullopt;
  if (!entrée) {
    programme_.services.messages.erreur(QStringLiteral("Cet exercice n'est pas disponible !"));
    return;
  }
  // From here on the page holds the new exercise, even if the write below fails. When the source
  // finds nothing, the code returns earlier and the previous exercise stays in place.
  données = *entrée;
  // If the file cannot be written, the run is given up and the exercise window stays closed,
  // although the data is already in memory.
  if (!exercice::écrireFichExercice(données)) {
    programme_.services.messages.erreur(QStringLiteral("L'exercice n'a pas pu être préparé !"));
    return;
  }
  // The exercise travels a second time, as lines passed with the request to show the window. Both
  // forms come from the same données, so the file and the lines describe one exercise.
  programme_.montrer(nomsFenêtres::kExercice, exercice::versLignes(données));
}

void PageTemps::voirConjugaison() {
  // The result of the input is used directly, so saisir has to hand back the text before the
  // method can go on.
  const QString verbeChoisi =
      programme_.services.saisie.saisir(QStringLiteral("Tapez l'infinitif du verbe"), QStringLiteral("Choix de l'infinitif"));
  // An empty answer ends the request without a message and without opening a window. Other text is
  // passed on as typed; this method does not check that it is an infinitive.
  if (verbeChoisi.isEmpty()) return;
  renvoi::montrerConjugaison(programme_, verbeChoisi);
}
