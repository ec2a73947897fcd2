#pragma once
// The names of the main window's menus that more than one place names: the
// report commands, registered with the program by the teacher's reports and
// run by their menus, and the two default-pupil menus. A menu's objectName
// is its name.
#include <QString>

namespace nomsMenus {

// The report commands.
inline const QString kLectRésultElève = QStringLiteral("mnuLectRésultElève");
inline const QString kImpRésultElèveChoisi = QStringLiteral("mnuImpRésultElèveChoisi");
inline const QString kLectRésultElèves = QStringLiteral("mnuLectRésultElèves");
inline const QString kImpRésultatsElèves = QStringLiteral("mnuImpRésultatsElèves");
inline const QString kSupRésultElevChoisi = QStringLiteral("mnuSupRésultElevChoisi");
inline const QString kSuppRésultatsElèves = QStringLiteral("mnuSuppRésultatsElèves");

// The default pupil.
inline const QString kEleveDefaut = QStringLiteral("mnuEleveDefaut");
inline const QString kEnleverEleveDefaut = QStringLiteral("mnuEnleverEleveDefaut");

}  // namespace nomsMenus
