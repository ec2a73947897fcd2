#include "Apparence.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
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

namespace {

// What a colour of the design paints on a control of this kind: the face of
// a button, the field of a text box, list or combo box, else (a window, a
// label) the background. A window's colour thus reaches its labels without a
// colour of their own, and never its text boxes or its buttons.
bool estChamp(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

QPalette::ColorRole rôleFond(const QWidget* w) {
  if (qobject_cast<const QAbstractButton*>(w)) return QPalette::Button;
  if (estChamp(w)) return QPalette::Base;
  return QPalette::Window;
}

QPalette::ColorRole rôleTexte(const QWidget* w) {
  if (qobject_cast<const QAbstractButton*>(w)) return QPalette::ButtonText;
  if (estChamp(w)) return QPalette::Text;
  return QPalette::WindowText;
}

}  // namespace

void couleurFond(QWidget* w, const QColor& fond) {
  QPalette p = w->palette();
  p.setColor(rôleFond(w), fond);
  w->setPalette(p);
  if (rôleFond(w) == QPalette::Window) w->setAutoFillBackground(true);
}

void couleurTexte(QWidget* w, const QColor& texte) {
  QPalette p = w->palette();
  p.setColor(rôleTexte(w), texte);
  w->setPalette(p);
}

void couleurs(QWidget* w, const QColor& fond, const QColor& texte) {
  couleurFond(w, fond);
  couleurTexte(w, texte);
}

QPoint dansLaZone(const QRect& cadre, const QRect& zone) {
  QPoint coin = cadre.topLeft();
  coin.setX(qMax(zone.left(), qMin(coin.x(), zone.right() + 1 - cadre.width())));
  coin.setY(qMax(zone.top(), qMin(coin.y(), zone.bottom() + 1 - cadre.height())));
  return coin;
}

void centrer(QWidget* fenêtre) {
  QScreen* écran = fenêtre->screen() ? fenêtre->screen() : QGuiApplication::primaryScreen();
  if (!écran) return;
  const QRect zone = écran->availableGeometry();
  QRect cadre = fenêtre->frameGeometry();
  if (cadre == fenêtre->geometry() && !(fenêtre->windowFlags() & Qt::FramelessWindowHint))
    cadre.setTop(cadre.top() - fenêtre->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenêtre));
  cadre.moveCenter(zone.center());
  // A window's place is that of its frame's top left corner.
  fenêtre->move(dansLaZone(cadre, zone));
}

}  // namespace apparence
