#pragma once
// The teacher password. The program never holds it in the clear: the settings
// file "REGLAGES.txt" of the data folder keeps a salted PBKDF2-HMAC-SHA256
// hash of it, on the line
//   MotDePasse=pbkdf2-sha256$<iterations>$<salt, hex>$<hash, hex>
// A missing or unreadable settings file, or one without a valid line, accepts
// no password at all.
#include <QByteArray>
#include <QString>
#include <optional>

namespace motdepasse {

inline constexpr int kItérations = 100000;

// PBKDF2 with HMAC-SHA256 (RFC 8018), the password taken as UTF-8.
QByteArray pbkdf2(const QByteArray& motDePasse, const QByteArray& sel, int itérations, int longueur);

// The settings line for a password, with a fresh random salt.
QString ligneRéglage(const QString& motDePasse, int itérations = kItérations);

// True when the typed text is the password of that settings line: exact,
// case and blanks counting.
bool correspond(const QString& ligne, const QString& saisi);

// True when the typed text is the password of the settings file.
bool vérifier(const QString& saisi, const QString& fichierRéglages);

// Writes the hash of a new password into the settings file (the other lines of
// the file are kept); false when the file cannot be written.
bool enregistrer(const QString& motDePasse, const QString& fichierRéglages, int itérations = kItérations);

}  // namespace motdepasse
