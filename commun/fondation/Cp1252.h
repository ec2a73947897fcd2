#pragma once
// Windows-1252, the single-byte code page of every data file.
#include <QByteArray>
#include <QString>

namespace cp1252 {

// True when every character of the text has a byte in Windows-1252.
bool encodable(const QString& texte);

// Encodes the text; a character without a byte makes *ok false (it is never
// silently replaced) and the result is then empty.
QByteArray encoder(const QString& texte, bool* ok = nullptr);

// Decodes bytes; the five bytes that Windows-1252 leaves undefined come back
// as the C1 control of the same value, so that nothing is lost.
QString décoder(const QByteArray& octets);

}  // namespace cp1252
