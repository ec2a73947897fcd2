#pragma once
// The two kinds of name list: the class list "CLASSES.txt" and the pupil list
// of each class, "ELEVES" + class + ".txt". One name a line, in the dialogs'
// sorted order; a list that would become empty is deleted instead.
#include <QString>
#include <QStringList>
#include <optional>

#include "FichierTexte.h"
#include "GardeNom.h"

namespace registres {

// The order in which the dialogs' lists sort themselves: letters compared
// without regard to case or accents first, then character for character, so
// that two different names never tie.
bool avant(const QString& a, const QString& b);
// Sorts a list in that order, each name's comparison key computed once.
void trier(QStringList& noms);
// Where the name goes in a sorted list (after its equals).
qsizetype positionTriée(const QStringList& liste, const QString& nom);

// The names of the lines of a list file: every line unchanged (an empty line
// is an empty name), but the empty lines that end the file, which a rewrite
// stopped half way leaves after the names, are none.
QStringList nomsDe(QStringList lignes);
// The names of a list file; a missing or unreadable file gives the empty list.
QStringList lireListe(const QString& fichier);
// Writes the names whole, one a line; an empty list deletes the file.
bool écrireListe(const QString& fichier, const QStringList& noms);
// OK of a dialog: the names it shows that the list did not hold when the
// dialog read it are added, in their sorted place, to the list as the file
// holds it now (another program may have changed it since), unless the list
// holds them already or a name that differs from them only by case (another
// dialog added it meanwhile). Nothing is written when no name is added. The
// names listed once done, or nothing when the list could not be read or
// written.
std::optional<QStringList> enregistrerAjouts(const QString& fichier, const QStringList& lus,
                                             const QStringList& affichés,
                                             const fichier::Echéance& échéance = fichier::Echéance());
// The name of the list that a name chosen in a dialog stands for: itself, or
// the name that differs from it only by case that another dialog listed
// first.
QString nomListé(const QStringList& liste, const QString& nom);

// A pupil list never outlives its class's line in the class list, whatever
// other programs sharing the folder do meanwhile: the writers of the two
// lists take their locks in one order, the class list's first.
//
// OK of the pupil dialog: the pupils added, as enregistrerAjouts adds them
// to the class's list, while the class list is locked and holds the class.
// While the class is listed, the class list is only read (under a shared
// lock, which a class list that may not be written takes too); a class that
// another program removed meanwhile is put back, so that the new pupils are
// not left on a list that no dialog leads to. The pupils listed once done,
// or nothing when either list could not be read or written, or when the
// class list holds the class only under another case.
std::optional<QStringList> enregistrerAjoutsElèves(const QString& classe, const QStringList& lus,
                                                   const QStringList& affichés,
                                                   const fichier::Echéance& échéance = fichier::Echéance());
// A class without a pupil list leaves the class list (which is deleted when
// it becomes empty), unless another program has made it a list meanwhile;
// `retirée` tells whether it went.
fichier::Issue retirerClasseSansListe(const QString& classe, const fichier::Echéance& échéance = fichier::Echéance(),
                                      bool* retirée = nullptr);
// The change that takes every line equal to the name off a list's lines (the
// empty lines that end the file are no names), and deletes a list left
// without a name.
fichier::Changement sansLeNom(const QStringList& lignes, const QString& nom);

QStringList lireClasses();
bool écrireClasses(const QStringList& classes);
// The pupils of a class; a class whose name may not become a file name has
// no list (empty, and writing fails without touching any file).
QStringList lireElèves(const QString& classe);
bool écrireElèves(const QString& classe, const QStringList& élèves);

// The name a typed text stands for: the text without the blanks at its ends
// (a text of blanks only is the empty name).
QString nomTapé(const QString& texte);
// The name that OK takes from the edit field: the text itself when it is
// listed as it stands (a listed name may keep blanks of older lists), else
// the typed name it stands for.
QString nomChoisi(const QStringList& liste, const QString& texte);

// "Ajouter" of the two dialogs: the typed name against the list.
enum class Ajout { Ajouté,
                   DéjàListé,
                   Vide,
                   Refusé };
// Adds the name in its sorted place unless it is already listed (the first
// check; a name that differs from a listed one only by the case of its
// letters counts as listed), empty, or refused by the name guard as a name
// of that kind.
Ajout ajouter(QStringList& liste, const QString& nom, garde::Sorte sorte);

// "OK" of the two dialogs: the text of the edit field against the list.
enum class Choix { Vide,
                   NonListé,
                   Refusé,
                   Trouvé };
Choix choisir(const QStringList& liste, const QString& nom, garde::Sorte sorte);

// The message of a name the guard refuses, which says why: the character it
// cannot hold, or that it is too long, starts with a dot, is a device name of
// Windows or is the name of one of the program's files.
QString messageRefus(const QString& nom, garde::Sorte sorte);

}  // namespace registres
