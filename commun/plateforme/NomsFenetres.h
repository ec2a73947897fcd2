#pragma once
// The names of the program's windows, by which the window registry
// (Programme) loads and shows them; a window's objectName is its name.
#include <QString>
#include <array>

namespace nomsFenêtres {

// The main window and its dialogs.
inline const QString kDébut = QStringLiteral("frmDébut");
inline const QString kApropos = QStringLiteral("frmApropos");
inline const QString kMotDePasse = QStringLiteral("frmMotDePasse");
inline const QString kChoixClasse = QStringLiteral("frmEntréeChoixClasse");
inline const QString kChoixElève = QStringLiteral("frmEntréeChoixElève");
inline const QString kLecRésElCh = QStringLiteral("frmLecRésElCh");
inline const QString kLectRésultElèves = QStringLiteral("frmLectRésultElèves");

// The tense pages, in the order of the main window's tense buttons.
inline const std::array<QString, 11> kPagesTemps = {
    QStringLiteral("frmPrésent"), QStringLiteral("frmFutur"), QStringLiteral("frmImparfait"),
    QStringLiteral("frmPasSim"), QStringLiteral("frmPasCom"), QStringLiteral("frmFutAnt"),
    QStringLiteral("frmPluPar"), QStringLiteral("frmPasAnt"), QStringLiteral("frmPrésCond"),
    QStringLiteral("frmPrésSub"), QStringLiteral("frmPrésImp")};

// The exercise window and its two end screens.
inline const QString kExercice = QStringLiteral("frmExercice");
inline const QString kBravo = QStringLiteral("frmBravo");
inline const QString kFin = QStringLiteral("frmFin");

// The conjugation table.
inline const QString kConjug = QStringLiteral("frmConjug");

}  // namespace nomsFenêtres
