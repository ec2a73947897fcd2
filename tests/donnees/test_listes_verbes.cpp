// The delivered verb lists: one file per initial, lower-case infinitives,
// Windows-1252 with CR LF, each word under its own initial.
#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

#include "DossierTest.h"
#include "FichierTexte.h"

namespace {
QString dossierDonnées() { return dossierSource() + QStringLiteral("/app/donnees"); }
}  // namespace

TEST(ListesVerbes, ChaqueFichierTientSesInfinitifsSousSonInitiale) {
  const QDir dossier(dossierDonnées());
  const QStringList fichiers = dossier.entryList({QStringLiteral("conjug_vb_*.txt")}, QDir::Files);
  ASSERT_GE(fichiers.size(), 26);
  QSet<QString> initiales;
  qsizetype total = 0;
  for (const QString& nom : fichiers) {
    // The prefix "conjug_vb_" is 10 characters and ".txt" is 4, so what lies between them is the
    // initial: "conjug_vb_é.txt" has 15 characters and gives mid(10, 1) = "é". The assertion below
    // rejects a name with nothing or more than one character there.
    const QString initiale = nom.mid(10, nom.size() - 14);
    ASSERT_EQ(initiale.size(), 1) << nom.toStdString();
    initiales.insert(initiale);
    const QByteArray octets = DossierTest::octets(dossier.filePath(nom));
    ASSERT_TRUE(octets.endsWith("\r\n")) << nom.toStdString();
    // Every CR LF also counts as one LF, so the two counts differ as soon as a line ends with a
    // bare LF.
    EXPECT_EQ(octets.count("\r\n"), octets.count('\n')) << nom.toStdString();
    const auto lignes = fichier::lireLignes(dossier.filePath(nom));
    ASSERT_TRUE(lignes.has_value());
    for (const QString& v : *lignes) {
      // The comparison is exact about accents: "être" passes in the file of "ê" and would fail in
      // that of "e".
      EXPECT_TRUE(v.startsWith(initiale)) << v.toStdString();
      EXPECT_EQ(v, v.toLower()) << v.toStdString();
      EXPECT_FALSE(v.contains(QLatin1Char(' '))) << v.toStdString();
      // "ïr" needs its own case because "haïr" does not end with a plain "ir".
      EXPECT_TRUE(v.endsWith(QStringLiteral("er")) || v.endsWith(QStringLiteral("ir")) ||
                  v.endsWith(QStringLiteral("re")) || v.endsWith(QStringLiteral("ïr")))
          << v.toStdString();
    }
    total += lignes->size();
  }
  for (const QString i : {"é", "â", "ê", "ô", "œ"}) EXPECT_TRUE(initiales.contains(i)) << i.toStdString();
  EXPECT_GT(total, 8000);
}

TEST(ListesVerbes, LesVerbesCourantsYSont) {
  for (const QString v : {"aimer", "être", "avoir", "aller", "finir", "haïr", "asseoir", "œuvrer", "ôter", "humer",
                          "historier", "horodater", "hypothéquer", "clore", "foutre", "naître", "pleuvoir"}) {
    // The first character picks the file, so "œuvrer" is looked up under "œ", not "o".
    const auto liste = fichier::lireLignes(dossierDonnées() + "/conjug_vb_" + v.left(1) + ".txt");
    ASSERT_TRUE(liste.has_value()) << v.toStdString();
    EXPECT_TRUE(liste->contains(v)) << v.toStdString();
  }
}
