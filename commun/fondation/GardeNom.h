#pragma once
// The name guard: class and pupil names become file names ("ELEVES" + class +
// ".txt", pupil + ".txt"). Every place where a name turns into a path asks here
// first; a refused name is never turned into a path.
#include <QString>

namespace garde {

// The longest file name, in bytes as the file system encodes it.
inline constexpr qsizetype kOctetsNomFichierMax = 255;

// A class's only file is its pupil list; a pupil's is its results file.
enum class Sorte { Classe,
                   Elève };

// The file a name becomes: "ELEVES" + class + ".txt", or pupil + ".txt".
QString fichierDe(const QString& nom, Sorte sorte);

// True when the name may become its file, on Linux and on a FAT key or a
// Windows share as well: not empty, no "/", "\", control character or
// character that Windows keeps out of file names (: * ? " < > |), every
// character held by Windows-1252, and a file name that does not start with
// ".", is no longer than kOctetsNomFichierMax bytes, is no device name of
// Windows (CON, PRN, AUX, NUL, COM0 to COM9 and LPT0 to LPT9, with ¹, ² and ³
// as digits too, whatever the case, alone or before a dot or blanks), and is
// none of the program's own files or
// pupil lists (compared without regard to case; a class's own file is a pupil
// list, so it is never refused as one).
bool nomAcceptable(const QString& nom, Sorte sorte);

// Why a name may not become its file, the first fault found.
enum class Refus { Aucun,
                   Vide,
                   HorsNomDeFichier,  // "/", "\" or a character that Windows keeps out of file names
                   Contrôle,
                   HorsCp1252,
                   Point,
                   TropLong,
                   Périphérique,
                   FichierDuProgramme };
struct Motif {
  Refus refus = Refus::Aucun;
  // The character at fault (HorsNomDeFichier and HorsCp1252): one character
  // as the user sees it, which may take two UTF-16 units.
  QString caractère;
};
Motif motifRefus(const QString& nom, Sorte sorte);

// The results file of a pupil, or the empty text when the name is refused.
QString fichierRésultats(const QString& élève);

// The pupil list of a class, or the empty text when the name is refused.
QString fichierElèves(const QString& classe);

}  // namespace garde
