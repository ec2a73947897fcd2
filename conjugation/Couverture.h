#pragma once
// Which known infinitives the conjugation table conjugates: the walk over the
// delivered verb lists that makes the list of the verbs it leaves
// unconjugated, "verbes_non_conj.txt".
#include <QString>
#include <QStringList>

#include "Etat.h"

namespace couverture {

// The infinitives of the lists "conjug_vb_*.txt" of a folder, list after list
// in the order of their file names.
QStringList infinitifsConnus(const QString& dossier);

// Whether a freshly opened table shows forms of the infinitive: no model ran
// and the classifier's "not a verb" message colour nothing, every table of
// forms colours its endings.
bool conjugué(const QString& infinitif, ÉtatConjugaison& état);

// The infinitives the table does not conjugate, each once, in alphabetical
// order with accents and ligatures aside.
QStringList nonConjugués(const QStringList& infinitifs);

// Whether a table opened on the hand-off line would be blank: the classifier
// takes it for a verb but no model writes a box for it (advenir, clore),
// whereas a text that is no verb gets the classifier's own message.
bool sansTable(const QString& ligne);

}  // namespace couverture
