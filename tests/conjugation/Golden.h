#pragma once
// Golden cases: an input line and the whole table expected in the notation
// of the conjuguer tool.
#include <QString>
#include <gtest/gtest.h>

#include "Notation.h"

struct CasDoré {
  const char* entrée;
  const char* attendu;  // UTF-8, the notation of the 11 boxes
};

inline void PrintTo(const CasDoré& c, std::ostream* os) { *os << c.entrée; }

inline void vérifierTableau(const CasDoré& c) {
  const QString obtenu = notationTableau(conjuguerLigne(QString::fromUtf8(c.entrée)));
  EXPECT_EQ(obtenu.toStdString(), std::string(c.attendu)) << "entrée : " << c.entrée;
}
