#pragma once
// The teacher password. The program never holds it in the clear: the settings
// file "REGLAGES.txt" of the data folder keeps a salted PBKDF2-HMAC-SHA256
// hash of it, on the line
//   MotDePasse=pbkdf2-sha256$<iterations>$<salt, hex>$<hash, hex>
// A missing settings file, or a damaged one (unreadable, without that line,
// with a line the password command would not write, or with a line longer
// than any of the file), accepts no password at all.
#include <QByteArray>
#include <QString>
#include <optional>

namespace motdepasse {

// The count the password command writes; a settings line is valid only with
// a count in the range around it, so that no damaged file can make one check
// last for minutes.
inline constexpr int kItérations = 100000;
inline constexpr int kItérationsMin = 50000;
inline constexpr int kItérationsMax = 200000;

// PBKDF2 with HMAC-SHA256 (RFC 8018), the password taken as UTF-8.
QByteArray pbkdf2(const QByteArray& motDePasse, const QByteArray& sel, int itérations, int longueur);

// The settings line for a password, with a fresh random salt.
QString ligneRéglage(const QString& motDePasse);

// True when the typed text is the password of that settings line: exact,
// case and blanks counting.
bool correspond(const QString& ligne, const QString& saisi);

enum class Vérification { Bon,
                          Faux,
                          RéglagesAbsents,
                          RéglagesEndommagés };
// The typed text against the password of the settings file.
Vérification vérifier(const QString& saisi, const QString& fichierRéglages);

// Writes the hash of a new password into the settings file (the other lines of
// the file are kept); false when the file cannot be written.
bool enregistrer(const QString& motDePasse, const QString& fichierRéglages);

}  // namespace motdepasse
