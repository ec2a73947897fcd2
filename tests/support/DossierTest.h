#pragma once
// Every test runs in a fresh empty folder as its current directory, since the
// program keeps all its data in the current directory.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ImpressionQt.h"

class DossierTest : public ::testing::Test {
 public:
  // Writes raw bytes / lines (Windows-1252, CR LF after each) into a file.
  static void écrireOctets(const QString& nom, const QByteArray& octets);
  static void écrire(const QString& nom, const QStringList& lignes);
  // The raw bytes of a file (empty when missing).
  static QByteArray octets(const QString& nom);
  static bool existe(const QString& nom);
  // The bytes the lines make in a data file.
  static QByteArray cp1252(const QStringList& lignes);

 protected:
  void SetUp() override;
  void TearDown() override;

  QString ancien_;
  QTemporaryDir dossier_;
};

// The source tree (for delivered data files).
QString dossierSource();
