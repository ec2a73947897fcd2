// The 11 tense pages: captions and layout, the exercise buttons and their
// hand-off, the focus rule, the conjugation button and the way back.
#include <QSet>
#include <QTest>
#include <QToolTip>

#include "Apparence.h"
#include "Banc.h"
#include "FenetreExercice.h"
#include "PagesTemps.h"

using apparence::couleur;
using apparence::pixels;

namespace {

class Pages : public Banc {
 protected:
  PageTemps* page(const QString& nom) {
    programme.montrer(nom);
    return programme.fenêtre<PageTemps>(nom);
  }
};

struct CasPage {
  const char* nom;
  const char* légende;
  const char* titre;
  int boutons;
  const char* retour;  // tooltip of cmdRetour
  friend void PrintTo(const CasPage& c, std::ostream* os) { *os << c.nom; }
};

class UnePage : public Pages, public ::testing::WithParamInterface<CasPage> {};

TEST_P(UnePage, LégendesBoutonsEtÉtiquettes) {
  const CasPage& c = GetParam();
  PageTemps* p = page(QString::fromUtf8(c.nom));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->windowTitle(), QString::fromUtf8(c.légende));
  EXPECT_EQ(p->Label1->text(), QString::fromUtf8(c.titre));
  EXPECT_EQ(p->Label1->font(), apparence::police(QStringLiteral("Times New Roman"), 27.75));
  EXPECT_EQ(p->Label1->palette().color(QPalette::WindowText), couleur(0xFF0000));
  EXPECT_EQ(p->lblTitre->text(), QStringLiteral("TEMPIRA"));
  EXPECT_EQ(p->palette().color(QPalette::Window), couleur(0xC0C0FF));
  EXPECT_EQ(p->size(), QSize(pixels(11850), pixels(8535)));
  EXPECT_EQ(p->lblClasse->text(), QStringLiteral("CM1"));
  EXPECT_EQ(p->lblNomElève->text(), QStringLiteral("Julie"));
  ASSERT_EQ(p->cmd.size(), c.boutons);
  ASSERT_EQ(p->descriptions.size(), c.boutons);
  for (int n = 1; n <= c.boutons; ++n) {
    QPushButton* b = p->cmd[n - 1];
    EXPECT_EQ(b->text(), QString::number(n));
    EXPECT_EQ(b->objectName(), QStringLiteral("cmd%1").arg(n));
    EXPECT_EQ(b->toolTip(), QStringLiteral("Clique ici pour passer à l'exercice."));
    EXPECT_EQ(b->size(), QSize(pixels(495), pixels(405)));
    EXPECT_EQ(p->niveau(n), QStringLiteral("%1.%2").arg(p->description().numéro).arg(n));
    EXPECT_EQ(p->descriptions[n - 1]->text(), p->description().exercices[n - 1].description);
    EXPECT_EQ(p->descriptions[n - 1]->palette().color(QPalette::Window), couleur(0xC0FFFF));
  }
  EXPECT_EQ(p->cmdConjug->text(), QStringLiteral("&Voir la conjugaison d'un verbe"));
  EXPECT_EQ(p->cmdConjug->toolTip(), QStringLiteral("Clique ici pour voir la conjugaison d'un verbe que tu choisiras."));
  EXPECT_EQ(p->cmdRetour->text(), QStringLiteral("&Retour à la page principale"));
  EXPECT_EQ(p->cmdRetour->toolTip(), QString::fromUtf8(c.retour));
  EXPECT_EQ(p->cmdConjug->size(), QSize(pixels(2775), pixels(855)));
  EXPECT_EQ(p->Label2 != nullptr, std::string(c.nom) == "frmPrésImp");
}

const char* kRetour = "Clique ici pour revenir à la page de départ";
const char* kRetourPoint = "Clique ici pour revenir à la page de départ.";

