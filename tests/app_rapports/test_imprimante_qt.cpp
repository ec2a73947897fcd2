// The Qt printer: the print commands into a PDF file (TEMPIRA_PDF), read back
// with pdftotext and pdffonts, and onto a CUPS PDF printer when the machine
// has one as its default printer.
#include <QDateTime>
#include <limits>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include "Banc.h"
#include "ImprimanteQt.h"
#include "RapportNiveaux.h"

namespace {

// Output of a poppler tool, or nothing when it could not run.
std::optional<QString> outil(const QString& programme, const QStringList& arguments) {
  QProcess p;
  p.start(programme, arguments);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text lines of a PDF as pdftotext lays them out, trailing blanks and
// empty lines left out, and the number of pages. With a character width,
// text is placed on a grid of that pitch (the pitch of Courier New 12 keeps
// every column of the results lines); the page margin is taken off.
struct TextePdf {
  QStringList lignes;
  int pages = 0;
};
TextePdf lirePdf(const QString& fichier, double pas = 0) {
  TextePdf t;
  QStringList arguments = {"-enc", "UTF-8"};
  if (pas > 0) arguments << "-fixed" << QString::number(pas);
  else arguments << "-layout";
  const auto texte = outil("pdftotext", arguments << fichier << "-");
  EXPECT_TRUE(texte) << "pdftotext (poppler-utils) n'a pas pu lire " << fichier.toStdString();
  if (!texte) return t;
  for (const QString& page : texte->split(QChar('\f'))) {
    bool vide = true;
    for (QString ligne : page.split('\n')) {
      while (ligne.endsWith(' ')) ligne.chop(1);
      if (ligne.isEmpty()) continue;
      vide = false;
      t.lignes.append(ligne);
    }
    if (!vide) ++t.pages;
  }
  qsizetype marge = std::numeric_limits<qsizetype>::max();
  for (const QString& ligne : t.lignes) {
    qsizetype blancs = 0;
    while (ligne.at(blancs) == ' ') ++blancs;
    marge = std::min(marge, blancs);
  }
  for (QString& ligne : t.lignes) ligne.remove(0, marge);
  return t;
}

// The lines of a PDF that are results lines, on the grid of Courier New 12.
QStringList lignesRésultats(const QString& fichier) {
  QStringList choisies;
  for (const QString& ligne : lirePdf(fichier, 7.2).lignes)
    if (ligne.startsWith("   ") && ligne.size() > 3 && ligne.at(3).isDigit()) choisies.append(ligne);
  return choisies;
}

// The words of a PDF that stand, even in part, outside their page.
QStringList motsHorsPage(const QString& fichier) {
  const auto html = outil("pdftotext", {"-bbox", fichier, "-"});
  EXPECT_TRUE(html) << "pdftotext -bbox n'a pas pu lire " << fichier.toStdString();
  QStringList dehors;
  if (!html) return dehors;
  const QRegularExpression page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  const QRegularExpression mot(R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  double largeur = 0, hauteur = 0;
  int mots = 0;
  for (const QString& ligne : html->split('\n')) {
    if (const auto p = page.match(ligne); p.hasMatch()) {
      largeur = p.captured(1).toDouble();
      hauteur = p.captured(2).toDouble();
    } else if (const auto m = mot.match(ligne); m.hasMatch()) {
      ++mots;
      if (m.captured(1).toDouble() < 0 || m.captured(2).toDouble() < 0 || m.captured(3).toDouble() > largeur ||
          m.captured(4).toDouble() > hauteur)
        dehors.append(m.captured(5));
    }
  }
  EXPECT_GT(mots, 0);
  return dehors;
}

// True when the two texts have the same shape: blanks at the same places and
// one glyph for each letter, the same glyph wherever the letter comes back.
bool mêmeForme(const QString& vu, const QString& attendu) {
  if (vu.size() != attendu.size()) return false;
  QHash<QChar, QChar> aller, retour;
  for (qsizetype i = 0; i < vu.size(); ++i) {
    const QChar a = attendu.at(i), v = vu.at(i);
    if ((a == ' ') != (v == ' ')) return false;
    if (a == ' ') continue;
    if (aller.value(a, v) != v || retour.value(v, a) != a) return false;
    aller[a] = v;
    retour[v] = a;
  }
  return true;
}

TEST(MêmeForme, ComparerLesBlancsEtLesLettres) {
  EXPECT_TRUE(mêmeForme("xyz zx", "abc ca"));
  EXPECT_FALSE(mêmeForme("xyz zy", "abc ca"));
  EXPECT_FALSE(mêmeForme("xxz zx", "abc ca"));
  EXPECT_FALSE(mêmeForme("xyzz x", "abc ca"));
  EXPECT_FALSE(mêmeForme("xyz", "abc "));
}

QStringList policesPdf(const QString& fichier) {
  const auto sortie = outil("pdffonts", {fichier});
  EXPECT_TRUE(sortie) << "pdffonts (poppler-utils) n'a pas pu lire " << fichier.toStdString();
  QStringList noms;
  if (!sortie) return noms;
  for (const QString& ligne : sortie->split('\n').mid(2)) {
    QString nom = ligne.section(' ', 0, 0);
    nom = nom.mid(nom.indexOf('+') + 1);  // subset prefix
    if (!nom.isEmpty() && !noms.contains(nom)) noms.append(nom);
  }
  noms.sort();
  return noms;
}

}  // namespace

class ImprimanteQtTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    ancienPdf_ = qgetenv("TEMPIRA_PDF");
    pdf = QDir::current().absoluteFilePath("sortie.pdf");
    qputenv("TEMPIRA_PDF", pdf.toLocal8Bit());
    enregistrerRapports(programme);
  }
  void TearDown() override {
    programme.fermerTout();
    if (ancienPdf_.isNull()) qunsetenv("TEMPIRA_PDF");
    else qputenv("TEMPIRA_PDF", ancienPdf_);
    DossierTest::TearDown();
  }
  void choisir(const QString& classe, const QString& élève) {
    programme.état.définirClasse(classe);
    programme.état.définirNomElève(élève);
  }

