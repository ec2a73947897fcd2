// The other program of the tests of a shared data folder. It runs in the
// current folder and writes with the program's own code:
//   résultats CLASSE ÉLÈVE ÉTIQUETTE N GRAINE
//                         records N results of the pupil, one at a time, with
//                         short random pauses, as the exercise window does;
//   élèves CLASSE ÉTIQUETTE N GRAINE
//                         adds N pupils to the class, each as the pupil
//                         dialog does: list read, a pause, the name added, OK;
//   sans-droits ERRNO     writes and appends while every change of
//                         permissions or owner is refused with that error;
//   sur-place FICHIER     rewrites the list without end, longer and shorter
//                         in turn, in a folder that it may not add files to;
//   verrou FICHIER [MS]   takes the lock of the file as a writer does, says
//                         "prêt" and stops itself while it holds it (or,
//                         with MS, holds it that many milliseconds and ends);
//   une OPÉRATION ...     does one thing as the program's windows do, and
//                         ends with 0 when it went through, else 1:
//                           ajout CLASSE ÉLÈVE (the pupil dialog's OK),
//                           remise NIVEAU VERBE (a tense page, then the help),
//                           résultat CLASSE ÉLÈVE (the end of an exercise),
//                           suppression CLASSE ÉLÈVE (the teacher's deletion);
//   classes ÉTIQUETTE N GRAINE
//                         adds N classes, each as the class dialog does;
//   premiers DÉBUT N ÉTIQUETTE
//                         for each n below N, at DÉBUT (milliseconds of the
//                         system clock) + n × 5 ms, adds its record to the
//                         results file R<n>.txt and its label to the list
//                         L<n>.txt, which the other writers started with
//                         the same DÉBUT write for the first time at that
//                         instant too;
//   compte UID GID GROUPE ...
//                         runs one of the above as that account (its own
//                         group GID, and the group GROUPE), with umask 022;
//   remises NIVEAU VERBE  hands over, without end and as fast as it can, the
//                         exercise of that level and the verb, as a tense
//                         page and the help do (the two hand-off files);
//   premières             writes a class list, a default pupil and a results
//                         file, each for the first time, without end (each is
//                         removed before it is written again);
//   sans-verrou ...       runs one of the above on a file system that keeps
//                         no locks (every lock is refused with ENOLCK);
//   sans-renommage ERRNO ...
//                         runs one of the above where a rename that may not
//                         replace fails with EINVAL, and so does a second
//                         link to a file when ERRNO is not 0 (with ERRNO).
// For each record or pupil it prints "ok N", "non-inscrit N" or "échec N".
#include <QDateTime>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

#include "Droits.h"
#include "FichierTexte.h"
#include "Catalogue.h"
#include "DonneesExercice.h"
#include "EleveDefaut.h"
#include "RemiseInfinitif.h"
#include "GardeNom.h"
#include "LigneResultat.h"
#include "RapportFichiers.h"
#include "Registres.h"

