// The second group, conjugated like finir; haïr keeps its diaeresis.
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;

namespace {

// The endings with their first letter, i or î, written ï (haïr).
Terminaisons tréma(Terminaisons t) {
  for (QString& s : t)
    if (!s.isEmpty() && (s[0] == u'i' || s[0] == u'î')) s[0] = u'ï';
  return t;
}

// The endings of finir and, with their diaeresis, of haïr: made once.
struct Fins {
  Terminaisons présent, imparfait, passéSimple, subjonctif, impératif;
};

Fins fins(bool haïr) {
  Fins f{{"is", "is", "it", "issons", "issez", "issent"},
         {"issais", "issais", "issait", "issions", "issiez", "issaient"},
         {"is", "is", "it", "îmes", "îtes", "irent"},
         {"isse", "isses", "isse", "issions", "issiez", "issent"},
         {"", "", "", "issons", "issez", ""}};
  if (!haïr) return f;
  for (Terminaisons* t : {&f.présent, &f.imparfait, &f.passéSimple, &f.subjonctif, &f.impératif}) *t = tréma(*t);
  // Présent: haïr keeps "is", "is", "it" in the singular.
  f.présent[0] = "is", f.présent[1] = "is", f.présent[2] = "it";
  return f;
}

}  // namespace

void ConjuguerFinir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool haïr = inf.endsWith(u"haïr");
  static const Fins kFinir = fins(false), kHaïr = fins(true);
  const Fins& t = haïr ? kHaïr : kFinir;
  copierEnGardant(é.Radical, QStringView(inf).first(qMax<qsizetype>(0, inf.size() - 2)));
  const QString& r = é.Radical;
  static const QString kIr = QStringLiteral("ir"), kÏr = QStringLiteral("ïr");
  const QString marque = inf.endsWith(kIr) ? kIr : inf.endsWith(kÏr) ? kÏr : fin(inf, 2);  // ir, or ïr for haïr
  const QString& radicalFutur = r;

  écrireSimple(é.boîte(1), é.PronomJe, formes(r, t.présent));
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(radicalFutur, marque, kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(r, t.imparfait));
  écrireSimple(é.boîte(4), é.PronomJe, formes(r, t.passéSimple));

  // maudire, conjugated on maudir, has the participle maudit.
  é.FinParticipe = haïr ? QStringLiteral("ï") : inf == u"maudir" ? QStringLiteral("it") : QStringLiteral("i");
  écrireComposés(é, Auxiliaire::Avoir, r, é.FinParticipe, 9);
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(radicalFutur, marque, kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(r, t.subjonctif));
  écrireImpératif(é.boîte(11), Forme{r, "is"}, Forme{r, t.impératif[3]}, Forme{r, t.impératif[4]});
}
