/*
 * Moves the process into a temporary folder for the length of a test, so that the relative names
 * given to the file helpers resolve there. Lines pass through the program's own encoder before
 * being written as raw bytes.
 */
#include "DossierTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FichierTexte.h"

void DossierTest::SetUp() {
  ancien_ = QDir::currentPath();
  ASSERT_TRUE(dossier_.isValid());
  ASSERT_TRUE(QDir::setCurrent(dossier_.path()));
}

// Leaves the folder before the fixture's destruction removes it.
void DossierTest::TearDown() { QDir::setCurrent(ancien_); }

void DossierTest::écrireOctets(const QString& nom, const QByteArray& données) {
  QFile f(nom);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(données);
}

void DossierTest::écrire(const QString& nom, const QStringList& lignes) { écrireOctets(nom, cp1252(lignes)); }

QByteArray DossierTest::octets(const QString& nom) {
  QFile f(nom);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool DossierTest::existe(const QString& nom) { return QFileInfo::exists(nom); }

QByteArray DossierTest::cp1252(const QStringList& lignes) {
  bool ok = false;
  QByteArray b = fichier::octetsDe(lignes, &ok);
  EXPECT_TRUE(ok);
  return b;
}

// A non-empty environment variable wins over the path compiled in.
QString dossierSource() {
  const QByteArray s = qgetenv("TEMPIRA_SOURCE");
  return s.isEmpty() ? QStringLiteral(TEMPIRA_SOURCE_DIR) : QString::fromLocal8Bit(s);
}
