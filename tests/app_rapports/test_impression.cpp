// The two print commands, checked on whole documents (text and font of every
// piece) through the scripted printer.
#include <gtest/gtest.h>

#include "Banc.h"

using Morceau = FausseImprimante::Morceau;

namespace {

// Titles and headings are expected in kT and result lines in kC, a fixed-pitch font, where the
// columns that ligneRésultat pads with blanks stay aligned.
const QString kT = QStringLiteral("Times New Roman");
const QString kC = QStringLiteral("Courier New");
// kE2 and kE3 are two pieces of one printed line: the expected documents give kE2 without a line
// end, so kE3 continues behind it. Blanks are compared too, so changing one here breaks the
// comparison.
const QString kE1 = QStringLiteral("       Niveau                             Nombre de                          Nombre");
const QString kE2 = QStringLiteral("                               réponses justes au premier essai           d'aides");
const QString kE3 = QStringLiteral("                                  Score                                               Date");

// Builds one expected piece. The line end comes last here because few pieces go without it.
Morceau m(const QString& texte, const QString& police, double taille, bool gras = false, bool italique = false,
          bool souligné = false, bool fin = true) {
  // The order differs from the parameters: fin is the second member of Morceau. Several members
  // are bool, so a swapped pair would still compile and only show as a failed comparison.
  return {texte, fin, police, taille, gras, italique, souligné};
}

// The tests expect this notice first, before any prompt result or failure message, even when
// nothing gets printed.
const QString kPrête = QStringLiteral("L'imprimante est-elle prête ?");

}  // namespace

class ImpressionElève : public BancRapports {};

TEST_F(ImpressionElève, ImprimeLeFichierEntierSousLEnTête) {
  // Levels of three and four characters check the padding as well: "1.4" with 13 blanks and "11.5"
  // with 12 both take 16 columns.
  const QString a = ligneRésultat("1.4", 9, 0, 90, "24/01/2008");
  const QString b = ligneRésultat("11.5", 10, 0, 100, "15/12/2008");
  // Each result is followed by an empty line in the file, and those empty lines must come out as
  // pieces of their own.
  écrire("Léa.txt", {a, "", b, ""});
  choisir("CM1", "Léa");
  ASSERT_TRUE(programme.exécuter("mnuImpRésultElèveChoisi"));

  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu(kPrête)}));
  // A fatal check, because the comparisons below index the first document.
  ASSERT_EQ(f.imprimante.documents.size(), 1);
  // Fonts are compared piece by piece, so even the empty line under the title counts: it is still
  // underlined, and the headings after it are not.
  EXPECT_EQ(f.imprimante.documents[0], (QList<Morceau>{
                                           m("", kT, 14),
                                           m("Résultats de Léa", kT, 14, false, false, true),
                                           m("", kT, 14, false, false, true),
                                           m(kE1, kT, 10),
                                           m(kE2, kT, 10, false, false, false, false),
                                           m(kE3, kT, 10),
                                           m(a, kC, 12),
                                           m("", kC, 12),
                                           m(b, kC, 12),
                                           m("", kC, 12),
                                       }));
  // Ten pieces make nine lines, since kE2 and kE3 join.
  EXPECT_EQ(FausseImprimante::lignes(f.imprimante.documents[0]),
            (QStringList{"", "Résultats de Léa", "", kE1, kE2 + kE3, a, "", b, ""}));
  // The teacher menus are used up; the pupil's own menu and the buttons stay.
  EXPECT_EQ(menus(), (QList<bool>{true, false, false, false, false, false, false, false}));
  EXPECT_TRUE(boutonsTemps());
}

TEST_F(ImpressionElève, SansElèveOuSansFichierNImprimeRien) {
  // Three ways to have nothing to print: no pupil, a pupil without a file, and a refused name
  // whose file does exist.
  for (const QString& élève : {QString(), QStringLiteral("Paul"), QStringLiteral("CLASSES")}) {
    f.messages.vus.clear();
    // The file holds a well-formed result line, so reading it by mistake would produce a document
    // and fail the test.
    écrire("CLASSES.txt", {ligneRésultat("1.1", 9, 0, 90, "24/01/2008")});  // never read as results
    // Switches the menus on again, so the state checked at the end of the pass comes from this
    // command and not from the previous one.
    choisir("CM1", élève);
    programme.exécuter("mnuImpRésultElèveChoisi");
    EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu(kPrête)})) << élève.toStdString();
    EXPECT_TRUE(f.imprimante.documents.isEmpty()) << élève.toStdString();
    // Checked besides the finished documents, so that a page begun and then abandoned is noticed
    // too.
    EXPECT_TRUE(f.imprimante.enCours.isEmpty()) << élève.toStdString();
    EXPECT_EQ(menus(), (QList<bool>{true, false, false, false, false, false, false, false}));
  }
}

