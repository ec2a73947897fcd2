#pragma once
// Shared writers of the tense boxes: the person prefixes, the compound-tense
// prefixes of avoir and être with their agreement marks, the impératif
// layout, the "inusité" texts and the font rule of the compound tenses.
// A line is written piece by piece (prefix, stem, marker, ending), so the
// colour of each character follows from the piece it belongs to.
#include <QString>
#include <QStringView>
#include <array>
#include <limits>

#include "Boite.h"
#include "Etat.h"

namespace écritures {

// Infinitif "less k": its left part, k characters shorter; empty when the
// word is shorter than the cut (never a negative length).
QString moins(const QString& mot, qsizetype k);
// The last k characters (the whole word when it is shorter).
QString fin(const QString& mot, qsizetype k);

// Six of a kind, one per person: je, tu, il, nous, vous, ils.
using Six = std::array<Forme, 6>;
using Terminaisons = std::array<QStringView, 6>;
using RadicauxParPersonne = std::array<QStringView, 6>;
using Préfixes = std::array<QStringView, 6>;

// Six forms on one stem.
Six formes(QStringView radical, const Terminaisons& terminaisons);
// Six forms, each on the stem of its person.
Six formes(const RadicauxParPersonne& radicaux, const Terminaisons& terminaisons);
// The stems of a tense with a strong and a weak stem: the singular on the
// first, nous and vous on the second, ils on the third (often the first).
constexpr RadicauxParPersonne radicaux(QStringView singulier, QStringView pluriel, QStringView ils) {
  return {singulier, singulier, singulier, pluriel, pluriel, ils};
}
constexpr RadicauxParPersonne radicaux(QStringView singulier, QStringView pluriel) {
  return radicaux(singulier, pluriel, singulier);
}
// Six forms on one stem with the same marker between stem and ending.
Six formesFutur(QStringView radical, QStringView marque, const Terminaisons& terminaisons);

inline constexpr Terminaisons kFutur = {u"ai", u"as", u"a", u"ons", u"ez", u"ont"};
inline constexpr Terminaisons kConditionnel = {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"};
inline constexpr Terminaisons kImparfait = kConditionnel;
// The endings the third-group models share.
inline constexpr Terminaisons kPrésentS = {u"s", u"s", u"t", u"ons", u"ez", u"ent"};
inline constexpr Terminaisons kPrésentE = {u"e", u"es", u"e", u"ons", u"ez", u"ent"};
inline constexpr Terminaisons kSubjonctif = {u"e", u"es", u"e", u"ions", u"iez", u"ent"};
inline constexpr Terminaisons kPasséSimpleI = {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"};
inline constexpr Terminaisons kPasséSimpleU = {u"us", u"us", u"ut", u"ûmes", u"ûtes", u"urent"};
inline constexpr Terminaisons kPasséSimpleIn = {u"ins", u"ins", u"int", u"înmes", u"întes", u"inrent"};

// The first person's pronoun: "je " or, elided, "j'".
inline constexpr QStringView kJe = u"je ";
inline constexpr QStringView kJ = u"j'";
// Person prefixes of the simple tenses (présent, futur, imparfait, passé
// simple, conditionnel) and of the subjonctif, the first person on pronomJe.
Préfixes préfixesSimples(QStringView pronomJe);
Préfixes préfixesSubjonctif(QStringView pronomJe);

enum class Auxiliaire {
  Avoir,
  Être,
};

// The compound tenses, in the order of their boxes.
inline constexpr std::array<Temps, 4> kComposés = {Temps::PasséComposé, Temps::FuturAntérieur,
                                                   Temps::PlusQueParfait, Temps::PasséAntérieur};
// The simple tense of the auxiliary of a compound tense: the passé composé
// is made with the présent, the futur antérieur with the futur, the
// plus-que-parfait with the imparfait, the passé antérieur with the passé
// simple.
constexpr Temps tempsDeLAuxiliaire(Temps composé) { return Temps(int(composé) - int(Temps::PasséComposé)); }
// avoir and être in the présent, the futur, the imparfait or the passé
// simple.
const Terminaisons& formesAuxiliaire(Auxiliaire aux, Temps simple);

// The prefix of a compound-tense line, cut into the black pronoun ("j'",
// "tu ", "il, elle, on ") and the auxiliary word ("ai", "serai"); one black
// blank follows the auxiliary.
struct PréfixeComposé {
  QStringView pronom;
  QStringView auxiliaire;
};
PréfixeComposé préfixeComposé(Auxiliaire aux, Temps composé, int personne);
// The agreement marks after the participle: none with avoir; with être
// "(e)" on the three singular lines, "(e)s" on the three plural ones.
QStringView accord(Auxiliaire aux, int personne);

// The simple tenses and the subjonctif: six lines, each its person prefix
// (black) and its form.
void écrireSimple(Boîte& boîte, QStringView pronomJe, const Six& formes, Fin fin = Fin::SansSautFinal);
void écrireSubjonctif(Boîte& boîte, QStringView pronomJe, const Six& formes, Fin fin = Fin::SansSautFinal);

// A compound tense: pronoun black, auxiliary magenta, a blank, the
// participle stem black, then the participle ending and the agreement marks
// red. The same participle on the six lines.
void écrireComposé(Boîte& boîte, Temps composé, Auxiliaire aux, QStringView radicalParticipe,
                   QStringView finParticipe, Fin fin = Fin::AvecSautFinal);

// The thresholds of the font rule (TaillePoliceComposés) for the futur
// antérieur, the plus-que-parfait and the passé antérieur.
struct SeuilsPolice {
  int futurAntérieur;
  int plusQueParfait;
  int passéAntérieur;
};
// One threshold for the three boxes.
constexpr SeuilsPolice seuilPolice(int seuil) { return {seuil, seuil, seuil}; }
// A threshold that no infinitive passes: the box always takes 11 points.
inline constexpr int kToujoursOnzePoints = std::numeric_limits<int>::max();

// Whether each compound tense, passé composé to passé antérieur, ends with a
// line break after its last line.
using FinsComposés = std::array<Fin, 4>;
inline constexpr FinsComposés kSautFinalPartout = {Fin::AvecSautFinal, Fin::AvecSautFinal, Fin::AvecSautFinal,
                                                   Fin::AvecSautFinal};
inline constexpr FinsComposés kSansSautFinal = {Fin::SansSautFinal, Fin::SansSautFinal, Fin::SansSautFinal,
                                                Fin::SansSautFinal};
inline constexpr FinsComposés kSautFinalAuPasséAntérieur = {Fin::SansSautFinal, Fin::SansSautFinal,
                                                            Fin::SansSautFinal, Fin::AvecSautFinal};

// The four compound tenses on one participle. The futur antérieur, the
// plus-que-parfait and the passé antérieur take the font rule with their
// threshold just before each is written; the passé composé keeps its size.
void écrireComposés(ÉtatConjugaison& é, Auxiliaire aux, QStringView radicalParticipe, QStringView finParticipe,
                    const SeuilsPolice& seuils, const FinsComposés& fins = kSautFinalPartout);

// The impératif: lines 1, 3 and 6 empty, the tu, nous and vous forms on
// lines 2, 4 and 5.
void écrireImpératif(Boîte& boîte, const Forme& tu, const Forme& nous, const Forme& vous,
                     Fin fin = Fin::AvecSautFinal);

// The fixed texts of a box without forms, written black after two empty lines.
inline constexpr QStringView kInusité21 = u"              inusité";   // 14 blanks
inline constexpr QStringView kInusité22 = u"              inusité ";  // 14 blanks, one after
inline constexpr QStringView kInusité17 = u"          inusité";       // 10 blanks
void écrireInusité(Boîte& boîte, QStringView texte, Fin fin = Fin::AvecSautFinal);
// The compound tenses of a verb without them: the 21-character text in
// each, the last three sized by the font rule as if they held forms.
void écrireComposésInusités(ÉtatConjugaison& é, int seuil, Fin fin = Fin::AvecSautFinal);

}  // namespace écritures

// The font rule of the futur antérieur, the plus-que-parfait and the passé
// antérieur: 10 points when the infinitive is longer than the model's
// threshold, else 11.
void TaillePoliceComposés(Boîte& boîte, const QString& infinitif, int seuil);
