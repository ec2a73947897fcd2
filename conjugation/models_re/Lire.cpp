// The verbs in -ire that no other model takes: the lire type (lire, cuire,
// conduire, plaire, suffire, confire ...), the écrire type (écriv-), the
// rire type (rire, sourire) with frire, which has only some of its forms,
// the traire type (tray-, no passé simple) and the defective braire; avoir
// in the compound tenses.
#include <optional>

#include "Ecritures.h"
#include "ModelesRe.h"

using namespace écritures;
using enum Temps;

namespace {

enum class Sorte {
  Lire,
  Écrire,
  Rire,
  Frire,
  Traire,
};

Sorte sorteDe(const QString& inf) {
  if (inf.endsWith(u"crire")) return Sorte::Écrire;
  if (inf.endsWith(u"frire")) return Sorte::Frire;
  if (inf.endsWith(u"rire")) return Sorte::Rire;
  if (inf.endsWith(u"traire")) return Sorte::Traire;
  return Sorte::Lire;
}

// The stems of the présent, the imparfait, the subjonctif and the
// impératif.
struct Radicaux {
  QString singulier;  // je, tu, il: li, écri, ri, trai
  QString pluriel;    // nous, vous and the imparfait: lis, écriv, ri, tray
  QString ils;        // ils and the subjonctif: lis, écriv, ri, trai
};

Radicaux radicauxDe(const QString& inf, Sorte sorte) {
  const QString li = moins(inf, 2);
  switch (sorte) {
    case Sorte::Lire: return {li, li + "s", li + "s"};
    case Sorte::Écrire: return {li, li + "v", li + "v"};
    case Sorte::Rire:
    case Sorte::Frire: return {li, li, li};
    case Sorte::Traire: return {li, moins(inf, 3) + "y", li};
  }
  return {};
}

// The passé simple: its stem and endings, by the first case that holds;
// none for the traire type and frire.
struct Passé {
  QString radical;
  const Terminaisons& fins;
};

std::optional<Passé> passéSimpleDe(const QString& inf, Sorte sorte) {
  if (sorte == Sorte::Traire || sorte == Sorte::Frire) return std::nullopt;
  if (inf.endsWith(u"lire")) return Passé{moins(inf, 3), kPasséSimpleU};
  if (inf.endsWith(u"plaire") || inf == u"taire") return Passé{moins(inf, 4), kPasséSimpleU};
  if (sorte == Sorte::Écrire) return Passé{moins(inf, 2) + "v", kPasséSimpleI};
  if (inf == u"suffire") return Passé{QStringLiteral("suff"), kPasséSimpleI};
  if (sorte == Sorte::Rire || inf.endsWith(u"confire") || inf.endsWith(u"circoncire"))
    return Passé{moins(inf, 3), kPasséSimpleI};
  return Passé{moins(inf, 2) + "s", kPasséSimpleI};
}

// The participle: l[u], pl[u], r[i], lu[i], nu[i], suff[i], whose ending is
// FinParticipe; the others on less 2 with t (cui[t], écri[t], fri[t]),
// circoncis on less 2 with s.
struct Participe {
  QString radical;
  QString fin;
  bool finParticipe;  // whether the ending is the state's FinParticipe
};

Participe participeDe(const QString& inf, Sorte sorte) {
  const bool plaire = inf.endsWith(u"plaire");
  if (sorte == Sorte::Rire || inf == u"taire" || plaire || inf.endsWith(u"luire") || inf.endsWith(u"nuire") ||
      inf == u"suffire" || inf.endsWith(u"lire")) {
    const bool enU = plaire || inf == u"taire" || inf.endsWith(u"lire");
    return {inf.endsWith(u"aire") ? moins(inf, 4) : moins(inf, 3), enU ? QStringLiteral("u") : QStringLiteral("i"),
            true};
  }
  return {moins(inf, 2), inf.endsWith(u"circoncire") ? QStringLiteral("s") : QStringLiteral("t"), false};
}

// frire's présent: its singular, then the "inusité" text on the next line.
void écrireSingulier(Boîte& boîte, QStringView pronomJe, const Six& formes) {
  const Préfixes préfixes = préfixesSimples(pronomJe);
  Écriture é(boîte);
  for (int i = 0; i < 3; ++i) é.noir(préfixes[i]).forme(formes[i]).ligne();
  é.noir(kInusité17);
}

// braire: the third persons alone, on lines 3 and 5 of five.
void écrireBraire(Boîte& boîte, const Forme& il, const Forme& ils) {
  Écriture(boîte).ligne().ligne().noir(u"il, elle ").forme(il).ligne().ligne().noir(u"ils, elles ").forme(ils);
}

void conjuguerBraire(ÉtatConjugaison& é) {
  é.Radical = moins(é.Infinitif, 2);
  const QString& brai = é.Radical;
  écrireBraire(é.boîte(Présent), {brai, u"t"}, {brai, u"ent"});
  écrireBraire(é.boîte(Futur), {brai, u"a", u"r"}, {brai, u"ont", u"r"});
  écrireInusité(é.boîte(Imparfait), kInusité17);
  écrireInusité(é.boîte(PasséSimple), kInusité17);
  for (Temps t : kComposés) {
    if (t != PasséComposé) TaillePoliceComposés(é.boîte(t), é.Infinitif, 9);
    écrireInusité(é.boîte(t), kInusité17);
  }
  écrireBraire(é.boîte(Conditionnel), {brai, u"ait", u"r"}, {brai, u"aient", u"r"});
  écrireInusité(é.boîte(Subjonctif), kInusité17);
  écrireInusité(é.boîte(Impératif), kInusité17);
}

}  // namespace

void ConjuguerLire(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  if (inf == u"braire") return conjuguerBraire(é);
  const Sorte sorte = sorteDe(inf);
  const bool frire = sorte == Sorte::Frire;
  const Radicaux r = radicauxDe(inf, sorte);
  const QString futur = moins(inf, 2);
  const std::optional<Passé> passé = passéSimpleDe(inf, sorte);
  const Participe participe = participeDe(inf, sorte);
  if (participe.finParticipe) é.FinParticipe = participe.fin;
  é.Radical = r.pluriel;

  Six présent = formes(radicaux(r.singulier, r.pluriel, r.ils), kPrésentS);
  const QString plaî = moins(inf, 3) + "î";
  if (inf.endsWith(u"plaire")) présent[2] = {plaî, u"t"};
  if (frire) écrireSingulier(é.boîte(Présent), é.PronomJe, présent);
  else écrireSimple(é.boîte(Présent), é.PronomJe, présent);
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(futur, u"r", kFutur));
  if (frire) écrireInusité(é.boîte(Imparfait), kInusité17);
  else écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(r.pluriel, kImparfait));
  if (passé) écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(passé->radical, passé->fins));
  else écrireInusité(é.boîte(PasséSimple), kInusité17);
  écrireComposés(é, Auxiliaire::Avoir, participe.radical, participe.fin, seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(futur, u"r", kConditionnel));
  if (frire) écrireInusité(é.boîte(Subjonctif), kInusité17);
  else écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(radicaux(r.ils, r.pluriel, r.ils), kSubjonctif));
  if (frire)
    Écriture(é.boîte(Impératif)).ligne().forme({r.singulier, u"s"}).ligne().ligne().noir(kInusité17).ligne();
  else
    écrireImpératif(é.boîte(Impératif), {r.singulier, u"s"}, {r.pluriel, u"ons"}, {r.pluriel, u"ez"});
}
