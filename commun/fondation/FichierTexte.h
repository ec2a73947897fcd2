#pragma once
// The one text-file layer of the program. Every data file lives in the current
// directory, is Windows-1252 and ends every line, the last one too, with CR LF.
// Reading accepts CR LF, LF and a last line without a line end.
//
// Several copies of the program may share one data folder (over a network, or
// on a USB key): the writers of one file (appends, whole-file writes, list
// changes, deletions) take turns under an advisory lock on that file, which
// network file systems also hold across machines. No program waits for
// another's lock longer than kAttenteVerrou: a program stopped while it holds
// one (a laptop put to sleep, a share that lost its client) makes the others'
// writes of that file fail, never their windows freeze. A file that does not
// exist yet is never seen empty or half written: it appears whole.
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

namespace fichier {

// No line of the program's files comes near this many characters (names,
// verbs, sentences, results lines): a longer line is not data of the
// program, and the readers never decode it.
inline constexpr qsizetype kLongueurLigneMax = 1000;

// The longest a writer waits for the lock of a file that another program
// holds; the write then fails as on a file that cannot be written. Locks
// taken while another is held wait no longer in all than the first one.
inline constexpr std::chrono::milliseconds kAttenteVerrou{5000};

// What a reader does with a line longer than kLongueurLigneMax.
enum class LigneLongue {
  Passée,   // left out: a file of names or verbs, where no line has a place
  Vide,     // read as an empty line in its place: a file read by line position
  Refusée,  // the whole file reads as damaged (nothing)
};

bool existe(const QString& nom);

// All lines of the file, or nothing when it cannot be opened (or, with
// LigneLongue::Refusée, holds a line that is too long).
std::optional<QStringList> lireLignes(const QString& nom, LigneLongue longue = LigneLongue::Passée);

// The first line, or nothing when the file cannot be opened, is empty or
// starts with a line longer than kLongueurLigneMax. Reads no further.
std::optional<QString> lirePremièreLigne(const QString& nom);

// What the two readers above give back of a file written with these lines
// (nothing when a line cannot be encoded): for a record handed over in
// memory that must read exactly as its file would.
std::optional<QStringList> relire(const QStringList& lignes, LigneLongue longue);
std::optional<QString> relirePremièreLigne(const QStringList& lignes);

// What a reading under the file's lock found.
enum class Lecture { Lue,
                     Absent,
                     Illisible,
                     Occupé };  // another program kept its lock longer than kAttenteVerrou
// Reads the file's lines under a shared lock, which keeps its writers
// waiting, and hands them to `lecture` while the lock is held (it may write
// other files, never this one). Where the file system keeps no locks, the
// lines are read and handed over all the same.
Lecture lireSousVerrou(const QString& nom, const std::function<void(const QStringList&)>& lecture);

// Writes the file whole, under its lock. The bytes go, unbuffered and each
// write checked, to a temporary file of the same folder, which is synced and
// whose size is checked before it replaces the old file, keeping the old
// file's owner and permissions where the file system allows it (a refusal to
// set them is no failure). In a folder that refuses new files the old file is
// rewritten in place: the new text padded with line ends to the old length,
// then cut, so that a stop in between leaves empty lines after the new text
// rather than a tail of the old one; its old bytes are put back when the new
// ones cannot all be written. On any failure (a character that Windows-1252
// cannot hold, a full disk, a folder or file that cannot be written, a file
// that its permissions make read-only, a name that is a symbolic link or not
// a regular file, a lock that another program keeps longer than
// kAttenteVerrou) the old file stays as it was and false is returned. A
// missing file is created whole or not at all.
bool écrireLignes(const QString& nom, const QStringList& lignes);

// Writes the file whole as écrireLignes does, but without waiting for the
// other writers of the file: for a file that each program writes for itself
// and none reads back from another (the hand-offs between a program's own
// windows), where the last write may simply win. The new file replaces the
// old one at once, so the file is never seen half written; only in a folder
// that refuses new files is it rewritten in place, as écrireLignes does,
// under its lock.
bool remplacerLignes(const QString& nom, const QStringList& lignes);

// What a change does with the lines that it finds in the file.
struct Changement {
  enum class Action { Rien,
                      Ecrire,
                      Supprimer };
  Action action = Action::Rien;
  QStringList lignes;  // for Ecrire
};
enum class Issue { Faite,
                   Illisible,
                   NonEcrite };
// A change applied to what the file holds now: under the file's lock, reads
// its lines (nothing when the file is missing; long lines passed over), hands
// them to the change, and writes what the change returns (as écrireLignes
// does) or deletes the file. The change runs while the lock is held and may
// change other files, never this one. A missing file has no lock to take:
// the change is handed nothing, and the file it writes appears whole unless
// another program created it meanwhile, in which case the change runs again
// on what that one wrote. Illisible when the file exists but cannot be read,
// NonEcrite when the write or the deletion failed or the lock stayed taken.
Issue changerLignes(const QString& nom, const std::function<Changement(const std::optional<QStringList>&)>& changement);

// Appends the lines at the end of the file in one write under the file's
// lock, and syncs it; a missing file is created holding them. Nothing is
// written when a line cannot be encoded, the file's permissions make it
// read-only, the name is a symbolic link or not a regular file, or the lock
// stays taken. A write that fails part way is taken back while its bytes are
// the end of the file. Where the file system keeps no locks, an append whose
// bytes were all written and synced is a success, wherever another program's
// bytes went meanwhile.
bool ajouterLignes(const QString& nom, const QStringList& lignes);

// Deletes the file, under its lock when it can be taken (after waiting for
// it no longer than kAttenteVerrou); false when it existed and could not be
// removed.
bool supprimer(const QString& nom);

// The bytes a line list is written as (CR LF after every line).
QByteArray octetsDe(const QStringList& lignes, bool* ok = nullptr);

// The temporary files of the writers are named so in the data folder.
inline constexpr char kPréfixeTemporaire[] = ".tempira-";
// A temporary file this old is left by a writer that stopped before the end:
// no write lasts that long.
inline constexpr std::chrono::seconds kÂgeRestes{3600};
// Removes from the folder the temporary files older than the age.
void nettoyerRestes(const QString& dossier, std::chrono::seconds âge = kÂgeRestes);

}  // namespace fichier
