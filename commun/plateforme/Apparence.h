#pragma once
// Window designs give places and sizes in twips, colours as &H00BBGGRR& and
// fonts by their Windows names; these helpers turn them into Qt terms.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace apparence {

// 15 twips a pixel (96 dots an inch).
constexpr int pixels(int twips) { return (twips + 7) / 15; }
inline QRect rect(int gauche, int haut, int largeur, int hauteur) {
  return QRect(pixels(gauche), pixels(haut), pixels(largeur), pixels(hauteur));
}

// &H00BBGGRR& as the number 0xBBGGRR, the notation of every window.
inline QColor couleur(unsigned bbggrr) {
  return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

// The metric twin installed for a Windows font name (Times New Roman ->
// Liberation Serif, Courier New -> Liberation Mono, MS Sans Serif and Arial ->
// Liberation Sans); other names are kept.
QString familleInstallée(const QString& nomWindows);

// A font of the design: Windows name, size in points.
QFont police(const QString& nomWindows, double points, bool gras = false, bool italique = false,
             bool souligné = false);

// Background and text colours of a widget (through its palette): the face of
// a button, the field of a text box, list or combo box, the background (filled)
// of a window or label. A window's colours reach its labels that have none of
// their own, never its fields (white, black text) nor its buttons.
void couleurs(QWidget* w, const QColor& fond, const QColor& texte);
void couleurFond(QWidget* w, const QColor& fond);
void couleurTexte(QWidget* w, const QColor& texte);

// Where a frame stands once brought inside `zone`: moved the least that puts
// it inside, or, when it is larger than the zone, with its top left corner
// at the zone's (its title bar can then still be reached).
QPoint dansLaZone(const QRect& cadre, const QRect& zone);

// Centres a top-level window on its screen, its frame inside the screen's
// available area. Before the window is first shown the window manager's
// frame is not known: a title bar of the style's height is counted above it.
void centrer(QWidget* fenêtre);

}  // namespace apparence
