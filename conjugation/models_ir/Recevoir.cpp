// The -oir verbs that no other model takes: the -cevoir verbs (reçois,
// reçu), devoir and its compound redevoir, savoir, pouvoir, vouloir, and
// mouvoir with its compounds (émouvoir, promouvoir). Any other -oir word
// (échoir, déchoir, ravoir, messeoir...) has none of these patterns: the
// model writes nothing for it, and every box keeps what it showed.
#include <optional>

#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

namespace {

// The stems of one verb, box by box.
struct Radicaux {
  QString présentSingulier;       // the stem before the final s, x or t
  QString finSingulier;           // "s" or "x" (je, tu)
  QString présentPluriel;         // nous, vous
  QString présentIls;             // ils, elles ...ent
  QString futur;                  // before the blue r
  QString imparfait;
  QString passéSimple;            // before us, us, ut...
  QString participe;              // before its last, red, letter
  QString finParticipe;           // "u" or "û"
  QString subjonctifFort;         // lines 1, 2, 3, 6
  QString subjonctifFaible;       // lines 4, 5
  Forme impératifTu, impératifNous, impératifVous;
  bool impératifInusité = false;  // pouvoir
};

std::optional<Radicaux> radicauxDe(const QString& inf) {
  const QString p = moins(inf, 6);  // re for recevoir, m for mouvoir, prom for promouvoir
  const QString s = moins(inf, 3);  // recev, dev, mouv
  Radicaux r;
  if (inf == "savoir") {
    r = {"sai", "s", "sav", "sav", "sau", "sav", "s", "s", "u", "sach", "sach",
         Forme{"sach", "e"}, Forme{"sach", "ons"}, Forme{"sach", "ez"}};
  } else if (inf == "pouvoir") {
    r = {"peu", "x", "pouv", "peuv", "pour", "pouv", "p", "p", "u", "puiss", "puiss", {}, {}, {}, true};
  } else if (inf == "vouloir") {
    r = {"veu", "x", "voul", "veul", "voud", "voul", "voul", "voul", "u", "veuill", "voul",
         Forme{"veuill", "e"}, Forme{"veuill", "ons"}, Forme{"veuill", "ez"}};
  } else if (inf.endsWith("devoir")) {
    // devoir, redevoir: the letters before "devoir" stand in front of every form.
    r = {p + "doi", "s", s, p + "doiv", s, s, p + "d", p + "d", "û", p + "doiv", s,
         Forme{p + "doi", "s"}, Forme{s, "ons"}, Forme{s, "ez"}};
  } else if (inf.endsWith("mouvoir")) {
    // mouvoir, émouvoir, promouvoir: only mouvoir itself keeps the
    // circumflex of its participle (mû, ému, promu).
    r = {p + "eu", "s", s, p + "euv", s, s, p, p, inf == "mouvoir" ? "û" : "u", p + "euv", s,
         Forme{p + "eu", "s"}, Forme{s, "ons"}, Forme{s, "ez"}};
  } else if (inf.endsWith("cevoir")) {
    r = {p + "çoi", "s", s, p + "çoiv", s, s, p + "ç", p + "ç", "u", p + "çoiv", s,
         Forme{p + "çoi", "s"}, Forme{s, "ons"}, Forme{s, "ez"}};
  } else {
    return std::nullopt;
  }
  return r;
}

}  // namespace

void ConjuguerRecevoir(ÉtatConjugaison& é) {
  const std::optional<Radicaux> trouvés = radicauxDe(é.Infinitif);
  if (!trouvés) return;
  const Radicaux& r = *trouvés;
  é.Décalage = 0;

  é.Radical = r.présentSingulier;
  écrireSimple(é.boîte(1), é.PronomJe,
               formes(radicaux(r.présentSingulier, r.présentPluriel, r.présentIls),
                      {r.finSingulier, r.finSingulier, "t", "ons", "ez", "ent"}));
  é.Radical = r.futur;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(r.futur, "r", kFutur));
  é.Radical = r.imparfait;
  écrireSimple(é.boîte(3), é.PronomJe, formes(r.imparfait, kImparfait));
  é.Radical = r.passéSimple;
  écrireSimple(é.boîte(4), é.PronomJe, formes(r.passéSimple, kPasséSimpleU));
  é.Radical = r.participe;
  écrireComposés(é, Auxiliaire::Avoir, r.participe, r.finParticipe, 10);
  é.Radical = r.futur;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(r.futur, "r", kConditionnel));
  é.Radical = r.subjonctifFaible;
  écrireSubjonctif(é.boîte(10), é.PronomJe,
                   formes(radicaux(r.subjonctifFort, r.subjonctifFaible), kSubjonctif));
  if (r.impératifInusité) {
    écrireInusité(é.boîte(11), kInusité22);
    return;
  }
  é.Radical = r.impératifVous.radical;
  écrireImpératif(é.boîte(11), r.impératifTu, r.impératifNous, r.impératifVous);
}
