// asseoir and rasseoir: two forms on each line of the présent, futur,
// imparfait, conditionnel, subjonctif and impératif (the ie/ey form, then the
// oi/oy form, joined by " / "), one stem for the passé simple, the
// participle assis, avoir in the compound tenses.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

namespace {

const QString kEntre = QStringLiteral(" / ");

void écrirePaire(Écriture& é, const Forme& a, const Forme& b) {
  écrireForme(é, a);
  é.noir(kEntre);
  écrireForme(é, b);
}

// Six lines, each its prefix and two forms.
void écrireDeux(Boîte& boîte, const std::array<QString, 6>& préfixes, const Six& premières, const Six& secondes) {
  Écriture é;
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    é.noir(préfixes[i]);
    écrirePaire(é, premières[i], secondes[i]);
  }
  é.dans(boîte);
}

}  // namespace

void ConjuguerAsseoir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  é.Radical = moins(inf, 4);  // ass, rass
  const QString& b = é.Radical;
  const QString ie = b + "ie", ié = b + "ié", ey = b + "ey", oi = b + "oi", oy = b + "oy";

  é.boîte(1).taille = inf == "rasseoir" ? 10 : 11;
  écrireDeux(é.boîte(1), préfixesSimples(é.PronomJe),
             formes(radicaux(ie, ey, ey), {"ds", "ds", "d", "ons", "ez", "ent"}), formes(radicaux(oi, oy), kPrésentS));

  é.boîte(2).taille = 10;
  écrireDeux(é.boîte(2), préfixesSimples(é.PronomJe), formesFutur(ié, "r", kFutur), formesFutur(oi, "r", kFutur));
  é.boîte(3).taille = 10;
  écrireDeux(é.boîte(3), préfixesSimples(é.PronomJe), formes(ey, kImparfait), formes(oy, kImparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(b, kPasséSimpleI));
  écrireComposés(é, Auxiliaire::Avoir, b + "i", "s", 10);
  é.boîte(9).taille = 10;
  écrireDeux(é.boîte(9), préfixesSimples(é.PronomJe), formesFutur(ié, "r", kConditionnel),
             formesFutur(oi, "r", kConditionnel));
  é.boîte(10).taille = 10;
  écrireDeux(é.boîte(10), préfixesSubjonctif(é.PronomJe), formes(ey, kSubjonctif),
             formes(radicaux(oi, oy), kSubjonctif));

  Écriture imp;
  imp.ligne();
  écrirePaire(imp, Forme{ie, "ds"}, Forme{oi, "s"});
  imp.ligne().ligne();
  écrirePaire(imp, Forme{ey, "ons"}, Forme{oy, "ons"});
  imp.ligne();
  écrirePaire(imp, Forme{ey, "ez"}, Forme{oy, "ez"});
  imp.ligne();
  imp.dans(é.boîte(11));
}
