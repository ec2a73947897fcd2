// The verbs in -ire that no other model takes: the lire type (lire, cuire,
// conduire, plaire, suffire, confire ...), the écrire type (écriv-), the
// rire type (rire, sourire, frire), the traire type (tray-, no passé simple)
// and the defective braire; avoir in the compound tenses.
#include <array>

#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;

namespace {

enum class Type { Lire, Écrire, Rire, Traire };

Type typeDe(const QString& inf) {
  if (inf.endsWith("crire")) return Type::Écrire;
  if (inf.endsWith("rire")) return Type::Rire;
  if (inf.endsWith("traire")) return Type::Traire;
  return Type::Lire;
}

// Some lines of a box: the given forms after their prefixes, then the
// "inusité" text on the next line for the persons that have no form.
void écrirePartiel(Boîte& boîte, const std::array<QString, 6>& préfixes, const Six& formes, int nombre) {
  Écriture é;
  for (int i = 0; i < nombre; ++i) {
    é.noir(préfixes[i]);
    écrireForme(é, formes[i]);
    é.ligne();
  }
  é.noir(kInusité17);
  é.dans(boîte);
}

// braire: the third persons alone, on lines 3 and 5 of five.
void écrireBraire(Boîte& boîte, const Forme& il, const Forme& ils) {
  Écriture é;
  é.ligne().ligne().noir("il, elle ");
  écrireForme(é, il);
  é.ligne().ligne().noir("ils, elles ");
  écrireForme(é, ils);
  é.dans(boîte);
}

void conjuguerBraire(ÉtatConjugaison& é) {
  é.Radical = moins(é.Infinitif, 2);
  const QString& r = é.Radical;
  écrireBraire(é.boîte(1), Forme{r, "t"}, Forme{r, "ent"});
  écrireBraire(é.boîte(2), Forme{r, "a", "r"}, Forme{r, "ont", "r"});
  for (int n = 3; n <= 8; ++n) {
    if (n >= 6) TaillePoliceComposés(é.boîte(n), é.Infinitif, 9);
    écrireInusité(é.boîte(n), kInusité17);
  }
  écrireBraire(é.boîte(9), Forme{r, "ait", "r"}, Forme{r, "aient", "r"});
  écrireInusité(é.boîte(10), kInusité17);
  écrireInusité(é.boîte(11), kInusité17);
}

}  // namespace

void ConjuguerLire(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  if (inf == "braire") {
    conjuguerBraire(é);
    return;
  }
  const Type type = typeDe(inf);
  // frire has only its singular présent, its futur, its conditionnel, fris
  // and its compound tenses.
  const bool frire = inf.endsWith("frire");
  const bool plaire = inf.endsWith("plaire");

  // The stems: singular of the présent (li), nous and vous (lis, écriv, ri,
  // tray), ils and the subjonctif (lis, écriv, ri, trai).
  const QString singulier = moins(inf, 2);
  QString pluriel, ils;
  switch (type) {
    case Type::Lire: pluriel = ils = moins(inf, 2) + "s"; break;
    case Type::Écrire: pluriel = ils = moins(inf, 2) + "v"; break;
    case Type::Rire: pluriel = ils = moins(inf, 2); break;
    case Type::Traire:
      pluriel = moins(inf, 3) + "y";
      ils = moins(inf, 2);
      break;
  }

  // Présent.
  é.Radical = singulier;
  Six présent = formes(radicaux(singulier, pluriel, ils), kPrésentS);
  if (plaire) présent[2] = Forme{moins(inf, 3) + "î", "t"};
  if (frire)
    écrirePartiel(é.boîte(1), préfixesSimples(é.PronomJe), présent, 3);
  else
    écrireSimple(é.boîte(1), é.PronomJe, présent);

  // Futur simple.
  é.Radical = moins(inf, 2);
  const QString futur = é.Radical;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(futur, "r", kFutur));

  // Imparfait.
  é.Radical = pluriel;
  if (frire)
    écrireInusité(é.boîte(3), kInusité17);
  else
    écrireSimple(é.boîte(3), é.PronomJe, formes(pluriel, kImparfait));

  // Passé simple: the first case that holds.
  if (frire || type == Type::Traire) {
    écrireInusité(é.boîte(4), kInusité17);
  } else {
    const Terminaisons* fins = &kPasséSimpleI;
    if (inf.endsWith("lire")) {
      é.Radical = moins(inf, 3);
      fins = &kPasséSimpleU;
    } else if (plaire || inf == "taire") {
      é.Radical = moins(inf, 4);
      fins = &kPasséSimpleU;
    } else if (type == Type::Écrire) {
      é.Radical = moins(inf, 2) + "v";
    } else if (inf == "suffire") {
      é.Radical = QStringLiteral("suff");
    } else if (type == Type::Rire || inf.endsWith("confire") || inf.endsWith("circoncire")) {
      é.Radical = moins(inf, 3);
    } else {
      é.Radical = moins(inf, 2) + "s";
    }
    écrireSimple(é.boîte(4), é.PronomJe, formes(é.Radical, *fins));
  }

  // Compound tenses: l[u], pl[u], r[i], lu[i], nu[i], suff[i]; the others
  // on less 2 with t (cui[t], écri[t], fri[t]), circoncis on less 2 with s.
  const bool enUOuI = (type == Type::Rire && !frire) || inf == "taire" || plaire || inf.endsWith("luire") ||
                      inf.endsWith("nuire") || inf == "suffire" || inf.endsWith("lire");
  QString finParticipe;
  if (enUOuI) {
    é.FinParticipe = (plaire || inf == "taire" || inf.endsWith("lire")) ? QStringLiteral("u") : QStringLiteral("i");
    é.Radical = inf.endsWith("aire") ? moins(inf, 4) : moins(inf, 3);
    finParticipe = é.FinParticipe;
  } else {
    é.Radical = moins(inf, 2);
    finParticipe = inf.endsWith("circoncire") ? QStringLiteral("s") : QStringLiteral("t");
  }
  écrireComposés(é, Auxiliaire::Avoir, é.Radical, finParticipe, 9);

  // Conditionnel présent.
  é.Radical = futur;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(futur, "r", kConditionnel));

  // Subjonctif présent: ils's stem but for nous and vous.
  é.Radical = ils;
  if (frire)
    écrireInusité(é.boîte(10), kInusité17);
  else
    écrireSubjonctif(é.boîte(10), é.PronomJe, formes(radicaux(ils, pluriel, ils), kSubjonctif));

  // Impératif présent.
  é.Radical = pluriel;
  if (frire) {
    Écriture imp;
    imp.ligne();
    écrireForme(imp, Forme{singulier, "s"});
    imp.ligne().ligne().noir(kInusité17).ligne();
    imp.dans(é.boîte(11));
  } else {
    écrireImpératif(é.boîte(11), Forme{singulier, "s"}, Forme{pluriel, "ons"}, Forme{pluriel, "ez"});
  }
}