TEST_F(ImpressionElève, UneImpressionQuiEchoueLeDit) {
  écrire("Léa.txt", {ligneRésultat("1.4", 9, 0, 90, "24/01/2008"), ""});
  choisir("CM1", "Léa");
  f.imprimante.réussit = false;
  programme.exécuter("mnuImpRésultElèveChoisi");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu(kPrête), erreurVue("L'impression a échoué !")}));
}

class ImpressionNiveau : public BancRapports {
 protected:
  // The page up to the headings, for a level with a title.
  static QList<Morceau> enTête(const QString& niveau, const QString& titre) {
    // The level and its title share a line because the first piece has no line end. The two empty
    // pieces differ only in style, italic then bold, and both are part of the comparison.
    return {m("", kT, 12),
            m(niveau + "   ", kT, 16, false, true, true, false),
            m(titre, kT, 16, false, true, true),
            m("", kT, 12, false, true, false),
            m("", kT, 12, true, false, false),
            m(kE1, kT, 10),
            m(kE2, kT, 10, false, false, false, false),
            m(kE3, kT, 10)};
  }
  // Unlike the single pupil's report, no empty line follows the name and the file's empty lines
  // are left out. With an empty list only the title remains.
  static QList<Morceau> élève(const QString& nom, const QStringList& lignes) {
    QList<Morceau> d{m("", kT, 14), m("Résultats de " + nom, kT, 14, false, false, true)};
    for (const QString& l : lignes) d.append(m(l, kC, 12));
    return d;
  }
};

TEST_F(ImpressionNiveau, ImprimeLesLignesDuNiveauDeChaqueElève) {
  const QString l11a = ligneRésultat("1.1", 9, 0, 90, "24/01/2008");
  // "1.10" begins with "1.1", so a comparison by prefix would wrongly print this line.
  const QString l110 = ligneRésultat("1.10", 5, 2, 50, "25/01/2008");
  const QString l11b = ligneRésultat("1.1", 10, 0, 100, "26/01/2008");
  const QString l12 = ligneRésultat("1.2", 4, 1, 40, "26/01/2008");
  // Paul has no file and Zoé has no line for this level; both still get their title.
  écrire("ELEVESCM1.txt", {"Léa", "Paul", "Zoé", "DEFAUT"});
  écrire("Léa.txt", {l11a, "", l110, "", l11b, ""});
  écrire("Zoé.txt", {l12, ""});
  écrire("DEFAUT.txt", {l11a, ""});  // a refused name: shown, never read
  choisir("CM1", "Léa");
  // Five answers are refused (empty, below 1, above 13 twice, not a number) before "1.1" is taken,
  // which makes six prompts.
  f.saisie.réponses = {"", "0.5", "14", "13.5", "abc", "1.1"};
  programme.exécuter("mnuImpRésultatsElèves");

  EXPECT_EQ(f.saisie.demandes,
            QList<FausseSaisie::Demande>(6, {"Tapez le niveau choisi (Ex : 1.4)", "Choix du niveau"}));
  // The refused answers bring up no message; the prompt simply returns.
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu(kPrête)}));
  QList<Morceau> attendu =
      enTête("1.1", "Ecrire les verbes du premier groupe au présent de l'indicatif");
  attendu += élève("Léa", {l11a, l11b});
  attendu += élève("Paul", {});
  attendu += élève("Zoé", {});
  attendu += élève("DEFAUT", {});
  ASSERT_EQ(f.imprimante.documents.size(), 1);
  EXPECT_EQ(f.imprimante.documents[0], attendu);
  EXPECT_EQ(FausseImprimante::lignes(f.imprimante.documents[0]),
            (QStringList{"", "1.1   Ecrire les verbes du premier groupe au présent de l'indicatif", "", "", kE1,
                         kE2 + kE3, "", "Résultats de Léa", l11a, l11b, "", "Résultats de Paul", "",
                         "Résultats de Zoé", "", "Résultats de DEFAUT"}));
  EXPECT_EQ(menus(), (QList<bool>{true, false, false, false, false, false, false, false}));
}