namespace {

void dire(bool ok, int n) {
  std::printf("%s %d\n", ok ? "ok" : "échec", n);
  std::fflush(stdout);
}

void pause(QRandomGenerator& hasard, int microsecondes) { ::usleep(hasard.bounded(microsecondes)); }

// The record of this writer's n-th result: a results line that says whose
// and which it is.
QString enregistrement(const QString& étiquette, int n) {
  return (QStringLiteral("   ") + étiquette + QStringLiteral(" %1").arg(n, 4, 10, QLatin1Char('0')))
      .leftJustified(77, QLatin1Char('.'));
}

int résultats(const QString& classe, const QString& élève, const QString& étiquette, int nombre,
              QRandomGenerator& hasard) {
  for (int n = 0; n < nombre; ++n) {
    const auto fait = résultat::enregistrer(classe, élève, enregistrement(étiquette, n));
    if (fait == résultat::Enregistrement::NonInscrit) {
      std::printf("non-inscrit %d\n", n);
      std::fflush(stdout);
    } else {
      dire(fait == résultat::Enregistrement::Fait, n);
    }
    pause(hasard, 400);
  }
  return 0;
}

int élèves(const QString& classe, const QString& étiquette, int nombre, QRandomGenerator& hasard) {
  for (int n = 0; n < nombre; ++n) {
    QStringList lus = registres::lireElèves(classe);
    registres::trier(lus);
    pause(hasard, 300);
    const QStringList affichés = QStringList(lus) << étiquette + QStringLiteral(" %1").arg(n, 3, 10, QLatin1Char('0'));
    dire(registres::enregistrerAjoutsElèves(classe, lus, affichés).has_value(), n);
  }
  return 0;
}

int verrou(const QString& nom, int millisecondes) {
  fichier::changerLignes(nom, [millisecondes](const std::optional<QStringList>&) {
    std::printf("prêt\n");
    std::fflush(stdout);
    if (millisecondes < 0)
      ::raise(SIGSTOP);
    else
      ::usleep(useconds_t(millisecondes) * 1000);
    return fichier::Changement{};
  });
  return 0;
}

int une(const QStringList& args) {
  const QString opération = args.value(0);
  bool fait = false;
  if (opération == QStringLiteral("ajout") && args.size() == 3) {
    QStringList lus = registres::lireElèves(args[1]);
    registres::trier(lus);
    fait = registres::enregistrerAjoutsElèves(args[1], lus, QStringList(lus) << args[2]).has_value();
  } else if (opération == QStringLiteral("remise") && args.size() == 3) {
    const auto exercice = catalogue::entrée(args[1]);
    fait = exercice && exercice::écrireFichExercice(*exercice) && remise::écrireInfinitif(args[2]);
  } else if (opération == QStringLiteral("résultat") && args.size() == 3) {
    fait = résultat::enregistrer(args[1], args[2], enregistrement(args[2], 1)) == résultat::Enregistrement::Fait;
  } else if (opération == QStringLiteral("suppression") && args.size() == 3) {
    const QString erreur = rapports::supprimerRésultatsElève(args[1], args[2]).erreur;
    if (!erreur.isEmpty()) std::fprintf(stderr, "%s\n", erreur.toUtf8().constData());
    fait = erreur.isEmpty();
  } else {
    return 2;
  }
  return fait ? 0 : 1;
}

int classes(const QString& étiquette, int nombre, QRandomGenerator& hasard) {
  for (int n = 0; n < nombre; ++n) {
    QStringList lus = registres::lireClasses();
    registres::trier(lus);
    pause(hasard, 300);
    const QStringList affichés = QStringList(lus) << étiquette + QStringLiteral(" %1").arg(n, 3, 10, QLatin1Char('0'));
    dire(registres::enregistrerAjouts(QStringLiteral("CLASSES.txt"), lus, affichés).has_value(), n);
  }
  return 0;
}

int premiers(qint64 début, int nombre, const QString& étiquette) {
  for (int n = 0; n < nombre; ++n) {
    const qint64 attente = début + 5 * n - QDateTime::currentMSecsSinceEpoch();
    if (attente > 0) ::usleep(useconds_t(attente) * 1000);
    const QString numéro = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    const bool ajouté =
        fichier::ajouterLignes(QStringLiteral("R") + numéro + QStringLiteral(".txt"), {enregistrement(étiquette, n), QString()});
    const bool listé =
        registres::enregistrerAjouts(QStringLiteral("L") + numéro + QStringLiteral(".txt"), {}, {étiquette}).has_value();
    dire(ajouté && listé, n);
  }
  return 0;
}

// This process becomes the account: its group and the shared one, then its
// user, with the umask that most systems give.
bool devenir(uid_t uid, gid_t gid, gid_t groupe) {
  const gid_t groupes[] = {groupe};
  if (::setgroups(1, groupes) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0) return false;
  ::umask(022);
  return true;
}

int remises(const QString& niveau, const QString& verbe) {
  const auto exercice = catalogue::entrée(niveau);
  if (!exercice) return 2;
  std::printf("prêt\n");
  std::fflush(stdout);
  for (;;)
    if (!exercice::écrireFichExercice(*exercice) || !remise::écrireInfinitif(verbe)) return 1;
}

int premières() {
  const QStringList classes{QStringLiteral("CE2"), QStringLiteral("CM1"), QStringLiteral("CM2")};
  const QString record = enregistrement(QStringLiteral("L"), 1);
  std::printf("prêt\n");
  std::fflush(stdout);
  for (;;) {
    ::unlink("CLASSES.txt");
    if (!registres::enregistrerAjouts(QStringLiteral("CLASSES.txt"), {}, classes)) return 1;
    ::unlink("DEFAUT.txt");
    if (!défaut::écrire({QStringLiteral("CM1"), QStringLiteral("Léa")})) return 1;
    ::unlink("Léa.txt");
    if (!fichier::ajouterLignes(QStringLiteral("Léa.txt"), {record, QString()})) return 1;
  }
}

// Makes the calls fail with their errors for the rest of the process: a
// call listed with values fails only when its second argument is one of
// them.
struct Refus {
  int appel;
  int erreur;
  std::vector<__u32> seulementSi;
};
bool refuser(const std::vector<Refus>& refus) {
  std::vector<struct sock_filter> filtre;
  for (const Refus& r : refus) {
    const __u32 échec = SECCOMP_RET_ERRNO | (__u32(r.erreur) & SECCOMP_RET_DATA);
    const auto n = __u8(r.seulementSi.size());
    // Each rule: the call's number, then, for this call, its argument
    // against each value (any match fails the call), else the next rule.
    filtre.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)));
    if (n == 0) {
      filtre.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(r.appel), 0, 1));
      filtre.push_back(BPF_STMT(BPF_RET | BPF_K, échec));
      continue;
    }
    filtre.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(r.appel), 0, __u8(n + 3)));
    filtre.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[1])));
    for (__u8 i = 0; i < n; ++i)
      filtre.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, r.seulementSi[i], __u8(n - i), 0));
    filtre.push_back(BPF_STMT(BPF_JMP | BPF_JA, 1));
    filtre.push_back(BPF_STMT(BPF_RET | BPF_K, échec));
  }
  filtre.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  struct sock_fprog programme = {static_cast<unsigned short>(filtre.size()), filtre.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programme) == 0;
}

