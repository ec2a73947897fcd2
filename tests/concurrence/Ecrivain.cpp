/*
 * Polls /proc until the writer process is stopped, and builds the result line the tests expect
 * from it.
 */
#include "Ecrivain.h"

#include <QFile>
#include <QThread>

bool Ecrivain::arrêté() const {
  const QString stat = QStringLiteral("/proc/%1/stat").arg(p_.processId());
  // Gives up after 3000 tries 1 ms apart, so at least three seconds.
  for (int essai = 0; essai < 3000; ++essai) {
    QFile f(stat);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // pid (name) state ...: the state follows the last parenthesis.
    const QByteArray ligne = f.readAll();
    const qsizetype fin = ligne.lastIndexOf(')');
    if (fin >= 0 && fin + 2 < ligne.size() && ligne.at(fin + 2) == 'T') return true;
    QThread::msleep(1);
  }
  return false;
}

QString enregistrementEcrivain(const QString& étiquette, int n) {
  // Must match enregistrement() in ecrivain/main.cpp; "A" and 1 give "   A 0001", then dots up to
  // 77 characters.
  return (QStringLiteral("   ") + étiquette + QStringLiteral(" %1").arg(n, 4, 10, QLatin1Char('0')))
      .leftJustified(77, QLatin1Char('.'));
}
