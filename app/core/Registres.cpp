/*
 * Reads, sorts and changes the class list and the pupil lists, files with one name per line. Order
 * follows a folded key, while equality is on the exact text, or ignores case where two names could
 * share one file. Additions and removals work inside callbacks on the lines as they stand at that
 * moment; écrireListe replaces a list whole. When both lists are involved, the class list is
 * locked before the pupil list, and new code must keep that order.
 */
#include "Registres.h"

#include <QSet>

#include <algorithm>
#include <vector>

#include "FichierTexte.h"
#include "GardeNom.h"
#include "NomsFichiers.h"

namespace registres {

namespace {

// The name with its letters lower-cased and their accents removed.
QString clé(const QString& nom) {
  QString simple;
  // Decomposition splits é into e and a combining accent, which the loop drops: "Élodie" becomes
  // "elodie".
  const QString décomposé = nom.normalized(QString::NormalizationForm_D);
  simple.reserve(décomposé.size());
  for (QChar c : décomposé) {
    if (c.category() == QChar::Mark_NonSpacing) continue;
    // Folding here means the replacements below need only the small letters.
    simple.append(c.toCaseFolded());
  }
  // Letters the decomposition leaves whole.
  simple.replace(QChar(0x0153), QStringLiteral("oe"));  // œ
  simple.replace(QChar(0x00E6), QStringLiteral("ae"));  // æ
  simple.replace(QChar(0x00DF), QStringLiteral("ss"));  // ß
  return simple;
}

}  // namespace

bool avant(const QString& a, const QString& b) {
  const int c = QString::compare(clé(a), clé(b));
  if (c != 0) return c < 0;
  // Names with the same key, such as "Eve" and "Ève", are told apart by their exact text, so only
  // identical names compare as equal and the order never depends on the input.
  return QString::compare(a, b) < 0;
}

void trier(QStringList& noms) {
  struct Entrée {
    QString clé;
    QString nom;
  };
  // Each key is computed once instead of at every comparison. The comparison must stay the same as
  // in avant, because positionTriée uses avant to insert into lists sorted here.
  std::vector<Entrée> entrées;
  entrées.reserve(size_t(noms.size()));
  for (const QString& nom : noms) entrées.push_back({clé(nom), nom});
  std::stable_sort(entrées.begin(), entrées.end(), [](const Entrée& a, const Entrée& b) {
    const int c = QString::compare(a.clé, b.clé);
    if (c != 0) return c < 0;
    return QString::compare(a.nom, b.nom) < 0;
  });
  for (qsizetype i = 0; i < noms.size(); ++i) noms[i] = std::move(entrées[size_t(i)].nom);
}

// Finds the first name that sorts after the new one: "Béa" in "Alice", "Chloé" gives 1. Without
// such a name the result is the size, which appends.
qsizetype positionTriée(const QStringList& liste, const QString& nom) {
  qsizetype i = 0;
  while (i < liste.size() && !avant(nom, liste.at(i))) ++i;
  return i;
}

// Only the empty lines at the end go; one between two names stays and keeps its place.
QStringList nomsDe(QStringList lignes) {
  while (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
  return lignes;
}

QStringList lireListe(const QString& fichier) {
  if (fichier.isEmpty()) return {};
  // An unreadable file and an absent one both come out as the empty list.
  return nomsDe(fichier::lireLignes(fichier).value_or(QStringList()));
}

bool écrireListe(const QString& fichier, const QStringList& noms) {
  if (fichier.isEmpty()) return false;
  // An empty list is stored as no file at all, which is what the existence checks on pupil lists
  // rely on.
  if (noms.isEmpty()) return fichier::supprimer(fichier);
  return fichier::écrireLignes(fichier, noms);
}

namespace {

// The names shown that the list did not hold when the dialog read it.
QStringList ajoutsDe(const QStringList& lus, const QStringList& affichés) {
  const QSet<QString> déjàLus(lus.cbegin(), lus.cend());
  QStringList ajouts;
  for (const QString& nom : affichés)
    if (!déjàLus.contains(nom)) ajouts.append(nom);
  return ajouts;
}

}  // namespace

std::optional<QStringList> enregistrerAjouts(const QString& fichier, const QStringList& lus,
                                             const QStringList& affichés, const fichier::Echéance& échéance) {
  const QStringList ajouts = ajoutsDe(lus, affichés);
  // Tested before the path, so a dialog that added nothing succeeds even with an empty path.
  if (ajouts.isEmpty()) return lus;
  if (fichier.isEmpty()) return std::nullopt;
  QStringList listés;
  const auto issue = fichier::changerLignes(
      fichier,
      [&](const std::optional<QStringList>& lignes) {
        // Starts from the file's present lines, not from lus. With A, B read, A, B, C shown and A,
        // D now in the file, the result is A, C, D: another program's D stays and its removal of B
        // is not undone.
        listés = nomsDe(lignes.value_or(QStringList()));
        bool ajouté = false;
        // As "Ajouter" does: a name that differs from a listed one only by
        // case is listed (a FAT key would give both one file).
        for (const QString& nom : ajouts) {
          // listés grows in this loop, so two additions that differ only by case leave just the
          // first.
          if (listés.contains(nom, Qt::CaseInsensitive)) continue;
          listés.append(nom);
          ajouté = true;
        }
        if (!ajouté) return fichier::Changement{};
        trier(listés);
        return fichier::Changement{fichier::Changement::Action::Ecrire, listés};
      },
      échéance);
  if (issue != fichier::Issue::Faite) return std::nullopt;
  return listés;
}

QString nomListé(const QStringList& liste, const QString& nom) {
  // The exact spelling wins over a case variant that stands earlier in the list.
  if (liste.contains(nom)) return nom;
  for (const QString& listé : liste)
    if (listé.compare(nom, Qt::CaseInsensitive) == 0) return listé;
  return nom;
}

std::optional<QStringList> enregistrerAjoutsElèves(const QString& classe, const QStringList& lus,
                                                   const QStringList& affichés, const fichier::Echéance& échéance) {
  if (ajoutsDe(lus, affichés).isEmpty()) return lus;
  const QString liste = garde::fichierElèves(classe);
  if (liste.isEmpty()) return std::nullopt;
  // The pupils added while the class is listed; a class that is not is put
  // back first, and another program may remove it again in between, hence a
  // few turns.
  for (int essai = 0; essai < 3; ++essai) {
    bool listée = false;
    std::optional<QStringList> élèves;
    const auto lecture = fichier::lireSousVerrou(
        nomsFichiers::kClasses,
        [&](const QStringList& lignes) {
          listée = nomsDe(lignes).contains(classe);
          // The pupil list is written while the class list is still locked, so the class cannot be
          // removed between the check and the write by a program that honours the lock.
          if (listée) élèves = enregistrerAjouts(liste, lus, affichés, échéance);
        },
        échéance);
    if (lecture == fichier::Lecture::Illisible || lecture == fichier::Lecture::Occupé) return std::nullopt;
    // Once the class was listed the outcome is final: a failed write returns nothing and is not
    // tried again.
    if (listée) return élèves;
    // Kept outside the callback because declining to change the list is not a failure in issue;
    // without it the loop would go on for nothing.
    bool jumelle = false;
    const auto issue = fichier::changerLignes(
        nomsFichiers::kClasses,
        [&](const std::optional<QStringList>& lignes) {
          QStringList classes = nomsDe(lignes.value_or(QStringList()));
          // Listed meanwhile: the next turn adds the pupils.
          if (classes.contains(classe)) return fichier::Changement{};
          // Listed under another case: its list is another file here, the
          // same on a FAT key.
          jumelle = classes.contains(classe, Qt::CaseInsensitive);
          if (jumelle) return fichier::Changement{};
          classes.append(classe);
          trier(classes);
          return fichier::Changement{fichier::Changement::Action::Ecrire, classes};
        },
        échéance);
    if (issue != fichier::Issue::Faite || jumelle) return std::nullopt;
  }
  return std::nullopt;
}

fichier::Issue retirerClasseSansListe(const QString& classe, const fichier::Echéance& échéance, bool* retirée) {
  const QString liste = garde::fichierElèves(classe);
  // Decided inside the callback, so that the test for a pupil list and the removal fall under one
  // lock.
  bool retrait = false;
  const auto issue = fichier::changerLignes(
      nomsFichiers::kClasses,
      [&](const std::optional<QStringList>& lignes) {
        // Every writer that makes a pupil list holds the class list's lock.
        retrait = lignes && (liste.isEmpty() || !fichier::existe(liste)) && nomsDe(*lignes).contains(classe);
        return retrait ? sansLeNom(*lignes, classe) : fichier::Changement{};
      },
      échéance);
  // Faite alone is not enough, as it also covers a class list that needed no change.
  if (retirée) *retirée = retrait && issue == fichier::Issue::Faite;
  return issue;
}

// Drops every line equal to the name. When none is left the action is Supprimer, which
// supprimerRésultatsElève takes as the sign that the last pupil went; a list that was already
// empty gives it too.
fichier::Changement sansLeNom(const QStringList& lignes, const QString& nom) {
  QStringList gardées;
  for (const QString& ligne : nomsDe(lignes))
    if (ligne != nom) gardées.append(ligne);
  using Action = fichier::Changement::Action;
  return {gardées.isEmpty() ? Action::Supprimer : Action::Ecrire, gardées};
}

QStringList lireClasses() { return lireListe(nomsFichiers::kClasses); }
bool écrireClasses(const QStringList& classes) { return écrireListe(nomsFichiers::kClasses, classes); }

QStringList lireElèves(const QString& classe) { return lireListe(garde::fichierElèves(classe)); }
bool écrireElèves(const QString& classe, const QStringList& élèves) {
  return écrireListe(garde::fichierElèves(classe), élèves);
}

QString nomTapé(const QString& texte) { return texte.trimmed(); }

QString nomChoisi(const QStringList& liste, const QString& texte) {
  const QString nom = nomTapé(texte);
  // A listed name is kept exactly as it stands, outer blanks included: " Léa" stays " Léa" when
  // the list holds it, and is otherwise trimmed to "Léa". Blanks alone give the empty text.
  return !nom.isEmpty() && liste.contains(texte) ? texte : nom;
}

Ajout ajouter(QStringList& liste, const QString& nom, garde::Sorte sorte) {
  // A FAT key and a Windows share fold case: two names that differ only by
  // it would share one file there.
  if (liste.contains(nom, Qt::CaseInsensitive)) return Ajout::DéjàListé;
  if (nom.isEmpty()) return Ajout::Vide;
  if (!garde::nomAcceptable(nom, sorte)) return Ajout::Refusé;
  // Keeps the order only if the list is already sorted, since the position is the first one that
  // fits.
  liste.insert(positionTriée(liste, nom), nom);
  return Ajout::Ajouté;
}

Choix choisir(const QStringList& liste, const QString& nom, garde::Sorte sorte) {
  if (nom.isEmpty()) return Choix::Vide;
  // Exact, unlike the test in ajouter: a name typed in another case is not found.
  if (!liste.contains(nom)) return Choix::NonListé;
  // Being listed is not enough, because the lines come from a file and nomsDe does not check them
  // against the name guard.
  if (!garde::nomAcceptable(nom, sorte)) return Choix::Refusé;
  return Choix::Trouvé;
}

QString messageRefus(const QString& nom, garde::Sorte sorte) {
  const QString début = QStringLiteral("Ce nom ne peut pas être utilisé : ");
  const garde::Motif motif = garde::motifRefus(nom, sorte);
  switch (motif.refus) {
    case garde::Refus::HorsNomDeFichier:
    case garde::Refus::HorsCp1252:
      // The no-break spaces keep the quotation marks on the same line as the character.
      return début + QStringLiteral("il contient le caractère «\u00A0") + motif.caractère +
             QStringLiteral("\u00A0» !");
    case garde::Refus::Contrôle:
      return début + QStringLiteral("il contient un caractère de contrôle (tabulation, saut de ligne…) !");
    case garde::Refus::Point:
      return début + QStringLiteral("il commence par un point !");
    case garde::Refus::TropLong:
      return début + QStringLiteral("il est trop long !");
    case garde::Refus::Périphérique:
      return début + QStringLiteral("Windows le réserve à un périphérique !");
    case garde::Refus::FichierDuProgramme:
      return début + QStringLiteral("c'est le nom d'un fichier du programme !");
    case garde::Refus::Vide:
    // Neither value has a cause to show, so both fall through to the general sentence.
    case garde::Refus::Aucun:
      break;
  }
  return QStringLiteral("Ce nom ne peut pas être utilisé !");
}

}  // namespace registres
