#pragma once
// The spellings an answer may be typed in. The catalogue stores one form of
// each answer; a pupil who writes the same form in another correct spelling
// is right:
// - the -ayer verbs: ay or ai before a mute e (paye / paie, payerez / paierez);
// - asseoir and rasseoir: the form of the other series (assieds / assois,
//   asseyait / assoyait, assiérai / assoirai);
// - the spellings of the 1990 rectifications: è for the doubled consonant of
//   the -eler and -eter verbs but appeler, jeter and their compounds
//   (épelle / épèle); i and u for the î and û of the verb's stem (connaît /
//   connait, mûriront / muriront) and of plaît and gît, but not in the
//   endings of the passé simple (finîmes, eûtes), in dû, in jeûner, nor in
//   the forms of croître that would read as forms of croire (croîs, croît,
//   crû); è for é in the future and the conditional of the verbs like céder
//   (accéderiez / accèderiez).
#include <QString>
#include <QStringList>

namespace exercice {

// What a typed answer is compared as: the typographic apostrophe read as the
// plain one, blanks at either end left out, lower-cased unless `impératif`
// (on the imperative page the capital is part of the answer).
QString texteComparé(const QString& tapé, bool impératif);

// The stored answer first, then its other correct spellings; `infinitif` is
// the sentence's verb, pronominal or not ("payer", "s'asseoir").
QStringList graphiesAdmises(const QString& réponse, const QString& infinitif);

}  // namespace exercice