  QString pdf;
  QByteArray ancienPdf_;
  Fakes f;
  std::unique_ptr<IImprimante> imprimante = créerImprimanteQt();
  Services services{f.messages, f.saisie, f.horloge, f.hasard, *imprimante, f.sons};
  Programme programme{services};
};

TEST_F(ImprimanteQtTest, LaFicheDeLElèveArriveEntièreDansLePdf) {
  const QString a = ligneRésultat("1.4", 9, 0, 90, "24/01/2008");
  const QString b = ligneRésultat("11.5", 10, 0, 100, "15/12/2008");
  écrire("Léa.txt", {a, "", b, ""});
  choisir("CM1", "Léa");
  programme.exécuter("mnuImpRésultElèveChoisi");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu("L'imprimante est-elle prête ?")}));
  ASSERT_TRUE(QFileInfo::exists(pdf));

  const TextePdf t = lirePdf(pdf);
  EXPECT_EQ(t.pages, 1);
  ASSERT_EQ(t.lignes.size(), 5) << t.lignes.join('\n').toStdString();
  EXPECT_EQ(t.lignes[0], "Résultats de Léa");
  EXPECT_EQ(t.lignes[1].simplified(), "Niveau Nombre de Nombre");
  EXPECT_EQ(t.lignes[2].simplified(), "réponses justes au premier essai d'aides Score Date");
  EXPECT_EQ(t.lignes[3].simplified(), a.simplified());
  EXPECT_EQ(t.lignes[4].simplified(), b.simplified());
  // The fixed-pitch lines keep every column.
  EXPECT_EQ(lignesRésultats(pdf), (QStringList{a, b}));
  EXPECT_EQ(policesPdf(pdf), (QStringList{"LiberationMono", "LiberationSerif"}));
}

