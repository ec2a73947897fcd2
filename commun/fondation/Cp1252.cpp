/*
 * Converts between Unicode text and Windows-1252 bytes through one table, indexed by décoder and
 * searched by octetDe, on which both encodable and encoder rest. Sharing the table makes any
 * bytes, decoded then encoded, come back unchanged.
 */
#include "Cp1252.h"

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr char16_t kHaut[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

int octetDe(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  // The position gives the byte: U+0153 stands at index 28, hence 0x9C.
  for (int i = 0; i < 32; ++i)
    if (kHaut[i] == c && c != 0) return 0x80 + i;
  // Undefined bytes travel as their C1 control (see décoder).
  if (c >= 0x80 && c <= 0x9F && kHaut[c - 0x80] == 0) return c;
  // Also reached by a C1 control whose byte is defined: U+0080 is refused, since byte 0x80 decodes
  // to U+20AC.
  return -1;
}

}  // namespace

namespace cp1252 {

bool encodable(const QString& texte) {
  for (QChar c : texte)
    if (octetDe(c.unicode()) < 0) return false;
  return true;
}

QByteArray encoder(const QString& texte, bool* ok) {
  QByteArray sortie;
  sortie.reserve(texte.size());
  for (QChar c : texte) {
    const int o = octetDe(c.unicode());
    if (o < 0) {
      if (ok) *ok = false;
      return {};
    }
    sortie.append(static_cast<char>(o));
  }
  if (ok) *ok = true;
  return sortie;
}

QString décoder(const QByteArray& octets) {
  QString texte;
  texte.reserve(octets.size());
  for (char b : octets) {
    // Where char is signed, bytes from 0x80 up are negative and would miss the range test below.
    const auto o = static_cast<unsigned char>(b);
    if (o >= 0x80 && o <= 0x9F && kHaut[o - 0x80] != 0)
      texte.append(QChar(kHaut[o - 0x80]));
    else
      texte.append(QChar(static_cast<char16_t>(o)));
  }
  return texte;
}

}  // namespace cp1252
