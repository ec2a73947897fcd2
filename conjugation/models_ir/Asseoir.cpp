// asseoir and rasseoir: two forms on each line of the présent, futur,
// imparfait, conditionnel, subjonctif and impératif (the ie/ey form, then the
// oi/oy form, joined by " / "), one stem for the passé simple, the
// participle assis, avoir in the compound tenses.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

namespace {

void écrirePaire(Écriture& é, const Forme& a, const Forme& b) { é.forme(a).noir(u" / ").forme(b); }

// Six lines, each its prefix and two forms.
void écrireDeux(Boîte& boîte, const Préfixes& préfixes, const Six& premières, const Six& secondes) {
  Écriture é(boîte);
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    é.noir(préfixes[i]);
    écrirePaire(é, premières[i], secondes[i]);
  }
}

}  // namespace

void ConjuguerAsseoir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  é.Radical = moins(inf, 4);  // ass, rass
  const QString& b = é.Radical;
  const QString ie = b + "ie", ié = b + "ié", ey = b + "ey", oi = b + "oi", oy = b + "oy", assi = b + "i";
  const Préfixes simples = préfixesSimples(é.PronomJe);

  é.boîte(Présent).taille = inf == u"rasseoir" ? 10 : 11;
  écrireDeux(é.boîte(Présent), simples, formes(radicaux(ie, ey, ey), {u"ds", u"ds", u"d", u"ons", u"ez", u"ent"}),
             formes(radicaux(oi, oy), kPrésentS));
  é.boîte(Futur).taille = 10;
  écrireDeux(é.boîte(Futur), simples, formesFutur(ié, u"r", kFutur), formesFutur(oi, u"r", kFutur));
  é.boîte(Imparfait).taille = 10;
  écrireDeux(é.boîte(Imparfait), simples, formes(ey, kImparfait), formes(oy, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(b, kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, assi, u"s", seuilPolice(10));
  é.boîte(Conditionnel).taille = 10;
  écrireDeux(é.boîte(Conditionnel), simples, formesFutur(ié, u"r", kConditionnel),
             formesFutur(oi, u"r", kConditionnel));
  é.boîte(Subjonctif).taille = 10;
  écrireDeux(é.boîte(Subjonctif), préfixesSubjonctif(é.PronomJe), formes(ey, kSubjonctif),
             formes(radicaux(oi, oy), kSubjonctif));

  Écriture imp(é.boîte(Impératif));
  imp.ligne();
  écrirePaire(imp, {ie, u"ds"}, {oi, u"s"});
  imp.ligne().ligne();
  écrirePaire(imp, {ey, u"ons"}, {oy, u"ons"});
  imp.ligne();
  écrirePaire(imp, {ey, u"ez"}, {oy, u"ez"});
  imp.ligne();
}
