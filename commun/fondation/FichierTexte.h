#pragma once
// The one text-file layer of the program. Every data file lives in the current
// directory, is Windows-1252 and ends every line, the last one too, with CR LF.
// Reading accepts CR LF, LF and a last line without a line end.
#include <QString>
#include <QStringList>
#include <optional>

namespace fichier {

// No line of the program's files comes near this many characters (names,
// verbs, sentences, results lines): a longer line is not data of the
// program, and the readers pass over it without decoding it.
inline constexpr qsizetype kLongueurLigneMax = 1000;

bool existe(const QString& nom);

// All lines of the file, or nothing when it cannot be opened. Lines longer
// than kLongueurLigneMax are left out.
std::optional<QStringList> lireLignes(const QString& nom);

// The first line, or nothing when the file cannot be opened, is empty or
// starts with a line longer than kLongueurLigneMax. Reads no further.
std::optional<QString> lirePremièreLigne(const QString& nom);

// Writes the file whole. The bytes go, unbuffered and each write checked, to a
// temporary file of the same folder, which is synced and whose size is
// checked before it replaces the old file (its permissions kept). In a folder
// that refuses new files the old file is rewritten in place, its old bytes put
// back when the new ones cannot all be written. On any failure (a character
// that Windows-1252 cannot hold, a full disk, a folder or file that cannot be
// written, a name that is a symbolic link or not a regular file) the old file
// stays as it was and false is returned.
bool écrireLignes(const QString& nom, const QStringList& lignes);

// Appends the lines at the end of the file, creating it when missing, and
// syncs it. Nothing is written when a line cannot be encoded or the name is a
// symbolic link or not a regular file, and a write that fails part way is
// taken back: the file ends as it was.
bool ajouterLignes(const QString& nom, const QStringList& lignes);

// Deletes the file; false when it existed and could not be removed.
bool supprimer(const QString& nom);

// The bytes a line list is written as (CR LF after every line).
QByteArray octetsDe(const QStringList& lignes, bool* ok = nullptr);

}  // namespace fichier
