// The other verbs in -dre, -cre and -pre: rendre and its like (attendre,
// perdre, répondre), and six families with stems of their own: -rompre,
// -prendre, -vaincre, -moudre (moudre, émoudre, remoudre), -coudre and
// -soudre. Each compound keeps its leading letters (décous[ons],
// entrepr[is], convainqu[ons]).
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;
using enum Temps;

namespace {

enum class Sorte {
  Rendre,
  Rompre,
  Prendre,
  Vaincre,
  Moudre,
  Coudre,
  Soudre,
};

Sorte sorteDe(const QString& inf) {
  if (inf.endsWith(u"soudre")) return Sorte::Soudre;
  if (inf.endsWith(u"rompre")) return Sorte::Rompre;
  if (inf.endsWith(u"prendre")) return Sorte::Prendre;
  if (inf.endsWith(u"vaincre")) return Sorte::Vaincre;
  if (inf.endsWith(u"moudre")) return Sorte::Moudre;
  if (inf.endsWith(u"coudre")) return Sorte::Coudre;
  return Sorte::Rendre;
}

struct Radicaux {
  QString singulier;  // je rend-s, résou-s, vainc-s
  QString pluriel;    // nous rend-, pren-, vainqu-, résolv-
  QString passé;      // je rend-is, pr-is, moul-us
  QString participe;  // before its red ending
  QStringView finParticipe = u"u";
};

Radicaux radicauxDe(const QString& inf, Sorte sorte, bool sansPasséSimple) {
  const QString rend = moins(inf, 2);
  switch (sorte) {
    case Sorte::Rendre:
    case Sorte::Rompre: return {rend, rend, rend, rend};
    case Sorte::Prendre: {
      const QString pr = moins(inf, 5);
      return {rend, moins(inf, 3), pr, pr, u"is"};
    }
    case Sorte::Vaincre: {
      const QString vainqu = moins(inf, 3) + "qu";
      return {rend, vainqu, vainqu, rend};
    }
    case Sorte::Moudre: {
      const QString moul = moins(inf, 3) + "l";
      return {rend, moul, moul, moul};
    }
    case Sorte::Coudre: {
      const QString cous = moins(inf, 3) + "s";
      return {rend, cous, cous, cous};
    }
    case Sorte::Soudre: {
      const QString résou = moins(inf, 3), résol = moins(inf, 4) + "l";
      // absous, dissous: the stem of the présent and an s.
      if (sansPasséSimple) return {résou, moins(inf, 4) + "lv", résol, résou, u"s"};
      return {résou, moins(inf, 4) + "lv", résol, résol};
    }
  }
  return {};
}

}  // namespace

void ConjuguerRendre(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const Sorte sorte = sorteDe(inf);
  // absoudre and dissoudre (and redissoudre) have a participle in -ous and
  // no passé simple.
  const bool sansPasséSimple = inf.endsWith(u"absoudre") || inf.endsWith(u"dissoudre");
  const Radicaux r = radicauxDe(inf, sorte, sansPasséSimple);
  const QString rend = moins(inf, 2);  // the futur's stem
  // prendre: ils prenn-ent, que je prenn-e.
  const QString fort = sorte == Sorte::Prendre ? r.pluriel + "n" : r.pluriel;
  const QStringView il = sorte == Sorte::Rompre || sorte == Sorte::Soudre ? u"t" : u"";
  const Terminaisons& finsPassé = sorte == Sorte::Moudre || sorte == Sorte::Soudre ? kPasséSimpleU : kPasséSimpleI;
  é.Radical = r.pluriel;

  écrireSimple(é.boîte(Présent), é.PronomJe,
               formes(radicaux(r.singulier, r.pluriel, fort), {u"s", u"s", il, u"ons", u"ez", u"ent"}));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(rend, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(r.pluriel, kImparfait));
  // No passé simple for absoudre and dissoudre: the box says so, as paître's.
  if (sansPasséSimple) écrireInusité(é.boîte(PasséSimple), kInusité17);
  else écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(r.passé, finsPassé));
  écrireComposés(é, Auxiliaire::Avoir, r.participe, r.finParticipe, seuilPolice(11));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(rend, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(radicaux(fort, r.pluriel), kSubjonctif));
  écrireImpératif(é.boîte(Impératif), {r.singulier, u"s"}, {r.pluriel, u"ons"}, {r.pluriel, u"ez"});
}
