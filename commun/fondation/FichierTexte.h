#pragma once
// The one text-file layer of the program. Every data file lives in the current
// directory, is Windows-1252 and ends every line, the last one too, with CR LF.
// Reading accepts CR LF, LF and a last line without a line end.
//
// Several copies of the program may share one data folder (over a network, or
// on a USB key), under one account or several: the writers of one file
// (appends, whole-file writes, list changes, deletions) take turns under an
// advisory lock on that file, which network file systems also hold across
// machines. One user action waits for other programs' locks no longer than
// kAttenteVerrou in all, however many files it locks: a program stopped
// while it holds one (a laptop put to sleep, a share that lost its client)
// makes the others' writes of that file fail, never their windows freeze. A
// file that does not exist yet is never seen empty or half written: it
// appears whole, and never takes the place of a file that another program
// made at that instant. In a folder that its group (or everyone) may write,
// every file the program makes or replaces may be written by that group (or
// everyone) and takes the folder's group, so that each account sharing the
// folder can go on writing it.
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace fichier {

// No line of the program's files comes near this many characters (names,
// verbs, sentences, results lines): a longer line is not data of the
// program, and the readers never decode it.
inline constexpr qsizetype kLongueurLigneMax = 1000;

// The longest one user action waits for the locks that other programs hold;
// the write then fails as on a file that cannot be written.
inline constexpr std::chrono::milliseconds kAttenteVerrou{5000};

// When the waits of one user action end: made when the action starts (a
// click, an OK) and handed to every call of this layer that it makes, so that
// the action waits kAttenteVerrou at most in all. A call made without one
// has a wait of its own.
class Echéance {
 public:
  using Horloge = std::chrono::steady_clock;
  Echéance() : fin_(Horloge::now() + kAttenteVerrou) {}
  Horloge::time_point fin() const { return fin_; }
  bool passée() const { return Horloge::now() >= fin_; }

 private:
  Horloge::time_point fin_;
};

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
Lecture lireSousVerrou(const QString& nom, const std::function<void(const QStringList&)>& lecture,
                       const Echéance& échéance = Echéance());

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
// a regular file, a lock that another program keeps past the deadline) the
// old file stays as it was and false is returned. A missing file is created
// whole or not at all.
bool écrireLignes(const QString& nom, const QStringList& lignes, const Echéance& échéance = Echéance());

// Writes the file whole as écrireLignes does, but without waiting for the
// other writers of the file: for a file that each program writes for itself
// and none reads back from another (the hand-offs between a program's own
// windows), where the last write may simply win. The new file replaces the
// old one at once, so the file is never seen half written, and another
// program replacing it at the same instant makes it fail no more than a
// program alone would; only in a folder that refuses new files is it
// rewritten in place, as écrireLignes does, under its lock.
bool remplacerLignes(const QString& nom, const QStringList& lignes, const Echéance& échéance = Echéance());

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
Issue changerLignes(const QString& nom, const std::function<Changement(const std::optional<QStringList>&)>& changement,
                    const Echéance& échéance = Echéance());

// An existing file held under its write lock while an action reads it, does
// what must be done while it is held (other files, in the order of the
// program's locks), then writes or deletes it; the lock goes with the object
// or with relâcher().
class Tenu {
 public:
  enum class Etat { Tenu,
                    Absent,      // no such file
                    Illisible,   // it exists but cannot be read
                    NonEcrit };  // it may not be written, or its lock stayed taken
  Tenu(const QString& nom, const Echéance& échéance);
  ~Tenu();
  Tenu(const Tenu&) = delete;
  Tenu& operator=(const Tenu&) = delete;
  Etat état() const { return état_; }
  // Its lines (long lines passed over), while held.
  const QStringList& lignes() const { return lignes_; }
  // Writes it whole, as écrireLignes does, or deletes it; false on failure
  // (the file then stays as it was). Either ends the hold.
  bool écrire(const QStringList& lignes);
  bool supprimer();
  void relâcher();

 private:
  struct Détail;
  QString nom_;
  Etat état_ = Etat::Absent;
  QStringList lignes_;
  std::unique_ptr<Détail> d_;
};

// Appends the lines at the end of the file in one write under the file's
// lock, and syncs it; a missing file is created holding them. Nothing is
// written when a line cannot be encoded, the file's permissions make it
// read-only, the name is a symbolic link or not a regular file, or the lock
// stays taken. A write that fails part way is taken back while its bytes are
// the end of the file. Where the file system keeps no locks, an append whose
// bytes were all written and synced is a success, wherever another program's
// bytes went meanwhile.
bool ajouterLignes(const QString& nom, const QStringList& lignes, const Echéance& échéance = Echéance());

// Deletes the file under its lock (a file that its permissions make
// read-only too); false when it existed and could not be removed, or another
// program kept its lock past the deadline (the file then stays).
bool supprimer(const QString& nom, const Echéance& échéance = Echéance());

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
