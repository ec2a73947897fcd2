/*
 * Runs each test on a Programme of its own: SetUp() registers the application's windows, then
 * recording windows and commands under the names the main window uses. début_ stays null until
 * démarrer() has run, and menu(), étatMenus() and étatBoutons() go through it, so a test writes
 * its data files, calls démarrer(), then asks for states.
 */
#include "Principal.h"

#include "FenetresApp.h"
#include "FichierTexte.h"

void PrintTo(const MessageVu& vu, std::ostream* os) {
  *os << "{\"" << vu.texte.toStdString() << "\", \"" << vu.titre.toStdString() << "\", icône "
      << static_cast<int>(vu.icône) << ", boutons " << static_cast<int>(vu.boutons) << "}";
}

void écrireListesDeVerbes() {
  const std::pair<const char*, QStringList> listes[] = {
      {"verbes_non_conj.txt", {"clore", "éclore"}}, {"conjug_vb_a.txt", {"aimer", "aller"}}, {"conjug_vb_c.txt", {"clore", "chanter"}}, {"conjug_vb_l.txt", {"laver"}}, {"conjug_vb_s.txt", {"sortir"}}, {"conjug_vb_é.txt", {"émouvoir"}}};
  // A failed write leaves only this function: the later lists are not written, but the caller goes
  // on.
  for (const auto& [nom, lignes] : listes) ASSERT_TRUE(fichier::écrireLignes(QString::fromUtf8(nom), lignes)) << nom;
}

void Principal::SetUp() {
  DossierTest::SetUp();
  p_ = std::make_unique<Programme>(f_.services);
  enregistrerFenêtresApp(*p_);
  for (const char* nom : {"frmPrésent", "frmFutur", "frmImparfait", "frmPasSim", "frmPasCom", "frmFutAnt", "frmPluPar",
                          "frmPasAnt", "frmPrésCond", "frmPrésSub", "frmPrésImp", "frmExercice", "frmConjug"})
    p_->enregistrer(QString::fromUtf8(nom), [](Programme&) { return new FenêtreTémoin; });
  for (const char* nom : {"mnuLectRésultElève", "mnuLectRésultElèves", "mnuImpRésultElèveChoisi",
                          "mnuImpRésultatsElèves", "mnuSupRésultElevChoisi", "mnuSuppRésultatsElèves"}) {
    const QString n = QString::fromUtf8(nom);
    // n is captured by value because the command runs long after this loop has ended.
    p_->enregistrerCommande(n, [this, n] { commandesExécutées.append(n); });
  }
}

void Principal::TearDown() {
  p_->fermerTout();
  // Deleted while the Programme still exists. A test that deletes the window itself must set
  // début_ to null, as a second delete would be an error; null is fine here.
  delete début_;
  p_.reset();
  DossierTest::TearDown();
}

void Principal::élèveParDéfaut(const QString& classe, const QString& élève) {
  écrire("CLASSES.txt", {classe});
  if (!élève.isEmpty()) écrire("ELEVES" + classe + ".txt", {élève});
  écrire("DEFAUT.txt", {classe, élève});
}

FenêtreDébut* Principal::démarrer() {
  p_->montrer(QStringLiteral("frmDébut"));
  début_ = p_->fenêtre<FenêtreDébut>(QStringLiteral("frmDébut"));
  return début_;
}

QString Principal::étatMenus() const {
  QString état;
  for (const char* nom : {"mnuLectRésultElève", "mnuImpRésultElèveChoisi", "mnuLectRésultElèves",
                          "mnuImpRésultatsElèves", "mnuSupRésultElevChoisi", "mnuSuppRésultatsElèves", "mnuEleveDefaut",
                          "mnuEnleverEleveDefaut"})
    état += menu(QString::fromUtf8(nom))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
  return état;
}

QString Principal::étatBoutons() const {
  int actifs = 0;
  // isEnabledTo() leaves out the state of the main window itself, so an open dialog that disables
  // it does not turn "1" into "0". Five enabled buttons out of 11 give "?".
  for (QPushButton* b : début_->cmd) actifs += b->isEnabledTo(début_);
  return actifs == 11 ? QStringLiteral("1") : actifs == 0 ? QStringLiteral("0")
                                                          : QStringLiteral("?");
}
