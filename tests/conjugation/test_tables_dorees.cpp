// The golden tables: every file of tests/conjugation/tables holds, for the
// verbs its model's tables show, the input line after "### " and the whole
// table the conjugation-table window must show, in the notation of the
// conjuguer tool (a box whose text ends with a line break shows an empty last
// line). Lines starting with "#" but not "### " are comments. The cases of
// one file run in order in one window, whose fields live on from one
// conjugation to the next as they do for the whole run of the program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "DossierTest.h"
#include "Notation.h"

namespace {

struct Cas {
  QString entrée;
  QString attendu;
  int ligne = 0;
};

QString dossierTables() { return dossierSource() + "/tests/conjugation/tables"; }

std::vector<std::string> fichiers() {
  std::vector<std::string> noms;
  const QStringList trouvés = QDir(dossierTables()).entryList({"*.txt"}, QDir::Files, QDir::Name);
  for (const QString& f : trouvés) noms.push_back(f.toStdString());
  return noms;
}

// The cases of one file, or an error message.
std::vector<Cas> lire(const QString& chemin, QString* erreur) {
  std::vector<Cas> cas;
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) {
    *erreur = "illisible : " + chemin;
    return cas;
  }
  const QString texte = QString::fromUtf8(f.readAll());
  if (texte.contains(u'\r')) *erreur = "un CR dans " + chemin;
  QStringList lignes = texte.split(u'\n');
  if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();  // after the last "\n"
  for (int i = 0; i < lignes.size(); ++i) {
    const QString& l = lignes[i];
    if (l.startsWith("### ")) {
      cas.push_back({l.mid(4), QString(), i + 1});
    } else if (l.startsWith(u'#')) {
      continue;
    } else if (cas.empty()) {
      if (!l.isEmpty()) *erreur = QString("ligne %1 hors d'un cas").arg(i + 1);
    } else {
      cas.back().attendu += l + '\n';
    }
  }
  return cas;
}

std::string nomDeTest(const ::testing::TestParamInfo<std::string>& info) {
  std::string nom;
  for (const QChar c : QString::fromStdString(info.param).chopped(4)) {
    const char16_t u = c.unicode();
    nom += (u < 128 && (std::isalnum(u) != 0)) ? char(u) : '_';
  }
  return nom;
}

}  // namespace

class TablesDorées : public ::testing::TestWithParam<std::string> {};

TEST_P(TablesDorées, ChaqueTableEntière) {
  QString erreur;
  const std::vector<Cas> cas = lire(dossierTables() + "/" + QString::fromStdString(GetParam()), &erreur);
  ASSERT_TRUE(erreur.isEmpty()) << erreur.toStdString();
  ASSERT_FALSE(cas.empty()) << "aucun cas";
  ÉtatConjugaison état;
  for (const Cas& c : cas) {
    const QString obtenu = notationTableau(ouvrirSur(c.entrée, état).boîtes);
    EXPECT_EQ(obtenu.toStdString(), c.attendu.toStdString())
        << GetParam() << ", ligne " << c.ligne << " : " << c.entrée.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Modèles, TablesDorées, ::testing::ValuesIn(fichiers()), nomDeTest);

TEST(TablesDorées, LeDossierDesTablesEstTrouvé) { EXPECT_FALSE(fichiers().empty()) << dossierTables().toStdString(); }
