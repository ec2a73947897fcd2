#pragma once
// Shared writers of the tense boxes: the person prefixes, the compound-tense
// prefixes of avoir and être with their agreement marks, the impératif
// layout, the "inusité" texts and the font rule of the compound tenses.
// A line is written piece by piece (prefix, stem, marker, ending), so the
// colour of each character follows from the piece it belongs to.
#include <QString>
#include <array>

#include "Boite.h"
#include "Etat.h"

namespace écritures {

// Infinitif "less k": its left part, k characters shorter; empty when the
// word is shorter than the cut (never a negative length).
QString moins(const QString& mot, qsizetype k);
// The last k characters (the whole word when it is shorter).
QString fin(const QString& mot, qsizetype k);

// One verb form after its person prefix: a black stem, an optional marker
// (blue by default: the future marker; the first group writes the "e" kept
// after g in magenta) and the ending (red).
struct Forme {
  QString radical;
  QString terminaison;
  QString marque;
  Couleur couleurMarque = Couleur::MarqueFutur;
  Forme() = default;
  Forme(const QString& radical, const QString& terminaison, const QString& marque = QString(),
        Couleur couleurMarque = Couleur::MarqueFutur)
      : radical(radical), terminaison(terminaison), marque(marque), couleurMarque(couleurMarque) {}
  // An ending or a marker written as a literal is converted once, not at
  // every form.
  Forme(const QString& radical, const char* terminaison) : radical(radical), terminaison(littéral(terminaison)) {}
  Forme(const QString& radical, const char* terminaison, const char* marque,
        Couleur couleurMarque = Couleur::MarqueFutur)
      : radical(radical),
        terminaison(littéral(terminaison)),
        marque(littéral(marque)),
        couleurMarque(couleurMarque) {}
  Forme(const QString& radical, const char* terminaison, const QString& marque,
        Couleur couleurMarque = Couleur::MarqueFutur)
      : radical(radical), terminaison(littéral(terminaison)), marque(marque), couleurMarque(couleurMarque) {}
  Forme(const QString& radical, const QString& terminaison, const char* marque,
        Couleur couleurMarque = Couleur::MarqueFutur)
      : radical(radical), terminaison(terminaison), marque(littéral(marque)), couleurMarque(couleurMarque) {}
  // A form written whole in red (the être and avoir tables).
  static Forme rouge(const QString& forme) { return Forme{QString(), forme}; }
  // A form with nothing red (a form that is all stem).
  static Forme noire(const QString& forme) { return Forme{forme, QString()}; }
};
using Six = std::array<Forme, 6>;

// One form into a writer: its stem black, its marker in the marker's colour,
// its ending red.
inline Écriture& écrireForme(Écriture& é, const Forme& f) {
  return é.noir(f.radical).ajouter(f.marque, f.couleurMarque).rouge(f.terminaison);
}

// A form as views on strings that outlive its writing: what the writers read,
// so that a model that keeps its stems and endings can hand its forms over
// without copying a string.
struct VueForme {
  QStringView radical = {};
  QStringView terminaison = {};
  QStringView marque = {};
  Couleur couleurMarque = Couleur::MarqueFutur;
};
inline VueForme vue(const Forme& f) { return {f.radical, f.terminaison, f.marque, f.couleurMarque}; }
using SixVues = std::array<VueForme, 6>;
using Terminaisons = std::array<QString, 6>;

using RadicauxParPersonne = std::array<QString, 6>;

// Six forms on one stem.
Six formes(const QString& radical, const Terminaisons& terminaisons);
// Six forms, each on the stem of its person.
Six formes(const RadicauxParPersonne& radicaux, const Terminaisons& terminaisons);
// The stems of a tense with a strong and a weak stem: the singular on the
// first, nous and vous on the second, ils on the third (often the first).
RadicauxParPersonne radicaux(const QString& singulier, const QString& pluriel, const QString& troisièmePluriel);
inline RadicauxParPersonne radicaux(const QString& singulier, const QString& pluriel) {
  return radicaux(singulier, pluriel, singulier);
}
// Six forms on one stem with the same marker between stem and ending.
Six formesFutur(const QString& radical, const QString& marque, const Terminaisons& terminaisons);
SixVues vuesFutur(QStringView radical, QStringView marque, const Terminaisons& terminaisons);

// Six endings over static text (u"" literals): copying them costs nothing.
inline Terminaisons statiques(const std::array<QStringView, 6>& fins) {
  Terminaisons t;
  for (int i = 0; i < 6; ++i) t[i] = QString::fromRawData(fins[i].data(), fins[i].size());
  return t;
}
inline const Terminaisons kFutur = statiques({u"ai", u"as", u"a", u"ons", u"ez", u"ont"});
inline const Terminaisons kConditionnel = statiques({u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"});
inline const Terminaisons kImparfait = kConditionnel;
// The endings the third-group models share.
inline const Terminaisons kPrésentS = statiques({u"s", u"s", u"t", u"ons", u"ez", u"ent"});
inline const Terminaisons kPrésentE = statiques({u"e", u"es", u"e", u"ons", u"ez", u"ent"});
inline const Terminaisons kSubjonctif = statiques({u"e", u"es", u"e", u"ions", u"iez", u"ent"});
inline const Terminaisons kPasséSimpleI = statiques({u"is", u"is", u"it", u"îmes", u"îtes", u"irent"});
inline const Terminaisons kPasséSimpleU = statiques({u"us", u"us", u"ut", u"ûmes", u"ûtes", u"urent"});
inline const Terminaisons kPasséSimpleIn = statiques({u"ins", u"ins", u"int", u"înmes", u"întes", u"inrent"});

// Person prefixes of the simple tenses (RTB1-RTB4, RTB9) and of the
// subjonctif (RTB10); pronomJe is "je " or "j'".
std::array<QString, 6> préfixesSimples(const QString& pronomJe);
std::array<QString, 6> préfixesSubjonctif(const QString& pronomJe);

enum class Auxiliaire { Avoir, Être };

// The compound prefix of a line of RTB5..RTB8 (numéro 5 to 8), cut into the
// black pronoun ("j'", "tu ", "il, elle, on ") and the auxiliary word
// ("ai", "serai"); one black blank follows the auxiliary.
struct PréfixeComposé {
  QString pronom;
  QString auxiliaire;
};
PréfixeComposé préfixeComposé(Auxiliaire aux, int numéro, int personne);
// The agreement marks after the participle: none with avoir; with être
// "(e)" on the three singular lines, "(e)s" on the three plural ones.
QString accord(Auxiliaire aux, int personne);

// Whether a box ends with a line break after its last line.
enum class Fin { SansSautFinal, AvecSautFinal };

// RTB1-RTB4, RTB9: six lines, prefix black, stem black, marker, ending red.
void écrireSimple(Boîte& boîte, const QString& pronomJe, const Six& formes,
                  Fin fin = Fin::SansSautFinal);
// RTB10: the subjonctif prefixes.
void écrireSubjonctif(Boîte& boîte, const QString& pronomJe, const Six& formes,
                      Fin fin = Fin::SansSautFinal);
// Six lines with prefixes of the caller's own (black), then the forms.
void écrireLignes(Boîte& boîte, const std::array<QString, 6>& préfixes, const Six& formes, Fin fin);
// The same with the forms as views.
void écrireVues(Boîte& boîte, const std::array<QString, 6>& préfixes, const SixVues& formes, Fin fin);

// RTB5-RTB8 (numéro 5 to 8): pronoun black, auxiliary magenta, a blank, the
// participle stem black, then the participle ending and the agreement marks
// red. The same participle on the six lines.
void écrireComposé(Boîte& boîte, int numéro, Auxiliaire aux, const QString& radicalParticipe,
                   const QString& finParticipe, Fin fin = Fin::AvecSautFinal);

// RTB5 to RTB8 on one participle. RTB6, RTB7 and RTB8 take the font rule of
// the compound tenses (TaillePoliceComposés) with the model's threshold just
// before each is written; RTB5 keeps its size. `fins` tells, box by box,
// whether the last line ends with a line break.
// A model whose three boxes take thresholds of their own gives them as
// `seuils` (RTB6, RTB7, RTB8); kToujours11 keeps a box at 11 points.
using Seuils = std::array<int, 3>;
inline constexpr int kToujours11 = 1 << 30;
void écrireComposés(ÉtatConjugaison& é, Auxiliaire aux, const QString& radicalParticipe,
                    const QString& finParticipe, const Seuils& seuils, const std::array<Fin, 4>& fins);
inline void écrireComposés(ÉtatConjugaison& é, Auxiliaire aux, const QString& radicalParticipe,
                           const QString& finParticipe, int seuil, const std::array<Fin, 4>& fins) {
  écrireComposés(é, aux, radicalParticipe, finParticipe, Seuils{seuil, seuil, seuil}, fins);
}
inline void écrireComposés(ÉtatConjugaison& é, Auxiliaire aux, const QString& radicalParticipe,
                           const QString& finParticipe, int seuil, Fin fin = Fin::AvecSautFinal) {
  écrireComposés(é, aux, radicalParticipe, finParticipe, seuil, {fin, fin, fin, fin});
}
inline void écrireComposés(ÉtatConjugaison& é, Auxiliaire aux, const QString& radicalParticipe,
                           const QString& finParticipe, const Seuils& seuils, Fin fin = Fin::AvecSautFinal) {
  écrireComposés(é, aux, radicalParticipe, finParticipe, seuils, {fin, fin, fin, fin});
}

// RTB11: lines 1, 3 and 6 empty, the tu, nous and vous forms on lines 2, 4, 5.
void écrireImpératif(Boîte& boîte, const Forme& tu, const Forme& nous, const Forme& vous,
                     Fin fin = Fin::AvecSautFinal);
void écrireImpératifVues(Boîte& boîte, const VueForme& tu, const VueForme& nous, const VueForme& vous,
                         Fin fin = Fin::AvecSautFinal);

// The fixed texts of a box without forms, written black after two empty lines.
inline const QString kInusité21 = QStringLiteral("              inusité");   // 14 blanks
inline const QString kInusité22 = QStringLiteral("              inusité ");  // 14 blanks, one after
inline const QString kInusité17 = QStringLiteral("          inusité");       // 10 blanks
void écrireInusité(Boîte& boîte, const QString& texte, Fin fin = Fin::AvecSautFinal);
// RTB5 to RTB8 of a verb without compound tenses: the 21-character text in
// each, RTB6 to RTB8 sized by the font rule as if they held forms.
void écrireComposésInusités(ÉtatConjugaison& é, int seuil, Fin fin = Fin::AvecSautFinal);

}  // namespace écritures

// The font rule of RTB6, RTB7 and RTB8: 10 points when the infinitive is
// longer than the model's threshold, else 11.
void TaillePoliceComposés(Boîte& boîte, const QString& infinitif, int seuil);