TEST_F(ImprimanteQtTest, LaFicheDuNiveauArriveEntièreDansLePdf) {
  const QString a = ligneRésultat("1.4", 9, 0, 90, "24/01/2008");
  écrire("ELEVESCM1.txt", {"Léa", "Paul"});
  écrire("Léa.txt", {a, "", ligneRésultat("1.1", 10, 0, 100, "15/12/2008"), ""});
  choisir("CM1", "");
  f.saisie.réponses = {"1.4"};
  programme.exécuter("mnuImpRésultatsElèves");
  const TextePdf t = lirePdf(pdf);
  ASSERT_EQ(t.lignes.size(), 6) << t.lignes.join('\n').toStdString();
  EXPECT_EQ(t.lignes[0].simplified(), "1.4 Ecrire les verbes en cer et ger au présent de l'indicatif");
  EXPECT_EQ(t.lignes[1].simplified(), "Niveau Nombre de Nombre");
  EXPECT_EQ(t.lignes[3], "Résultats de Léa");
  EXPECT_EQ(t.lignes[4].simplified(), a.simplified());
  EXPECT_EQ(t.lignes[5], "Résultats de Paul");
  EXPECT_EQ(lignesRésultats(pdf), QStringList{a});
  EXPECT_EQ(policesPdf(pdf), (QStringList{"LiberationMono", "LiberationSerif", "LiberationSerif-Italic"}));
}

TEST_F(ImprimanteQtTest, UnLongRapportCouvreAutantDePagesQuIlFautSansPerdreDeLigne) {
  QStringList lignes, attendues;
  for (int i = 0; i < 150; ++i) {
    const QString l = ligneRésultat(QString("%1.%2").arg(i % 11 + 1).arg(i % 5 + 1), i % 11, i % 3, i % 101,
                                    QString("%1/01/2008").arg(i % 28 + 1, 2, 10, QChar('0')));
    lignes << l << "";
    attendues << l;
  }
  écrire("Léa.txt", lignes);
  choisir("CM1", "Léa");
  programme.exécuter("mnuImpRésultElèveChoisi");
  const TextePdf t = lirePdf(pdf);
  EXPECT_GE(t.pages, 5);
  ASSERT_EQ(t.lignes.size(), 3 + 150);
  EXPECT_EQ(lignesRésultats(pdf), attendues);
  EXPECT_EQ(motsHorsPage(pdf), QStringList());
}

TEST_F(ImprimanteQtTest, UneLigneTropLargeEstResserréeMaisJamaisCoupée) {
  const QString longue = QString(60, 'x') + QString(60, 'y');
  imprimante->police("Courier New", 12, false, false, false);
  imprimante->imprimer(longue);
  imprimante->imprimer("fin");
  ASSERT_TRUE(imprimante->finDocument());
  EXPECT_EQ(lirePdf(pdf).lignes, (QStringList{longue, "fin"}));
  EXPECT_EQ(motsHorsPage(pdf), QStringList());
}

TEST_F(ImprimanteQtTest, UnFichierImpossibleAEcrireEstUnEchecSignalé) {
  qputenv("TEMPIRA_PDF", QDir::current().absoluteFilePath("absent/sortie.pdf").toLocal8Bit());
  écrire("Léa.txt", {ligneRésultat("1.4", 9, 0, 90, "24/01/2008"), ""});
  choisir("CM1", "Léa");
  programme.exécuter("mnuImpRésultElèveChoisi");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu("L'imprimante est-elle prête ?"),
                                              erreurVue("L'impression a échoué !")}));
  // The printer is ready for the next document.
  qputenv("TEMPIRA_PDF", pdf.toLocal8Bit());
  imprimante->imprimer("encore");
  EXPECT_TRUE(imprimante->finDocument());
  EXPECT_EQ(lirePdf(pdf).lignes, QStringList{"encore"});
}

TEST_F(ImprimanteQtTest, SansImprimanteParDéfautLImpressionEchoue) {
  qunsetenv("TEMPIRA_PDF");
  // Only the system's own default counts here, not the one the tests name.
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  if (!QPrinterInfo::defaultPrinter().isNull())
    GTEST_SKIP() << "cette machine a une imprimante par défaut ("
                 << QPrinterInfo::defaultPrinter().printerName().toStdString() << ")";
  imprimante->imprimer("rien");
  EXPECT_FALSE(imprimante->finDocument());
}

