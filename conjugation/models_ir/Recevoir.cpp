// The -oir verbs that no other model takes: the -cevoir verbs (reçois,
// reçu), devoir and its compound redevoir, savoir, pouvoir, vouloir, and
// mouvoir with its compounds (émouvoir, promouvoir). Any other -oir word
// (échoir, déchoir, ravoir, messeoir...) has none of these patterns: the
// model writes nothing for it, and every box keeps what it showed.
#include <optional>

#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

namespace {

// The stems of one verb, box by box.
struct Radicaux {
  QString présentSingulier;  // the stem before the final s, x or t
  QString finSingulier;      // "s" or "x" (je, tu)
  QString présentPluriel;    // nous, vous
  QString présentIls;        // ils, elles ...ent
  QString futur;             // before the blue r
  QString imparfait;
  QString passéSimple;       // before us, us, ut...
  QString participe;         // before its last, red, letter
  QString finParticipe;      // "u" or "û"
  QString subjonctifFort;    // lines 1, 2, 3, 6
  QString subjonctifFaible;  // lines 4, 5
  // The impératif: the tu form's stem and ending, the stem of nous and
  // vous; none for pouvoir.
  QString impératifTu, finImpératifTu, impératifPluriel;
  bool impératifInusité = false;
};

std::optional<Radicaux> radicauxDe(const QString& inf) {
  const QString p = moins(inf, 6);  // re for recevoir, m for mouvoir, prom for promouvoir
  const QString s = moins(inf, 3);  // recev, dev, mouv
  if (inf == u"savoir")
    return Radicaux{"sai", "s", "sav", "sav", "sau", "sav", "s", "s", "u", "sach", "sach", "sach", "e", "sach"};
  if (inf == u"pouvoir")
    return Radicaux{"peu", "x", "pouv", "peuv", "pour", "pouv", "p", "p", "u", "puiss", "puiss", {}, {}, {}, true};
  if (inf == u"vouloir")
    return Radicaux{"veu", "x", "voul", "veul", "voud", "voul", "voul",
                    "voul", "u", "veuill", "voul", "veuill", "e", "veuill"};
  // devoir, redevoir: the letters before "devoir" stand in front of every form.
  if (inf.endsWith(u"devoir"))
    return Radicaux{p + "doi", "s", s, p + "doiv", s, s, p + "d", p + "d", "û", p + "doiv", s, p + "doi", "s", s};
  // mouvoir, émouvoir, promouvoir: only mouvoir itself keeps the circumflex
  // of its participle (mû, ému, promu).
  if (inf.endsWith(u"mouvoir"))
    return Radicaux{p + "eu", "s", s, p + "euv", s, s, p, p, inf == u"mouvoir" ? "û" : "u", p + "euv", s,
                    p + "eu", "s", s};
  if (inf.endsWith(u"cevoir"))
    return Radicaux{p + "çoi", "s", s, p + "çoiv", s, s, p + "ç", p + "ç", "u", p + "çoiv", s, p + "çoi", "s", s};
  return std::nullopt;
}

}  // namespace

void ConjuguerRecevoir(ÉtatConjugaison& é) {
  const std::optional<Radicaux> trouvés = radicauxDe(é.Infinitif);
  if (!trouvés) return;
  const Radicaux& r = *trouvés;
  é.Radical = r.impératifInusité ? r.subjonctifFaible : r.impératifPluriel;

  écrireSimple(é.boîte(Présent), é.PronomJe,
               formes(radicaux(r.présentSingulier, r.présentPluriel, r.présentIls),
                      {r.finSingulier, r.finSingulier, u"t", u"ons", u"ez", u"ent"}));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(r.futur, u"r", kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(r.imparfait, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(r.passéSimple, kPasséSimpleU));
  écrireComposés(é, Auxiliaire::Avoir, r.participe, r.finParticipe, seuilPolice(10));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(r.futur, u"r", kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe,
                   formes(radicaux(r.subjonctifFort, r.subjonctifFaible), kSubjonctif));
  if (r.impératifInusité)
    écrireInusité(é.boîte(Impératif), kInusité22);
  else
    écrireImpératif(é.boîte(Impératif), {r.impératifTu, r.finImpératifTu}, {r.impératifPluriel, u"ons"},
                    {r.impératifPluriel, u"ez"});
}
