#pragma once
// The other program of the tests of a shared data folder: the writer program
// of this folder, which writes with the program's own code, run in the
// current folder.
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

class Ecrivain {
 public:
  explicit Ecrivain(const QStringList& arguments) {
    p_.setProgram(QStringLiteral(ECRIVAIN));
    p_.setArguments(arguments);
    p_.start();
    démarré_ = p_.waitForStarted();
    EXPECT_TRUE(démarré_) << p_.errorString().toStdString();
  }
  ~Ecrivain() {
    if (p_.state() == QProcess::NotRunning) return;
    ::kill(pid_t(p_.processId()), SIGCONT);
    p_.kill();
    p_.waitForFinished(10000);
  }
  Ecrivain(const Ecrivain&) = delete;
  Ecrivain& operator=(const Ecrivain&) = delete;

  // Waits for the line "prêt"; false when the writer ended or said
  // something else.
  bool prêt() {
    if (!démarré_) return false;
    while (!p_.canReadLine())
      if (!p_.waitForReadyRead(30000)) return false;
    return p_.readLine() == "prêt\n";
  }
  // Waits until the writer has stopped itself (SIGSTOP).
  bool arrêté() const;
  // The writer's end: its exit code, or -1 when it did not end in time.
  int fin() {
    if (!p_.waitForFinished(120000)) return -1;
    return p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
  }
  void tuer() {
    p_.kill();
    p_.waitForFinished(10000);
  }
  // The numbers that the writer said of each of its writes with that word
  // ("ok", "échec", "non-inscrit"), from what it printed so far (after
  // fin(), all of it).
  QList<int> dits(const QByteArray& mot) {
    sortie_ += p_.readAllStandardOutput();
    QList<int> n;
    for (const QByteArray& ligne : sortie_.split('\n'))
      if (ligne.startsWith(mot + ' ')) n << ligne.mid(mot.size() + 1).toInt();
    return n;
  }
  QString erreurs() { return QString::fromUtf8(p_.readAllStandardError()); }
  QProcess& processus() { return p_; }

 private:
  QProcess p_;
  QByteArray sortie_;
  bool démarré_ = false;
};

// The record that the writer's n-th result holds: a results line that says
// whose and which it is.
QString enregistrementEcrivain(const QString& étiquette, int n);