// Every call that changes permissions or an owner fails with the error, as
// on a FAT key or a network share.
bool refuserDroits(int erreur) {
  std::vector<Refus> refus;
  for (int appel : {
           __NR_fchmod,
           __NR_fchmodat,
           __NR_fchown,
           __NR_fchownat,
#ifdef __NR_chmod
           __NR_chmod,
           __NR_chown,
           __NR_lchown,
#endif
#ifdef __NR_fchmodat2
           __NR_fchmodat2,
#endif
       })
    refus.push_back({appel, erreur, {}});
  return refuser(refus) && ::fchmod(STDIN_FILENO, 0600) != 0 && errno == erreur;
}

// No lock at all, as on a share that keeps none.
bool refuserVerrous() {
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY);
  struct flock verrou {};
  verrou.l_type = F_RDLCK;
  const bool filtré = refuser({{__NR_fcntl, ENOLCK, {F_GETLK, F_SETLK, F_SETLKW, F_OFD_GETLK, F_OFD_SETLK, F_OFD_SETLKW}}});
  const bool refusé = ::fcntl(fd, F_SETLK, &verrou) != 0 && errno == ENOLCK;
  ::close(fd);
  return filtré && refusé;
}

// A rename that may not replace fails as on a file system that has none;
// with an error, a second link to a file fails too.
bool refuserRenommage(int erreurLien) {
  std::vector<Refus> refus{{__NR_renameat2, EINVAL, {}}};
  if (erreurLien != 0) {
    refus.push_back({__NR_linkat, erreurLien, {}});
#ifdef __NR_link
    refus.push_back({__NR_link, erreurLien, {}});
#endif
  }
  return refuser(refus) && ::renameat2(AT_FDCWD, "a", AT_FDCWD, "b", RENAME_NOREPLACE) != 0 && errno == EINVAL;
}

int sansDroits(int erreur) {
  if (!refuserDroits(erreur)) return 3;
  bool ok = fichier::écrireLignes(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1"), QStringLiteral("CM2")});
  ok = fichier::écrireLignes(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Léa")}) && ok;
  ok = fichier::ajouterLignes(QStringLiteral("Léa.txt"), {enregistrement(QStringLiteral("L"), 1), QString()}) && ok;
  return ok ? 0 : 1;
}

int surPlace(const QString& nom) {
  SansPasseDroits droits;
  char modèle[] = "./essai-XXXXXX";
  const int fd = ::mkstemp(modèle);
  if (!droits.efficace() || fd >= 0) return 3;  // the folder takes new files here
  QStringList longue, courte;
  for (int i = 0; i < 60; ++i) longue << QStringLiteral("Élève numéro %1 de la classe").arg(i, 2, 10, QLatin1Char('0'));
  courte << QStringLiteral("Anne") << QStringLiteral("Zoé");
  std::printf("prêt\n");
  std::fflush(stdout);
  for (int n = 0;; ++n)
    if (!fichier::écrireLignes(nom, n % 2 ? courte : longue)) return 1;
}

int lancer(const QStringList& args) {
  const QString mode = args.value(0);
  if (mode == QStringLiteral("sans-verrou")) return refuserVerrous() ? lancer(args.mid(1)) : 3;
  if (mode == QStringLiteral("sans-renommage") && args.size() > 2)
    return refuserRenommage(args[1].toInt()) ? lancer(args.mid(2)) : 3;
  if (mode == QStringLiteral("sans-droits") && args.size() == 2) return sansDroits(args[1].toInt());
  if (mode == QStringLiteral("sur-place") && args.size() == 2) return surPlace(args[1]);
  if (mode == QStringLiteral("verrou") && (args.size() == 2 || args.size() == 3))
    return verrou(args[1], args.size() == 3 ? args[2].toInt() : -1);
  if (mode == QStringLiteral("une")) return une(args.mid(1));
  if (mode == QStringLiteral("compte") && args.size() > 4)
    return devenir(uid_t(args[1].toUInt()), gid_t(args[2].toUInt()), gid_t(args[3].toUInt())) ? lancer(args.mid(4)) : 3;
  if (mode == QStringLiteral("premiers") && args.size() == 4) return premiers(args[1].toLongLong(), args[2].toInt(), args[3]);
  if (mode == QStringLiteral("classes") && args.size() == 4) {
    QRandomGenerator hasard(args[3].toUInt());
    return classes(args[1], args[2].toInt(), hasard);
  }
  if (mode == QStringLiteral("premières") && args.size() == 1) return premières();
  if (mode == QStringLiteral("remises") && args.size() == 3) return remises(args[1], args[2]);
  if (mode == QStringLiteral("résultats") && args.size() == 6) {
    QRandomGenerator hasard(args[5].toUInt());
    return résultats(args[1], args[2], args[3], args[4].toInt(), hasard);
  }
  if (mode == QStringLiteral("élèves") && args.size() == 5) {
    QRandomGenerator hasard(args[4].toUInt());
    return élèves(args[1], args[2], args[3].toInt(), hasard);
  }
  std::fprintf(stderr, "usage : voir l'en-tête du programme\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return lancer(args);
}