// Annuler, Esc or the close box leave the prompt, at once or after answers
// it refused: the command ends there, with nothing printed and no word.
TEST_F(ImpressionNiveau, QuitterLInviteTermineLaCommandeSansRienImprimer) {
  écrire("ELEVESCM1.txt", {"Léa"});
  // The second script leaves at its fourth prompt; the "1.4" behind it must stay unused, or a page
  // would be printed.
  for (const auto& script : {std::deque<std::optional<QString>>{std::nullopt},
                             std::deque<std::optional<QString>>{"abc", "", "14", std::nullopt, "1.4"}}) {
    f.saisie.demandes.clear();
    f.messages.vus.clear();
    choisir("CM1", "Léa");
    f.saisie.réponses = script;
    programme.exécuter("mnuImpRésultatsElèves");
    EXPECT_EQ(f.saisie.demandes.size(), script.size() == 1 ? 1 : 4);
    EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu(kPrête)}));
    EXPECT_TRUE(f.imprimante.documents.isEmpty());
    EXPECT_TRUE(f.imprimante.enCours.isEmpty());
    EXPECT_EQ(menus(), (QList<bool>{true, false, false, false, false, false, false, false}));
  }
}

TEST_F(ImpressionNiveau, LesBornesDeLInviteSontAcceptées) {
  écrire("ELEVESCM1.txt", {"Léa"});
  // The prompt checks only the range, so "13" passes here although the next test shows that no
  // such level exists.
  for (const QString niveau : {"1", "11.5", "12", "13"}) {
    f.imprimante.documents.clear();
    f.saisie.demandes.clear();
    choisir("CM1", "Léa");
    f.saisie.réponses = {niveau};
    programme.exécuter("mnuImpRésultatsElèves");
    EXPECT_EQ(f.saisie.demandes.size(), 1) << niveau.toStdString();
    ASSERT_EQ(f.imprimante.documents.size(), 1);
    EXPECT_EQ(FausseImprimante::lignes(f.imprimante.documents[0])[1].left(niveau.size() + 3), niveau + "   ");
  }
}

TEST_F(ImpressionNiveau, UnNiveauInconnuLeDitEtTermineLaPage) {
  écrire("ELEVESCM1.txt", {"Léa"});
  // These pass the prompt but match no level: the lookup is exact, so a comma or a trailing blank
  // is enough to miss "1.4".
  for (const QString niveau : {"12.1", "13", "1.13", "1,4", "1.4 "}) {
    f.imprimante.documents.clear();
    choisir("CM1", "Léa");
    f.saisie.réponses = {niveau};
    programme.exécuter("mnuImpRésultatsElèves");
    ASSERT_EQ(f.imprimante.documents.size(), 1) << niveau.toStdString();
    // The page ends after the message, which takes the title's place and style: no headings and no
    // pupils follow.
    EXPECT_EQ(f.imprimante.documents[0],
              (QList<Morceau>{m("", kT, 12), m(niveau + "   ", kT, 16, false, true, true, false),
                              m("Ce niveau n'existe pas !", kT, 16, false, true, true)}));
  }
}

TEST_F(ImpressionNiveau, SansClasseRienNEstImprimé) {
  choisir("", "");
  f.saisie.réponses = {"1.4"};
  programme.exécuter("mnuImpRésultatsElèves");
  EXPECT_EQ(f.messages.vus,
            (QList<MessageVu>{avisVu(kPrête), erreurVue("Vous n'avez pas choisi le nom de la classe !")}));
  // The level is asked for before the missing class is reported, so one prompt is expected.
  EXPECT_EQ(f.saisie.demandes.size(), 1);
  EXPECT_TRUE(f.imprimante.documents.isEmpty());
  EXPECT_TRUE(f.imprimante.enCours.isEmpty());
}

TEST_F(ImpressionNiveau, SansListeDElèvesLaPageNaQueLEnTête) {
  // No ELEVESCM2.txt is written, and the missing list is not reported as an error. The empty pupil
  // name does not matter to this command.
  choisir("CM2", "");
  f.saisie.réponses = {"1.4"};
  programme.exécuter("mnuImpRésultatsElèves");
  ASSERT_EQ(f.imprimante.documents.size(), 1);
  EXPECT_EQ(f.imprimante.documents[0], enTête("1.4", "Ecrire les verbes en cer et ger au présent de l'indicatif"));
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu(kPrête)}));
}

TEST_F(ImpressionNiveau, UneImpressionQuiEchoueLeDit) {
  écrire("ELEVESCM1.txt", {"Léa"});
  choisir("CM1", "");
  // The failure message must follow the notice, as for the single pupil's report.
  f.imprimante.réussit = false;
  f.saisie.réponses = {"2.1"};
  programme.exécuter("mnuImpRésultatsElèves");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu(kPrête), erreurVue("L'impression a échoué !")}));
}
