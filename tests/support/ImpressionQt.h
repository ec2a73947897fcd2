#pragma once
// How failing assertions print a QString: its text between quotes.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& texte, std::ostream* os) { *os << '"' << texte.toStdString() << '"'; }
