#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "Cp1252.h"

namespace fichier {

namespace {

QByteArray chemin(const QString& nom) { return QFile::encodeName(nom); }

std::optional<QStringList> lignesDe(const QByteArray& tout, LigneLongue longue) {
  QStringList lignes;
  qsizetype début = 0;
  while (début < tout.size()) {
    qsizetype fin = tout.indexOf('\n', début);
    const bool dernière = fin < 0;
    if (dernière) fin = tout.size();
    qsizetype longueur = fin - début;
    if (!dernière && longueur > 0 && tout.at(fin - 1) == '\r') --longueur;
    // One byte a character: the length is known before anything is decoded.
    if (longueur <= kLongueurLigneMax)
      lignes.append(cp1252::décoder(tout.mid(début, longueur)));
    else if (longue == LigneLongue::Vide)
      lignes.append(QString());
    else if (longue == LigneLongue::Refusée)
      return std::nullopt;
    début = fin + 1;
  }
  return lignes;
}

// Writes every byte at the offset, unbuffered, checking each write.
bool écrireÀ(int fd, const QByteArray& octets, off_t position) {
  qsizetype fait = 0;
  while (fait < octets.size()) {
    const ssize_t n = ::pwrite(fd, octets.constData() + fait, size_t(octets.size() - fait), position + fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    fait += n;
  }
  return true;
}

// The bytes are on the disk and the file holds exactly that many.
bool synchroniséÀLaTaille(int fd, off_t taille) {
  if (::fsync(fd) != 0) return false;
  struct stat st {};
  return ::fstat(fd, &st) == 0 && st.st_size == taille;
}

bool lireTout(int fd, QByteArray& octets) {
  octets.clear();
  char tampon[65536];
  for (off_t position = 0;;) {
    const ssize_t n = ::pread(fd, tampon, sizeof tampon, position);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    octets.append(tampon, n);
    position += n;
  }
}

// The first line of the bytes, as the first-line reader takes it.
std::optional<QString> premièreLigneDe(QByteArray ligne) {
  if (ligne.isEmpty()) return std::nullopt;
  const qsizetype fin = ligne.indexOf('\n');
  if (fin >= 0) {
    ligne.truncate(fin);
    if (ligne.endsWith('\r')) ligne.chop(1);
  }
  if (ligne.size() > kLongueurLigneMax) return std::nullopt;
  return cp1252::décoder(ligne);
}

void synchroniserDossier(const QByteArray& dossier) {
  const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

QByteArray dossierDe(const QString& nom) { return chemin(QFileInfo(nom).path()); }

bool mêmeFichier(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

using Horloge = Echéance::Horloge;

enum class Pose { Posé,
                  SansVerrou,
                  Remplacé,
                  Occupé,
                  Echec };

// Waits, polling, until `essayer` takes its lock or the deadline passes;
// true once taken. `essayer` sets errno to EAGAIN or EWOULDBLOCK (or EACCES)
// while another program holds the lock; any other error ends the wait.
template <typename Essai>
bool attendreVerrou(const Echéance& échéance, Essai essayer) {
  std::chrono::milliseconds pause{1};
  for (;;) {
    if (essayer()) return true;
    if (errno == EINTR) continue;
    if (errno != EACCES && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    const Horloge::duration reste = échéance.fin() - Horloge::now();
    if (reste <= Horloge::duration::zero()) {
      errno = EAGAIN;
      return false;
    }
    std::this_thread::sleep_for(std::min<Horloge::duration>(pause, reste));
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

// Takes the lock of the open file (a POSIX record lock over the whole file,
// the kind that NFS and SMB carry to the server): a write lock, or a shared
// one for a reader. Another program's lock is waited for, but never past the
// deadline. A file system that keeps no locks at all leaves the writers
// untied, as they always were there.
Pose poserVerrou(int fd, short type, const Echéance& échéance) {
  struct flock verrou {};
  verrou.l_type = type;
  verrou.l_whence = SEEK_SET;
  if (attendreVerrou(échéance, [&] { return ::fcntl(fd, F_SETLK, &verrou) == 0; })) return Pose::Posé;
  if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) return Pose::SansVerrou;
  // On a network file system, a file replaced while this one waited.
  if (errno == ESTALE) return Pose::Remplacé;
  return errno == EAGAIN ? Pose::Occupé : Pose::Echec;
}

// A data file open under its lock. Closing the descriptor drops the lock; so
// would closing any other descriptor of the same file in this process, which
// is why nothing else opens a file while it is locked.
struct Verrouillé {
  int fd = -1;
  struct stat st {};
  Verrouillé() = default;
  Verrouillé(const Verrouillé&) = delete;
  Verrouillé& operator=(const Verrouillé&) = delete;
  ~Verrouillé() { relâcher(); }
  void relâcher() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

// Opens the file (`accès`: O_RDONLY for a reader, else O_RDWR or O_WRONLY,
// with O_APPEND or not), never through a symbolic link, and only when it is
// a regular file and, for a writer, one whose permissions let it be written:
// the refusals of every writer. -1 with errno when refused (EACCES) or when
// it cannot be opened (ENOENT: it does not exist).
int ouvrir(const QByteArray& c, int accès, struct stat& st) {
  int fd = -1;
  // Where a rename over a file is not one step (exFAT through FUSE), a file
  // that another program replaces at that instant may fail to open although
  // its name is there: it is opened again.
  for (int essai = 0; fd < 0 && essai < 100; ++essai) {
    fd = ::open(c.constData(), accès | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && (errno != ENOENT || ::lstat(c.constData(), &st) != 0)) return -1;
  }
  if (fd < 0) return -1;
  const bool lecteur = (accès & O_ACCMODE) == O_RDONLY;
  // A file made read-only is not written, even by a user whom the system would let.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (!lecteur && (st.st_mode & 0222) == 0)) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  return fd;
}

// Opens the file as ouvrir() does and takes its lock, waiting for another
// program's no later than the deadline. While this program waited, another
// may have replaced the file or removed it: the lock then holds a file that
// the name no longer names, and the name is opened anew. False, with errno,
// when the file cannot be opened (ENOENT: it does not exist) or its lock
// stayed taken (EAGAIN).
bool verrouiller(const QByteArray& c, int accès, Verrouillé& v, const Echéance& échéance) {
  const bool lecteur = (accès & O_ACCMODE) == O_RDONLY;
  for (int essai = 0; essai < 1000; ++essai) {
    v.relâcher();
    v.fd = ouvrir(c, accès, v.st);
    if (v.fd < 0) return false;
    const Pose pose = poserVerrou(v.fd, lecteur ? F_RDLCK : F_WRLCK, échéance);
    if (pose == Pose::Echec || pose == Pose::Occupé) return false;
    if (pose == Pose::Remplacé) continue;
    struct stat nom {};
    if (::lstat(c.constData(), &nom) == 0 && mêmeFichier(nom, v.st)) {
      ::fstat(v.fd, &v.st);  // as it is now, under the lock
      return true;
    }
  }
  errno = EAGAIN;
  return false;
}

// The name still names the locked file.
bool toujoursLà(const QByteArray& c, const Verrouillé& v) {
  struct stat nom {};
  return ::lstat(c.constData(), &nom) == 0 && mêmeFichier(nom, v.st);
}

// The whole new content over the old one, in place: for a folder that lets
// its files be rewritten but refuses new ones. A shorter text is written
// padded with line ends up to the old length before the file is cut, so that
// a stop in between leaves the new text followed by empty lines, never with
// a tail of the old one; the blocks the old content holds stay its own until
// the new one is safe. When the new bytes cannot all be written, the old ones
// are put back.
bool écrireSurPlace(int fd, const QByteArray& ancien, const QByteArray& octets) {
  QByteArray rempli = octets;
  if (rempli.size() < ancien.size()) rempli.append(QByteArray(ancien.size() - rempli.size(), '\n'));
  const bool bon = écrireÀ(fd, rempli, 0) && ::fsync(fd) == 0 && ::ftruncate(fd, off_t(octets.size())) == 0 &&
                   synchroniséÀLaTaille(fd, off_t(octets.size()));
  if (!bon) {
    if (écrireÀ(fd, ancien, 0)) ::ftruncate(fd, off_t(ancien.size()));
    ::fsync(fd);
  }
  return bon;
}

// What a folder that other accounts may write gives the files made or
// replaced in it: read and write for its group, and its group, when its
// group may write it; read and write for everyone when everyone may.
struct Partage {
  mode_t droits = 0;
  gid_t groupe = gid_t(-1);
};
Partage partageDe(const QByteArray& dossier) {
  Partage p;
  struct stat st {};
  if (::stat(dossier.constData(), &st) != 0) return p;
  if (st.st_mode & S_IWGRP) {
    p.droits |= S_IRGRP | S_IWGRP;
    p.groupe = st.st_gid;
  }
  if (st.st_mode & S_IWOTH) p.droits |= S_IROTH | S_IWOTH;
  return p;
}

// The new file takes the old file's owner and permissions (or, for a file
// that did not exist, those that the umask gives), with what the folder's
// sharing adds, where the file system lets it; a file system without them
// (FAT, many network shares) refuses, and that is no failure.
void garderDroits(int fd, const struct stat* ancien, const Partage& partage) {
  mode_t droits = 0;
  if (ancien) {
    const gid_t groupe = partage.groupe != gid_t(-1) ? partage.groupe : ancien->st_gid;
    if (::fchown(fd, ancien->st_uid, groupe) != 0) (void)::fchown(fd, uid_t(-1), groupe);
    droits = ancien->st_mode & 07777;
  } else {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    droits = 0666 & ~masque;
    if (partage.groupe != gid_t(-1)) (void)::fchown(fd, uid_t(-1), partage.groupe);
  }
  ::fchmod(fd, droits | partage.droits);
}

// A file that this program's account owns, in a shared folder, gets what the
// sharing adds when it lacks it: a file made before the folder was shared,
// or by a program that did not share it.
void partager(int fd, const struct stat& st, const Partage& partage) {
  if (st.st_uid != ::geteuid()) return;
  if (partage.groupe != gid_t(-1) && st.st_gid != partage.groupe) (void)::fchown(fd, uid_t(-1), partage.groupe);
  if ((st.st_mode & partage.droits) != partage.droits) ::fchmod(fd, (st.st_mode & 07777) | partage.droits);
}

// A temporary file of the folder holding the bytes, synced and checked, with
// the rights the new file is to have; its name, or nothing when it could not
// be made (`refusé`: the folder takes no new file).
std::optional<QByteArray> temporaire(const QByteArray& dossier, const QByteArray& octets, const struct stat* ancien,
                                     bool* refusé = nullptr) {
  QByteArray modèle = dossier + '/' + kPréfixeTemporaire + "XXXXXX";
  const int fd = ::mkostemp(modèle.data(), O_CLOEXEC);
  if (refusé) *refusé = fd < 0;
  if (fd < 0) return std::nullopt;
  bool bon = écrireÀ(fd, octets, 0) && synchroniséÀLaTaille(fd, off_t(octets.size()));
  if (bon) garderDroits(fd, ancien, partageDe(dossier));
  bon = ::close(fd) == 0 && bon;
  if (!bon) {
    ::unlink(modèle.constData());
    return std::nullopt;
  }
  return modèle;
}

enum class Création { Créé,
                      Existe,
                      Echec };

// Where neither a rename that refuses to replace nor a second link can be
// had (a key formatted exFAT, through FUSE): the name is taken by a plain
// rename, but only while no file has it, and with the folder locked, which
// every program that makes a file so locks too. A folder that keeps no such
// lock leaves only the check.
Création nommerSousVerrouDuDossier(const QByteArray& de, const QByteArray& vers, const QByteArray& dossier,
                                   const Echéance& échéance) {
  const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0 && !attendreVerrou(échéance, [fd] { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }) &&
      errno == EAGAIN) {
    ::close(fd);
    return Création::Echec;
  }
  struct stat st {};
  Création création = Création::Echec;
  if (::lstat(vers.constData(), &st) == 0)
    création = Création::Existe;
  else if (errno == ENOENT && ::rename(de.constData(), vers.constData()) == 0)
    création = Création::Créé;
  if (fd >= 0) ::close(fd);  // and the folder's lock with it
  return création;
}

// Gives the temporary file the name, unless a file has it already.
Création nommerSansRemplacer(const QByteArray& de, const QByteArray& vers, const QByteArray& dossier,
                             const Echéance& échéance) {
  if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, vers.constData(), RENAME_NOREPLACE) == 0) return Création::Créé;
  if (errno == EEXIST) return Création::Existe;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return Création::Echec;
  // A file system that cannot rename without replacing (NFS): a second name
  // for the file, which is refused where the name is taken.
  if (::link(de.constData(), vers.constData()) == 0) {
    ::unlink(de.constData());
    return Création::Créé;
  }
  if (errno == EEXIST) return Création::Existe;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK) return Création::Echec;
  return nommerSousVerrouDuDossier(de, vers, dossier, échéance);
}

// A missing file made whole at once: its bytes, synced, take the name only
// while no other file has it (Existe when another program created it first).
Création créerEntier(const QString& nom, const QByteArray& c, const QByteArray& octets, const Echéance& échéance) {
  const QByteArray dossier = dossierDe(nom);
  const auto modèle = temporaire(dossier, octets, nullptr);
  if (!modèle) return Création::Echec;
  const Création création = nommerSansRemplacer(*modèle, c, dossier, échéance);
  if (création == Création::Créé) {
    synchroniserDossier(dossier);
  } else {
    ::unlink(modèle->constData());
  }
  return création;
}

enum class Remplacement { Fait,
                          DossierFermé,  // the folder takes no new file
                          Echec };

// Puts the bytes in place of the file `ancien` describes: a synced
// temporary file with its rights, renamed over it once `encoreLà` says that
// the name still names it.
template <typename Vérification>
Remplacement renommerPardessus(const QByteArray& dossier, const QByteArray& c, const QByteArray& octets,
                               const struct stat* ancien, Vérification encoreLà) {
  bool refusé = false;
  const auto modèle = temporaire(dossier, octets, ancien, &refusé);
  if (refusé) return Remplacement::DossierFermé;
  if (!modèle) return Remplacement::Echec;
  if (!encoreLà() || ::rename(modèle->constData(), c.constData()) != 0) {
    ::unlink(modèle->constData());
    return Remplacement::Echec;
  }
  synchroniserDossier(dossier);
  return Remplacement::Fait;
}

// Replaces the locked file's content with the bytes: through a temporary file
// renamed over it, or in place when the folder refuses new files.
bool remplacer(const QString& nom, const QByteArray& c, Verrouillé& v, const QByteArray& ancien,
               const QByteArray& octets) {
  switch (renommerPardessus(dossierDe(nom), c, octets, &v.st, [&] { return toujoursLà(c, v); })) {
    case Remplacement::Fait:
      return true;
    case Remplacement::DossierFermé:
      return écrireSurPlace(v.fd, ancien, octets);
    case Remplacement::Echec:
      break;
  }
  return false;
}

// The file's own reader, for a file that could not be opened for writing:
// tells a file that cannot be read from one that cannot be written.
bool lisible(const QString& nom) {
  QFile f(nom);
  return f.open(QIODevice::ReadOnly);
}

}  // namespace

bool existe(const QString& nom) {
  const QFileInfo info(nom);
  return info.exists() && info.isFile();
}

std::optional<QStringList> lireLignes(const QString& nom, LigneLongue longue) {
  QFile f(nom);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray tout = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return lignesDe(tout, longue);
}

std::optional<QString> lirePremièreLigne(const QString& nom) {
  QFile f(nom);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  // Never more than one line's worth is read.
  const QByteArray ligne = f.readLine(kLongueurLigneMax + 16);
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  if (!ligne.endsWith('\n') && !f.atEnd()) return std::nullopt;  // longer than any line of the program
  return premièreLigneDe(ligne);
}

std::optional<QStringList> relire(const QStringList& lignes, LigneLongue longue) {
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  if (!ok) return std::nullopt;
  return lignesDe(octets, longue);
}

std::optional<QString> relirePremièreLigne(const QStringList& lignes) {
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  if (!ok) return std::nullopt;
  return premièreLigneDe(octets);
}

Lecture lireSousVerrou(const QString& nom, const std::function<void(const QStringList&)>& lecture,
                       const Echéance& échéance) {
  Verrouillé v;
  if (!verrouiller(chemin(nom), O_RDONLY, v, échéance)) {
    if (errno == ENOENT) return Lecture::Absent;
    return errno == EAGAIN ? Lecture::Occupé : Lecture::Illisible;
  }
  QByteArray tout;
  if (!lireTout(v.fd, tout)) return Lecture::Illisible;
  lecture(*lignesDe(tout, LigneLongue::Passée));
  return Lecture::Lue;
}

QByteArray octetsDe(const QStringList& lignes, bool* ok) {
  QByteArray octets;
  for (const QString& ligne : lignes) {
    bool bon = false;
    octets.append(cp1252::encoder(ligne, &bon));
    if (!bon) {
      if (ok) *ok = false;
      return {};
    }
    octets.append("\r\n");
  }
  if (ok) *ok = true;
  return octets;
}

struct Tenu::Détail {
  QByteArray c;
  Verrouillé v;
  QByteArray ancien;
};

Tenu::Tenu(const QString& nom, const Echéance& échéance) : nom_(nom), d_(std::make_unique<Détail>()) {
  d_->c = chemin(nom);
  if (nom.isEmpty() || !verrouiller(d_->c, O_RDWR, d_->v, échéance)) {
    struct stat st {};
    if (!nom.isEmpty() && errno != ENOENT && ::lstat(d_->c.constData(), &st) == 0) état_ = lisible(nom) ? Etat::NonEcrit : Etat::Illisible;
    d_.reset();
    return;
  }
  if (!lireTout(d_->v.fd, d_->ancien)) {
    état_ = Etat::Illisible;
    d_.reset();
    return;
  }
  lignes_ = *lignesDe(d_->ancien, LigneLongue::Passée);
  état_ = Etat::Tenu;
}

Tenu::~Tenu() = default;

void Tenu::relâcher() { d_.reset(); }

bool Tenu::écrire(const QStringList& lignes) {
  if (!d_) return false;
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  const bool fait = ok && remplacer(nom_, d_->c, d_->v, d_->ancien, octets);
  relâcher();
  return fait;
}

bool Tenu::supprimer() {
  if (!d_) return false;
  const bool fait = !toujoursLà(d_->c, d_->v) || ::unlink(d_->c.constData()) == 0;
  relâcher();
  return fait;
}

Issue changerLignes(const QString& nom,
                    const std::function<Changement(const std::optional<QStringList>&)>& changement,
                    const Echéance& échéance) {
  for (int essai = 0; essai < 100; ++essai) {
    Tenu tenu(nom, échéance);
    switch (tenu.état()) {
      case Tenu::Etat::Illisible:
        return Issue::Illisible;
      case Tenu::Etat::NonEcrit:
        return Issue::NonEcrite;
      case Tenu::Etat::Tenu: {
        const Changement ch = changement(tenu.lignes());
        if (ch.action == Changement::Action::Rien) return Issue::Faite;
        const bool fait = ch.action == Changement::Action::Supprimer ? tenu.supprimer() : tenu.écrire(ch.lignes);
        return fait ? Issue::Faite : Issue::NonEcrite;
      }
      case Tenu::Etat::Absent:
        break;
    }
    // Missing: nothing to read, and no lock to take before the file exists.
    const Changement ch = changement(std::nullopt);
    if (ch.action != Changement::Action::Ecrire) return Issue::Faite;
    bool ok = false;
    const QByteArray octets = octetsDe(ch.lignes, &ok);
    if (!ok) return Issue::NonEcrite;
    const Création création = créerEntier(nom, chemin(nom), octets, échéance);
    if (création == Création::Existe) continue;  // another program's file: the change runs on it
    return création == Création::Créé ? Issue::Faite : Issue::NonEcrite;
  }
  return Issue::NonEcrite;
}

bool écrireLignes(const QString& nom, const QStringList& lignes, const Echéance& échéance) {
  bool ok = false;
  octetsDe(lignes, &ok);
  if (!ok) return false;
  return changerLignes(
             nom,
             [&](const std::optional<QStringList>&) {
               return Changement{Changement::Action::Ecrire, lignes};
             },
             échéance) == Issue::Faite;
}

bool remplacerLignes(const QString& nom, const QStringList& lignes, const Echéance& échéance) {
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  if (!ok) return false;
  const QByteArray c = chemin(nom);
  const QByteArray dossier = dossierDe(nom);
  // Another program may replace the file at the same instant; where a rename
  // is not one step (exFAT through FUSE), the name is then missing for a
  // moment, or the rename refused: this one goes again.
  std::chrono::milliseconds pause{1};
  for (int essai = 0; essai < 100; ++essai) {
    if (essai > 0) {
      if (échéance.passée()) return false;
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    struct stat st {};
    const bool existant = ::lstat(c.constData(), &st) == 0;
    if (!existant && errno != ENOENT) return false;
    if (existant) {
      const int fd = ouvrir(c, O_WRONLY, st);
      if (fd < 0 && errno == ENOENT) continue;
      if (fd < 0) return false;
      ::close(fd);
    }
    switch (renommerPardessus(dossier, c, octets, existant ? &st : nullptr, [] { return true; })) {
      case Remplacement::Fait:
        return true;
      case Remplacement::DossierFermé:
        return écrireLignes(nom, lignes, échéance);
      case Remplacement::Echec:
        break;
    }
  }
  return false;
}

bool ajouterLignes(const QString& nom, const QStringList& lignes, const Echéance& échéance) {
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  if (!ok) return false;
  const QByteArray c = chemin(nom);
  for (int essai = 0; essai < 100; ++essai) {
    Verrouillé v;
    if (!verrouiller(c, O_WRONLY | O_APPEND, v, échéance)) {
      if (errno != ENOENT) return false;
      const Création création = créerEntier(nom, c, octets, échéance);
      if (création == Création::Existe) continue;  // created meanwhile: appended to
      return création == Création::Créé;
    }
    partager(v.fd, v.st, partageDe(dossierDe(nom)));
    // The record goes in one write, so that it is never split by another
    // program's record, even one that takes no lock.
    ssize_t n = -1;
    do {
      n = ::write(v.fd, octets.constData(), size_t(octets.size()));
    } while (n < 0 && errno == EINTR);
    // Where the write left the file's offset is where its own bytes end,
    // whatever another program appended before them.
    const off_t fin = n > 0 ? ::lseek(v.fd, 0, SEEK_CUR) : off_t(-1);
    struct stat st {};
    const bool bon = n == ssize_t(octets.size()) && fin >= n && ::fsync(v.fd) == 0 && ::fstat(v.fd, &st) == 0 &&
                     st.st_size >= fin;
    // A record written in part, or not synced, is taken back, but only its
    // own bytes and only while they end the file: another program's record
    // or a file shortened meanwhile are left as they are.
    if (!bon && fin >= n && n > 0 && ::fstat(v.fd, &st) == 0 && st.st_size == fin) ::ftruncate(v.fd, fin - n);
    return bon;
  }
  return false;
}

bool supprimer(const QString& nom, const Echéance& échéance) {
  if (!QFileInfo::exists(nom)) return true;
  const QByteArray c = chemin(nom);
  // A reader's lock: it waits for the file's writers, and a file that its
  // permissions make read-only takes it too, since removing it asks nothing
  // of the file.
  Verrouillé v;
  if (!verrouiller(c, O_RDONLY, v, échéance)) {
    if (errno == ENOENT) return true;
    if (errno == EAGAIN) return false;  // another program is writing it
    // Not to be opened at all (no right to read it): removed without its lock.
  }
  return ::unlink(c.constData()) == 0 || errno == ENOENT;
}

void nettoyerRestes(const QString& dossier, std::chrono::seconds âge) {
  const QDir d(dossier);
  const QStringList restes = d.entryList({QString::fromLatin1(kPréfixeTemporaire) + QLatin1Char('*')},
                                         QDir::Files | QDir::Hidden | QDir::System);
  const time_t limite = ::time(nullptr) - time_t(âge.count());
  for (const QString& reste : restes) {
    const QByteArray c = chemin(d.filePath(reste));
    struct stat st {};
    if (::lstat(c.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < limite) ::unlink(c.constData());
  }
}

}  // namespace fichier
