// The other verbs in -dre, -cre and -pre: rendre and its like (attendre,
// perdre, répondre), and six families with stems of their own: -rompre,
// -prendre, -vaincre, -moudre (moudre, émoudre, remoudre), -coudre and
// -soudre. Each compound keeps its leading letters (décous[ons],
// entrepr[is], convainqu[ons]).
#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

namespace {

enum class Sorte { Rendre, Rompre, Prendre, Vaincre, Moudre, Coudre, Soudre };

Sorte sorteDe(const QString& inf) {
  if (inf.endsWith("soudre")) return Sorte::Soudre;
  if (inf.endsWith("rompre")) return Sorte::Rompre;
  if (inf.endsWith("prendre")) return Sorte::Prendre;
  if (inf.endsWith("vaincre")) return Sorte::Vaincre;
  if (inf.endsWith("moudre")) return Sorte::Moudre;
  if (inf.endsWith("coudre")) return Sorte::Coudre;
  return Sorte::Rendre;
}

}  // namespace

void ConjuguerRendre(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const Sorte sorte = sorteDe(inf);
  // absoudre and dissoudre (and redissoudre) have a participle in -ous and
  // no passé simple.
  const bool sansPasséSimple = inf.endsWith("absoudre") || inf.endsWith("dissoudre");

  QString singulier = moins(inf, 2);  // rend, prend, vainc
  QString pluriel = moins(inf, 2);    // nous rend-, pren-, vainqu-
  QString passé = moins(inf, 2);      // je rend-is, pr-is, moul-us
  const QString futur = moins(inf, 2);
  Forme participe{moins(inf, 2), "u"};
  switch (sorte) {
    case Sorte::Rendre:
    case Sorte::Rompre:
      break;
    case Sorte::Prendre:
      pluriel = moins(inf, 3);
      passé = moins(inf, 5);
      participe = Forme{passé, "is"};
      break;
    case Sorte::Vaincre:
      pluriel = passé = moins(inf, 3) + "qu";
      break;
    case Sorte::Moudre:
      pluriel = passé = moins(inf, 3) + "l";
      participe = Forme{pluriel, "u"};
      break;
    case Sorte::Coudre:
      pluriel = passé = moins(inf, 3) + "s";
      participe = Forme{pluriel, "u"};
      break;
    case Sorte::Soudre:
      singulier = moins(inf, 3);
      pluriel = moins(inf, 4) + "lv";
      passé = moins(inf, 4) + "l";
      participe = sansPasséSimple ? Forme{singulier, "s"} : Forme{passé, "u"};
      break;
  }
  // prendre: ils prenn-ent, que je prenn-e.
  const QString fort = sorte == Sorte::Prendre ? pluriel + "n" : pluriel;
  const bool troisièmeEnT = sorte == Sorte::Rompre || sorte == Sorte::Soudre;
  const Terminaisons& terminaisonsPassé =
      sorte == Sorte::Moudre || sorte == Sorte::Soudre ? kPasséSimpleU : kPasséSimpleI;

  é.Décalage = 0;
  é.Radical = singulier;
  écrireSimple(é.boîte(1), é.PronomJe,
               {Forme{singulier, "s"}, Forme{singulier, "s"}, Forme{singulier, troisièmeEnT ? "t" : ""},
                Forme{pluriel, "ons"}, Forme{pluriel, "ez"}, Forme{fort, "ent"}});
  é.Radical = futur;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(futur, "r", kFutur));
  é.Radical = pluriel;
  écrireSimple(é.boîte(3), é.PronomJe, formes(pluriel, kImparfait));
  // No passé simple for absoudre and dissoudre: RTB4 says so, as paître's.
  if (sansPasséSimple) {
    écrireInusité(é.boîte(4), kInusité17);
  } else {
    é.Radical = passé;
    écrireSimple(é.boîte(4), é.PronomJe, formes(passé, terminaisonsPassé));
  }
  é.Décalage = 0;
  é.Radical = participe.radical;
  écrireComposés(é, Auxiliaire::Avoir, participe.radical, participe.terminaison, 11);
  é.Radical = futur;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(futur, "r", kConditionnel));
  é.Décalage = 0;
  é.Radical = pluriel;
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radicaux(fort, pluriel), kSubjonctif));
  écrireImpératif(é.boîte(11), Forme{singulier, "s"}, Forme{pluriel, "ons"}, Forme{pluriel, "ez"});
}
