#pragma once
// The checks of the "Conjuguer" command: a typed infinitive is looked up in
// the list of verbs the conjugation table leaves unconjugated,
// "verbes_non_conj.txt", and in the list of known infinitives of its initial,
// "conjug_vb_" + initial + ".txt". Both lists are only read.
#include <QString>

namespace recherche {

enum class Verdict { Accepté,
                     Exclu,
                     Inconnu };

// The list of known infinitives for an initial, or the empty text when the
// character is not a letter (no list then).
QString fichierVerbesConnus(QChar initiale);

// True when the text is a line of the exclusion list, or a pronominal text
// whose plain verb is ("se foutre" as "foutre"); a missing list excludes
// nothing.
bool estExclu(const QString& verbe);

// False when the list of the text's initial exists and does not hold it. A
// pronominal text ("se laver", "s'asseoir", "s'en aller") is looked up by its
// plain verb.
bool estConnu(const QString& verbe);

// The verdict on an already lower-cased, non-empty text: the exclusion check
// first, the known-verb check only when it passes. A text that Windows-1252
// cannot hold is no verb of the lists.
Verdict vérifier(const QString& verbe);

}  // namespace recherche