INSTANTIATE_TEST_SUITE_P(
    LesOnze, UnePage,
    ::testing::Values(CasPage{"frmPrésent", "Présent de l'indicatif", "Présent de l'indicatif", 12, kRetour},
                      CasPage{"frmFutur", "Futur simple", "Futur simple", 10, kRetour},
                      CasPage{"frmImparfait", "Imparfait", "Imparfait", 10, kRetour},
                      CasPage{"frmPasSim", "Passé simple", "Passé simple", 6, kRetourPoint},
                      CasPage{"frmPasCom", "Passé composé", "Passé composé", 7, kRetour},
                      CasPage{"frmFutAnt", "Futur antérieur", "Futur antérieur", 3, kRetour},
                      CasPage{"frmPluPar", "Plus-que-parfait", "Plus-que-parfait", 3, kRetour},
                      CasPage{"frmPasAnt", "Passé antérieur", "Passé antérieur", 1, kRetour},
                      CasPage{"frmPrésCond", "Conditionnel présent", "Conditionnel présent", 5, kRetour},
                      CasPage{"frmPrésSub", "Présent du subjonctif", "Subjonctif présent", 5, kRetourPoint},
                      CasPage{"frmPrésImp", "Présent de l'impératif", "Impératif présent", 5, kRetourPoint}),
    [](const auto& info) { return "page" + std::to_string(info.index + 1); });

TEST_F(Pages, SoixanteSeptCodesDeNiveauTousDifférents) {
  QSet<QString> codes;
  int total = 0;
  for (const DescriptionPage& d : descriptionsPages()) {
    for (int n = 1; n <= d.nbBoutons(); ++n) codes.insert(QStringLiteral("%1.%2").arg(d.numéro).arg(n));
    total += d.nbBoutons();
  }
  EXPECT_EQ(total, 67);
  EXPECT_EQ(codes.size(), 67);
  EXPECT_TRUE(codes.contains(QStringLiteral("1.10")));
  EXPECT_TRUE(codes.contains(QStringLiteral("11.5")));
}

TEST_F(Pages, PlacesParticulièresDuDessin) {
  PageTemps* p1 = page(QStringLiteral("frmPrésent"));
  EXPECT_EQ(p1->cmd[0]->pos(), QPoint(pixels(480), pixels(2400)));
  EXPECT_EQ(p1->cmd[9]->pos(), QPoint(pixels(480), pixels(2400 + 9 * 600)));
  EXPECT_EQ(p1->descriptions[9]->pos(), QPoint(pixels(1200), pixels(2400 + 9 * 600 + 45)));
  EXPECT_EQ(p1->cmd[10]->pos(), QPoint(pixels(8400), pixels(4155)));
  EXPECT_EQ(p1->cmd[11]->pos(), QPoint(pixels(8400), pixels(5925)));
  EXPECT_EQ(p1->descriptions[10]->geometry().topLeft(), QPoint(pixels(9120), pixels(3840)));
  EXPECT_EQ(p1->descriptions[11]->width(), pixels(2370));
  EXPECT_TRUE(p1->descriptions[11]->wordWrap());
  EXPECT_EQ(p1->cmdConjug->font(), apparence::police(QStringLiteral("Times New Roman"), 15.75));
  EXPECT_EQ(p1->cmdRetour->pos(), QPoint(pixels(8760), pixels(7320)));

  PageTemps* p5 = page(QStringLiteral("frmPasCom"));
  EXPECT_EQ(p5->lblClasse->geometry(), apparence::rect(9578, 1440, 1815, 495));
  EXPECT_EQ(p5->lblNomElève->geometry(), apparence::rect(5220, 1440, 3975, 495));
  EXPECT_EQ(p5->cmdConjug->font(), apparence::police(QStringLiteral("MS Sans Serif"), 13.5));
  EXPECT_EQ(p5->descriptions[6]->objectName(), QStringLiteral("lblPassComp7"));

  PageTemps* p8 = page(QStringLiteral("frmPasAnt"));
  EXPECT_EQ(p8->cmd[0]->pos(), QPoint(pixels(3518), pixels(4680)));
  EXPECT_EQ(p8->descriptions[0]->pos(), QPoint(pixels(4358), pixels(4725)));

  PageTemps* p9 = page(QStringLiteral("frmPrésCond"));
  EXPECT_EQ(p9->lblTitre->pos(), QPoint(pixels(3360), pixels(600)));
  EXPECT_EQ(p9->cmd[4]->pos(), QPoint(pixels(840), pixels(3240 + 4 * 720)));

  PageTemps* p11 = page(QStringLiteral("frmPrésImp"));
  ASSERT_NE(p11->Label2, nullptr);
  EXPECT_EQ(p11->Label2->text(), QStringLiteral("N'oublie pas de taper la majuscule au début de chaque phrase !"));
  EXPECT_EQ(p11->Label2->geometry(), apparence::rect(8880, 4395, 2295, 975));
  EXPECT_EQ(p11->Label2->palette().color(QPalette::Window), couleur(0xFFFF00));
}

