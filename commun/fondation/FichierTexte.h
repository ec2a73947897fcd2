#pragma once
// The one text-file layer of the program. Every data file lives in the current
// directory, is Windows-1252 and ends every line, the last one too, with CR LF.
// Reading accepts CR LF, LF and a last line without a line end.
#include <QString>
#include <QStringList>
#include <optional>

namespace fichier {

bool existe(const QString& nom);

// All lines of the file, or nothing when it cannot be opened.
std::optional<QStringList> lireLignes(const QString& nom);

// The first line, or nothing when the file cannot be opened or is empty.
std::optional<QString> lirePremièreLigne(const QString& nom);

// Writes the file whole through QSaveFile: on any failure (a character that
// Windows-1252 cannot hold, a full disk, a folder that cannot be written) the
// old file stays as it was and false is returned.
bool écrireLignes(const QString& nom, const QStringList& lignes);

// Appends the lines at the end of the file, creating it when missing.
// Nothing is written when a line cannot be encoded, and a write that fails
// part way is taken back: the file ends as it was.
bool ajouterLignes(const QString& nom, const QStringList& lignes);

// Deletes the file; false when it existed and could not be removed.
bool supprimer(const QString& nom);

// The bytes a line list is written as (CR LF after every line).
QByteArray octetsDe(const QStringList& lignes, bool* ok = nullptr);

}  // namespace fichier
