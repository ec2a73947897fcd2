#include "Apparence.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace apparence {

QString familleInstallée(const QString& nomWindows) {
  const QString n = nomWindows.trimmed().toLower();
  if (n == QStringLiteral("times new roman")) return QStringLiteral("Liberation Serif");
  if (n == QStringLiteral("courier new")) return QStringLiteral("Liberation Mono");
  if (n == QStringLiteral("ms sans serif") || n == QStringLiteral("arial")) return QStringLiteral("Liberation Sans");
  return nomWindows;
}

QFont police(const QString& nomWindows, double points, bool gras, bool italique, bool souligné) {
  QFont f(familleInstallée(nomWindows));
  f.setPointSizeF(points);
  f.setBold(gras);
  f.setItalic(italique);
  f.setUnderline(souligné);
  return f;
}

void couleurFond(QWidget* w, const QColor& fond) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fond);
  p.setColor(QPalette::Base, fond);
  p.setColor(QPalette::Button, fond);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void couleurTexte(QWidget* w, const QColor& texte) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, texte);
  p.setColor(QPalette::Text, texte);
  p.setColor(QPalette::ButtonText, texte);
  w->setPalette(p);
}

void couleurs(QWidget* w, const QColor& fond, const QColor& texte) {
  couleurFond(w, fond);
  couleurTexte(w, texte);
}

void centrer(QWidget* fenêtre) {
  QScreen* écran = fenêtre->screen() ? fenêtre->screen() : QGuiApplication::primaryScreen();
  if (!écran) return;
  QRect zone = écran->availableGeometry();
  QRect cadre = fenêtre->frameGeometry();
  cadre.moveCenter(zone.center());
  fenêtre->move(cadre.topLeft());
}

}  // namespace apparence