TEST_F(Pages, UnBoutonDExerciceÉcritLeFichierEtOuvreLaFenêtreDExercice) {
  exercice::DonnéesExercice d = exerciceNuméroté(QStringLiteral("3.5"), QStringLiteral("Imparfait"));
  exercices[QStringLiteral("3.5")] = d;
  exercices[QStringLiteral("1.1")] = exerciceNuméroté(QStringLiteral("1.1"), QStringLiteral("Présent de l'indicatif"));
  page(QStringLiteral("frmPrésent"))->cmd[0]->click();
  auto* w = programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->niveau(), QStringLiteral("1.1"));
  w->txtVerbe2->setText(QStringLiteral("réponse 1"));
  w->cmdValider->click();
  EXPECT_EQ(w->séance().numQuestion(), 2);

  // Exercise 5 of page 3 while the window runs 1.1: question 1 of 3.5.
  PageTemps* p3 = page(QStringLiteral("frmImparfait"));
  QTest::mouseClick(p3->cmd[4], Qt::LeftButton);
  EXPECT_EQ(octets(QStringLiteral("FichExercice.txt")), cp1252(exercice::versLignes(d)));
  EXPECT_EQ(p3->données, d);
  EXPECT_EQ(w->niveau(), QStringLiteral("3.5"));
  EXPECT_EQ(w->lblTemps->text(), QStringLiteral("Imparfait"));
  EXPECT_EQ(w->séance().numQuestion(), 1);
  EXPECT_EQ(w->lblSco->text(), QStringLiteral("0"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(f.messages.vus.isEmpty());
}

// The focus goes back to cmd1 after every exercise button but the cmd1s,
// frmFutur.cmd10 and frmPrésCond.cmd5.
struct CasFocus {
  const char* page;
  int bouton;
  bool versCmd1;
  friend void PrintTo(const CasFocus& c, std::ostream* os) { *os << c.page << c.bouton; }
};

class Focus : public Pages, public ::testing::WithParamInterface<CasFocus> {};

TEST_P(Focus, RetourDuFocusSurLePremierBouton) {
  const CasFocus& c = GetParam();
  PageTemps* p = page(QString::fromUtf8(c.page));
  exercices[p->niveau(c.bouton)] = exerciceNuméroté(p->niveau(c.bouton));
  QTest::mouseClick(p->cmd[c.bouton - 1], Qt::LeftButton);
  EXPECT_EQ(p->focusWidget(), c.versCmd1 ? p->cmd[0] : p->cmd[c.bouton - 1]);
  EXPECT_EQ(programme.fenêtre<FenêtreExercice>(QStringLiteral("frmExercice"))->niveau(), p->niveau(c.bouton));
}

INSTANTIATE_TEST_SUITE_P(Boutons, Focus,
                         ::testing::Values(CasFocus{"frmPrésCond", 5, false}, CasFocus{"frmPrésCond", 2, true},
                                           CasFocus{"frmFutur", 10, false}, CasFocus{"frmFutur", 9, true},
                                           CasFocus{"frmPrésent", 1, false}, CasFocus{"frmPrésent", 12, true},
                                           CasFocus{"frmPasAnt", 1, false}, CasFocus{"frmPrésImp", 5, true}),
                         [](const auto& info) { return "cas" + std::to_string(info.index); });

TEST_F(Pages, ExerciceAbsentDuCatalogue) {
  PageTemps* p = page(QStringLiteral("frmFutur"));
  p->cmd[2]->click();
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("Cet exercice n'est pas disponible !"))});
  EXPECT_FALSE(existe(QStringLiteral("FichExercice.txt")));
  EXPECT_EQ(programme.chargée(QStringLiteral("frmExercice")), nullptr);
}

TEST_F(Pages, UnFichierDExerciceQuiNePeutPasÊtreÉcritArrêteLeBouton) {
  exercices[QStringLiteral("2.3")] = exerciceNuméroté(QStringLiteral("2.3"));
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("FichExercice.txt")));
  page(QStringLiteral("frmFutur"))->cmd[2]->click();
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("L'exercice n'a pas pu être préparé !"))});
  EXPECT_EQ(programme.chargée(QStringLiteral("frmExercice")), nullptr);
}

