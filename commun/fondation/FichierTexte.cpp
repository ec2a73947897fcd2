#include "FichierTexte.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Cp1252.h"

namespace fichier {

namespace {

QByteArray chemin(const QString& nom) { return QFile::encodeName(nom); }

// A name that may be written: missing, or a regular file. A symbolic link is
// never written through nor replaced, whatever it points to.
bool inscriptible(const QByteArray& c) {
  struct stat st {};
  if (::lstat(c.constData(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

// Opens a file never through a symbolic link, and only when it is a regular
// file (a pipe would block the window).
int ouvrirFichier(const QByteArray& c, int mode) {
  const int fd = ::open(c.constData(), mode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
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

// The whole new content over the old one, in place: for a folder that lets
// its files be rewritten but refuses new ones. The old bytes are read first;
// when the new ones cannot all be written they are put back.
bool écrireSurPlace(const QByteArray& c, const QByteArray& octets) {
  const int fd = ouvrirFichier(c, O_RDWR);
  if (fd < 0) return false;
  QByteArray ancien;
  if (!lireTout(fd, ancien)) {
    ::close(fd);
    return false;
  }
  // Written over the old bytes before the file is cut, so that the blocks
  // the old content holds stay its own until the new one is safe.
  bool bon = écrireÀ(fd, octets, 0) && ::ftruncate(fd, off_t(octets.size())) == 0 &&
             synchroniséÀLaTaille(fd, off_t(octets.size()));
  if (!bon) {
    if (écrireÀ(fd, ancien, 0)) ::ftruncate(fd, off_t(ancien.size()));
    ::fsync(fd);
  }
  ::close(fd);
  return bon;
}

void synchroniserDossier(const QByteArray& dossier) {
  const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool existe(const QString& nom) {
  const QFileInfo info(nom);
  return info.exists() && info.isFile();
}

std::optional<QStringList> lireLignes(const QString& nom) {
  QFile f(nom);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray tout = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  QStringList lignes;
  qsizetype début = 0;
  while (début < tout.size()) {
    qsizetype fin = tout.indexOf('\n', début);
    const bool dernière = fin < 0;
    if (dernière) fin = tout.size();
    qsizetype longueur = fin - début;
    if (!dernière && longueur > 0 && tout.at(fin - 1) == '\r') --longueur;
    // One byte a character: the length is known before anything is decoded.
    if (longueur <= kLongueurLigneMax) lignes.append(cp1252::décoder(tout.mid(début, longueur)));
    début = fin + 1;
  }
  return lignes;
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

bool écrireLignes(const QString& nom, const QStringList& lignes) {
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  if (!ok) return false;
  const QByteArray c = chemin(nom);
  if (!inscriptible(c)) return false;
  struct stat ancien {};
  const bool existait = ::lstat(c.constData(), &ancien) == 0;

  const QByteArray dossier = chemin(QFileInfo(nom).path());
  QByteArray modèle = dossier + "/.tempira-XXXXXX";
  const int fd = ::mkostemp(modèle.data(), O_CLOEXEC);
  if (fd < 0) return existait && écrireSurPlace(c, octets);

  mode_t droits = 0;
  if (existait) {
    droits = ancien.st_mode & 07777;
  } else {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    droits = 0666 & ~masque;
  }
  bool bon = écrireÀ(fd, octets, 0) && synchroniséÀLaTaille(fd, off_t(octets.size())) && ::fchmod(fd, droits) == 0;
  bon = ::close(fd) == 0 && bon;
  // Checked again just before the old file is replaced.
  bon = bon && inscriptible(c) && ::rename(modèle.constData(), c.constData()) == 0;
  if (!bon) {
    ::unlink(modèle.constData());
    return false;
  }
  synchroniserDossier(dossier);
  return true;
}

bool ajouterLignes(const QString& nom, const QStringList& lignes) {
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  if (!ok) return false;
  const int fd = ouvrirFichier(chemin(nom), O_WRONLY | O_APPEND | O_CREAT);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return false;
  }
  const off_t avant = st.st_size;
  qsizetype fait = 0;
  bool bon = true;
  while (bon && fait < octets.size()) {
    const ssize_t n = ::write(fd, octets.constData() + fait, size_t(octets.size() - fait));
    if (n < 0 && errno == EINTR) continue;
    bon = n > 0;
    if (bon) fait += n;
  }
  bon = bon && synchroniséÀLaTaille(fd, avant + off_t(octets.size()));
  // A record written in part is taken back, so the file keeps whole records.
  if (!bon) ::ftruncate(fd, avant);
  ::close(fd);
  return bon;
}

bool supprimer(const QString& nom) {
  if (!QFileInfo::exists(nom)) return true;
  return QFile::remove(nom);
}

}  // namespace fichier
