#pragma once
// Expected conjugation tables, written in the notation of the boxes: a line
// "RTBn SIZE" then the box's lines, [x] red, {x} blue, ⟨x⟩ magenta.
#include <QString>
#include <array>
#include <ostream>

#include "Etat.h"

// Whether RTB5, RTB6, RTB7 and RTB8 end with a line break, as each sub-model
// writes them: the plain first group and the mener and geler verbs in all
// four, the peler verbs in none, the acheter verbs in RTB8 only.
using FinsComposés = std::array<bool, 4>;
inline constexpr FinsComposés kFinsAimer = {true, true, true, true};
inline constexpr FinsComposés kFinsPeler = {false, false, false, false};
inline constexpr FinsComposés kFinsAcheter = {false, false, false, true};

// The forms of one verb, each box's forms separated by blanks, in the
// notation: "aim[e] aim[es] aim[e] aim[ons] aim[ez] aim[ent]". The impératif
// holds its three forms. The participle is given by its stem (aim): its
// ending é is red, with être é(e) and é(e)s.
struct Formes {
  QString présent, futur, imparfait, passé, conditionnel, subjonctif, impératif;
  QString participe;
  bool être = false;
  FinsComposés fins = kFinsAimer;
};

// The 11 boxes of the table with the person prefixes and auxiliaries of the
// conjugation table; RTB6 to RTB8 at tailleComposés, the others at 12 points
// (a window just opened). The simple tenses end without a line break, the
// impératif with one, the compound tenses as f.fins says.
QString tableAttendue(const QString& pronomJe, const Formes& f, double tailleComposés);

// The first group's regular table on its stems (all in the notation):
// stressed stem, plain stem, stem before a and o (with ⟨e⟩ after g), futur
// stem with its marker ("aim{er}", or "enverr" without one).
Formes paradigme(const QString& fort, const QString& simple, const QString& ao, const QString& futur,
                 bool être = false, const FinsComposés& fins = kFinsAimer);

// Failures show the tables as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << "\n"
                                                              << s.toStdString(); }
