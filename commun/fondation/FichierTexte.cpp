#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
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

void synchroniserDossier(const QByteArray& dossier) {
  const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool mêmeFichier(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

enum class Pose { Posé,
                  SansVerrou,
                  Remplacé,
                  Echec };

// Waits for the write lock of the open file (a POSIX record lock over the
// whole file, the kind that NFS and SMB carry to the server). A file system
// that keeps no locks at all leaves the writers untied, as they always were
// there.
Pose poserVerrou(int fd) {
  struct flock verrou {};
  verrou.l_type = F_WRLCK;
  verrou.l_whence = SEEK_SET;
  while (::fcntl(fd, F_SETLKW, &verrou) != 0) {
    if (errno == EINTR) continue;
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) return Pose::SansVerrou;
    // On a network file system, a file replaced while this one waited.
    if (errno == ESTALE) return Pose::Remplacé;
    return Pose::Echec;
  }
  return Pose::Posé;
}

// A data file open for writing under its lock. Closing the descriptor drops
// the lock; so would closing any other descriptor of the same file in this
// process, which is why nothing else opens a file while it is locked.
struct Verrouillé {
  int fd = -1;
  bool créé = false;  // the file did not exist: the lock created it empty
  struct stat st {};
  Verrouillé() = default;
  Verrouillé(const Verrouillé&) = delete;
  Verrouillé& operator=(const Verrouillé&) = delete;
  ~Verrouillé() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens the file for writing (`accès`: O_RDWR, O_WRONLY, with O_APPEND or
// not), never through a symbolic link and only when it is a regular file
// whose permissions let it be written, then takes its lock. While this
// program waited, another may have replaced the file or removed it: the lock
// then holds a file that the name no longer names, and the name is opened
// anew. With `créer`, a missing file is created empty. False, with errno,
// when the file cannot be opened.
bool verrouiller(const QByteArray& c, int accès, bool créer, Verrouillé& v) {
  for (int essai = 0; essai < 1000; ++essai) {
    if (v.fd >= 0) ::close(v.fd);
    v.créé = false;
    const int drapeaux = accès | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    v.fd = ::open(c.constData(), drapeaux);
    if (v.fd < 0 && errno == ENOENT && créer) {
      v.fd = ::open(c.constData(), drapeaux | O_CREAT | O_EXCL, 0666);
      if (v.fd < 0 && errno == EEXIST) continue;
      v.créé = v.fd >= 0;
    }
    if (v.fd < 0) return false;
    if (::fstat(v.fd, &v.st) != 0 || !S_ISREG(v.st.st_mode) || (v.st.st_mode & 0222) == 0) {
      // A file made read-only is not written, even by a user whom the system would let.
      errno = EACCES;
      return false;
    }
    const Pose pose = poserVerrou(v.fd);
    if (pose == Pose::Echec) return false;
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

// Removes the file that the lock created, when it is still the one named so.
void retirerCréé(const QByteArray& c, const Verrouillé& v) {
  if (v.créé && toujoursLà(c, v)) ::unlink(c.constData());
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

// The temporary file takes the old file's owner and permissions where the
// file system lets it; a file system without them (FAT, many network shares)
// refuses, and that is no failure.
void garderDroits(int fd, const Verrouillé& v) {
  if (v.créé) {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    ::fchmod(fd, 0666 & ~masque);
    return;
  }
  if (::fchown(fd, v.st.st_uid, v.st.st_gid) != 0) (void)::fchown(fd, uid_t(-1), v.st.st_gid);
  ::fchmod(fd, v.st.st_mode & 07777);
}

// Replaces the locked file's content with the bytes: through a temporary file
// renamed over it, or in place when the folder refuses new files.
bool remplacer(const QString& nom, const QByteArray& c, Verrouillé& v, const QByteArray& ancien,
               const QByteArray& octets) {
  const QByteArray dossier = chemin(QFileInfo(nom).path());
  QByteArray modèle = dossier + '/' + kPréfixeTemporaire + "XXXXXX";
  const int fd = ::mkostemp(modèle.data(), O_CLOEXEC);
  if (fd < 0) return écrireSurPlace(v.fd, ancien, octets);
  bool bon = écrireÀ(fd, octets, 0) && synchroniséÀLaTaille(fd, off_t(octets.size()));
  if (bon) garderDroits(fd, v);
  bon = ::close(fd) == 0 && bon;
  // Checked again just before the old file is replaced.
  bon = bon && toujoursLà(c, v) && ::rename(modèle.constData(), c.constData()) == 0;
  if (!bon) {
    ::unlink(modèle.constData());
    return false;
  }
  synchroniserDossier(dossier);
  return true;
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
  QByteArray ligne = f.readLine(kLongueurLigneMax + 16);
  if (f.error() != QFileDevice::NoError || ligne.isEmpty()) return std::nullopt;
  if (ligne.endsWith('\n')) {
    ligne.chop(1);
    if (ligne.endsWith('\r')) ligne.chop(1);
  } else if (!f.atEnd()) {
    return std::nullopt;  // longer than any line of the program
  }
  if (ligne.size() > kLongueurLigneMax) return std::nullopt;
  return cp1252::décoder(ligne);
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

Issue changerLignes(const QString& nom,
                    const std::function<Changement(const std::optional<QStringList>&)>& changement) {
  const QByteArray c = chemin(nom);
  Verrouillé v;
  if (!verrouiller(c, O_RDWR, true, v)) {
    struct stat st {};
    // Missing, in a folder where it cannot be created: nothing to read.
    if (errno != ENOENT && ::lstat(c.constData(), &st) == 0) return lisible(nom) ? Issue::NonEcrite : Issue::Illisible;
    const Changement ch = changement(std::nullopt);
    return ch.action == Changement::Action::Ecrire ? Issue::NonEcrite : Issue::Faite;
  }
  QByteArray ancien;
  if (!lireTout(v.fd, ancien)) {
    retirerCréé(c, v);
    return Issue::Illisible;
  }
  const Changement ch =
      changement(v.créé ? std::nullopt : lignesDe(ancien, LigneLongue::Passée));
  switch (ch.action) {
    case Changement::Action::Rien:
      retirerCréé(c, v);
      return Issue::Faite;
    case Changement::Action::Supprimer:
      return toujoursLà(c, v) && ::unlink(c.constData()) != 0 ? Issue::NonEcrite : Issue::Faite;
    case Changement::Action::Ecrire:
      break;
  }
  bool ok = false;
  const QByteArray octets = octetsDe(ch.lignes, &ok);
  if (ok && remplacer(nom, c, v, ancien, octets)) return Issue::Faite;
  retirerCréé(c, v);
  return Issue::NonEcrite;
}

bool écrireLignes(const QString& nom, const QStringList& lignes) {
  bool ok = false;
  octetsDe(lignes, &ok);
  if (!ok) return false;
  return changerLignes(nom, [&](const std::optional<QStringList>&) {
           return Changement{Changement::Action::Ecrire, lignes};
         }) == Issue::Faite;
}

bool ajouterLignes(const QString& nom, const QStringList& lignes) {
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  if (!ok) return false;
  const QByteArray c = chemin(nom);
  Verrouillé v;
  if (!verrouiller(c, O_WRONLY | O_APPEND, true, v)) return false;
  const off_t avant = v.st.st_size;
  // The record goes in one write, so that it is never split by another
  // program's record, even one that takes no lock.
  ssize_t n = -1;
  do {
    n = ::write(v.fd, octets.constData(), size_t(octets.size()));
  } while (n < 0 && errno == EINTR);
  const bool bon = n == ssize_t(octets.size()) && synchroniséÀLaTaille(v.fd, avant + off_t(octets.size()));
  if (!bon) {
    // A record written in part, or not synced, is taken back, but only its
    // own bytes and only while they end the file: another program's record
    // or a file shortened meanwhile are left as they are.
    struct stat st {};
    if (n > 0 && ::fstat(v.fd, &st) == 0 && st.st_size == avant + off_t(n)) ::ftruncate(v.fd, avant);
    if (v.créé && ::fstat(v.fd, &st) == 0 && st.st_size == 0) retirerCréé(c, v);
  }
  return bon;
}

bool supprimer(const QString& nom) {
  if (!QFileInfo::exists(nom)) return true;
  const QByteArray c = chemin(nom);
  // A file that may not be written may still be removed: without its lock.
  Verrouillé v;
  verrouiller(c, O_WRONLY, false, v);
  if (::unlink(c.constData()) == 0 || errno == ENOENT) return true;
  return false;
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