// The real printer path: set up by tools/tester.sh, which starts CUPS with a
// cups-pdf printer, makes it the default printer through PRINTER and names
// its output folder in TEMPIRA_CUPS_PDF.
TEST_F(ImprimanteQtTest, LImprimanteParDéfautDuSystèmeImprime) {
  qunsetenv("TEMPIRA_PDF");
  const QString dossier = qEnvironmentVariable("TEMPIRA_CUPS_PDF");
  if (dossier.isEmpty())
    GTEST_SKIP() << "pas d'imprimante PDF de CUPS ici (TEMPIRA_CUPS_PDF n'est pas défini par tools/tester.sh)";
  const QPrinterInfo défaut = QPrinterInfo::defaultPrinter();
  if (défaut.isNull() || défaut.printerName() != qEnvironmentVariable("PRINTER"))
    GTEST_SKIP() << "l'imprimante PDF de CUPS n'est pas l'imprimante par défaut";
  QDir sortie(dossier);
  const QStringList avant = sortie.entryList({"*.pdf"}, QDir::Files);

  const QString a = ligneRésultat("3.7", 8, 1, 80, "02/02/2009");
  écrire("Léa.txt", {a, ""});
  choisir("CM1", "Léa");
  programme.exécuter("mnuImpRésultElèveChoisi");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu("L'imprimante est-elle prête ?")}));

  QString nouveau;
  for (int essai = 0; essai < 300 && nouveau.isEmpty(); ++essai) {
    for (const QString& nom : sortie.entryList({"*.pdf"}, QDir::Files))
      if (!avant.contains(nom)) nouveau = sortie.absoluteFilePath(nom);
    if (nouveau.isEmpty()) QThread::msleep(100);
  }
  ASSERT_FALSE(nouveau.isEmpty()) << "aucun PDF n'est arrivé dans " << dossier.toStdString();
  // cups-pdf writes the file while the job runs: wait until pdftotext reads it.
  TextePdf t;
  for (int essai = 0; essai < 50; ++essai) {
    if (outil("pdftotext", {nouveau, "/dev/null"})) break;
    QThread::msleep(100);
  }
  // The PDF that cups-pdf writes keeps the glyphs but not the letters they
  // stand for, and CUPS may scale the page: the results line is compared by
  // the shape of its words.
  t = lirePdf(nouveau);
  ASSERT_EQ(t.lignes.size(), 4) << t.lignes.join('\n').toStdString();
  EXPECT_TRUE(mêmeForme(t.lignes[3].simplified(), a.simplified())) << t.lignes[3].toStdString();
  QFile::remove(nouveau);
}

// A default printer that refuses the job: the failure is told, never taken
// for a print (tools/tester.sh names such a printer in TEMPIRA_CUPS_REFUS).
TEST_F(ImprimanteQtTest, UneImprimanteQuiRefuseLeTravailEstUnEchecSignalé) {
  qunsetenv("TEMPIRA_PDF");
  const QString refus = qEnvironmentVariable("TEMPIRA_CUPS_REFUS");
  if (refus.isEmpty())
    GTEST_SKIP() << "pas d'imprimante de CUPS qui refuse les travaux ici (TEMPIRA_CUPS_REFUS n'est pas défini)";
  qputenv("PRINTER", refus.toLocal8Bit());
  if (QPrinterInfo::defaultPrinter().printerName() != refus)
    GTEST_SKIP() << "l'imprimante " << refus.toStdString() << " n'est pas devenue l'imprimante par défaut";
  écrire("Léa.txt", {ligneRésultat("1.4", 9, 0, 90, "24/01/2008"), ""});
  choisir("CM1", "Léa");
  programme.exécuter("mnuImpRésultElèveChoisi");
  EXPECT_EQ(f.messages.vus, (QList<MessageVu>{avisVu("L'imprimante est-elle prête ?"),
                                              erreurVue("L'impression a échoué !")}));
}