TEST_F(Pages, VoirLaConjugaisonÉcritLInfinitifTelQuIlEstTapé) {
  PageTemps* p = page(QStringLiteral("frmPasSim"));
  f.saisie.réponses = {QStringLiteral(" Aimer "), QString()};
  QTest::mouseClick(p->cmdConjug, Qt::LeftButton);
  const FausseSaisie::Demande demande{QStringLiteral("Tapez l'infinitif du verbe"), QStringLiteral("Choix de l'infinitif")};
  EXPECT_EQ(f.saisie.demandes, QList<FausseSaisie::Demande>{demande});
  EXPECT_EQ(octets(QStringLiteral("Infinitif.txt")), QByteArray(" Aimer \r\n"));
  ASSERT_NE(conjug, nullptr);
  EXPECT_EQ(conjug->montrée, 1);
  // Cancelled: nothing is written, nothing is shown.
  QTest::mouseClick(p->cmdConjug, Qt::LeftButton);
  EXPECT_EQ(f.saisie.demandes.size(), 2);
  EXPECT_EQ(octets(QStringLiteral("Infinitif.txt")), QByteArray(" Aimer \r\n"));
  EXPECT_EQ(conjug->montrée, 1);
  EXPECT_TRUE(f.messages.vus.isEmpty());
}

TEST_F(Pages, UnMotQueLeFichierNePeutPasTenirNEstPasTransmis) {
  PageTemps* p = page(QStringLiteral("frmPasSim"));
  f.saisie.réponses = {QStringLiteral("\u6728")};
  p->cmdConjug->click();
  EXPECT_EQ(f.messages.vus, QList<MessageVu>{erreurVue(QStringLiteral("Ce mot n'est pas un verbe !"))});
  EXPECT_FALSE(existe(QStringLiteral("Infinitif.txt")));
  EXPECT_EQ(conjug, nullptr);
}

TEST_F(Pages, RetourNeFermeQueSaProprePage) {
  exercices[QStringLiteral("6.1")] = exerciceNuméroté(QStringLiteral("6.1"));
  PageTemps* p6 = page(QStringLiteral("frmFutAnt"));
  page(QStringLiteral("frmPluPar"));
  p6->cmd[0]->click();
  QTest::mouseClick(p6->cmdRetour, Qt::LeftButton);
  traiter();
  EXPECT_EQ(programme.chargée(QStringLiteral("frmFutAnt")), nullptr);
  EXPECT_NE(programme.chargée(QStringLiteral("frmPluPar")), nullptr);
  EXPECT_NE(programme.chargée(QStringLiteral("frmExercice")), nullptr);
}

TEST_F(Pages, LeChoixDUnÉlèveSÉcritDansLaPageEtUnePageOuverteEnsuiteCopieLaFenêtrePrincipale) {
  PageTemps* p = page(QStringLiteral("frmPrésSub"));
  p->recevoirElève(QStringLiteral("Paul"));
  EXPECT_EQ(p->lblNomElève->text(), QStringLiteral("Paul"));
  classe.setText(QStringLiteral("CE2"));
  élève.setText(QStringLiteral("Zoé"));
  EXPECT_EQ(p->lblClasse->text(), QStringLiteral("CM1"));
  PageTemps* autre = page(QStringLiteral("frmPrésImp"));
  EXPECT_EQ(autre->lblClasse->text(), QStringLiteral("CE2"));
  EXPECT_EQ(autre->lblNomElève->text(), QStringLiteral("Zoé"));
}

}  // namespace

namespace {
TEST(Enregistrement, LesQuatorzeFenêtresDesExercices) {
  Fakes f;
  Programme p(f.services);
  enregistrerFenêtresExercices(p);
  for (const char* nom : {"frmPrésent", "frmFutur", "frmImparfait", "frmPasSim", "frmPasCom", "frmFutAnt", "frmPluPar",
                          "frmPasAnt", "frmPrésCond", "frmPrésSub", "frmPrésImp", "frmExercice", "frmBravo", "frmFin"})
    EXPECT_TRUE(p.connaît(QString::fromUtf8(nom))) << nom;
}
}  // namespace
