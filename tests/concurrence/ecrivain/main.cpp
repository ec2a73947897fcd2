// The other program of the tests of a shared data folder. It runs in the
// current folder and writes with the program's own code:
//   résultats ÉLÈVE ÉTIQUETTE N GRAINE   records N results of the pupil of
//                                        the class CM1, one at a time, with
//                                        short random pauses;
//   élèves CLASSE ÉTIQUETTE N GRAINE     adds N pupils to the class, each as
//                                        the pupil dialog does: list read,
//                                        a pause, the name added, OK;
//   sans-droits ERRNO                    writes and appends while every
//                                        change of permissions or owner is
//                                        refused with that error;
//   sur-place FICHIER                    rewrites the list without end,
//                                        longer and shorter in turn, in a
//                                        folder that it may not add files to.
// For each record or pupil it prints "ok N" or "échec N".
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Droits.h"
#include "FichierTexte.h"
#include "GardeNom.h"
#include "LigneResultat.h"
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

int résultats(const QString& élève, const QString& étiquette, int nombre, QRandomGenerator& hasard) {
  for (int n = 0; n < nombre; ++n) {
    dire(résultat::enregistrer(QStringLiteral("CM1"), élève, enregistrement(étiquette, n)) ==
             résultat::Enregistrement::Fait,
         n);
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
    dire(registres::enregistrerAjouts(garde::fichierElèves(classe), lus, affichés), n);
  }
  return 0;
}

// Every call that changes permissions or an owner fails with the error, as
// on a FAT key or a network share.
bool refuserDroits(int erreur) {
  const int appels[] = {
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
  };
  constexpr int nombre = sizeof appels / sizeof appels[0];
  struct sock_filter filtre[2 + 2 * nombre];
  int i = 0;
  filtre[i++] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr));
  for (int appel : appels) {
    filtre[i++] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(appel), 0, 1);
    filtre[i++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (__u32(erreur) & SECCOMP_RET_DATA));
  }
  filtre[i++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  struct sock_fprog programme = {static_cast<unsigned short>(i), filtre};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programme) != 0) return false;
  return ::fchmod(STDIN_FILENO, 0600) != 0 && errno == erreur;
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

}  // namespace

int main(int argc, char* argv[]) {
  const QStringList args = [&] {
    QStringList l;
    for (int i = 1; i < argc; ++i) l << QString::fromLocal8Bit(argv[i]);
    return l;
  }();
  const QString mode = args.value(0);
  if (mode == QStringLiteral("sans-droits") && args.size() == 2) return sansDroits(args[1].toInt());
  if (mode == QStringLiteral("sur-place") && args.size() == 2) return surPlace(args[1]);
  if (args.size() == 5) {
    QRandomGenerator hasard(args[4].toUInt());
    if (mode == QStringLiteral("résultats")) return résultats(args[1], args[2], args[3].toInt(), hasard);
    if (mode == QStringLiteral("élèves")) return élèves(args[1], args[2], args[3].toInt(), hasard);
  }
  std::fprintf(stderr, "usage : voir l'en-tête du programme\n");
  return 2;
}
