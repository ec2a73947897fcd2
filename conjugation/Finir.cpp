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

}  // namespace

void ConjuguerFinir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool haïr = inf.endsWith("haïr");
  é.Radical = moins(inf, 2);
  const QString& r = é.Radical;
  const QString marque = fin(inf, 2);  // ir, or ïr for haïr
  const QString radicalFutur = moins(inf, 2);
  auto t = [&](const Terminaisons& endings) { return haïr ? tréma(endings) : endings; };

  // Présent: haïr keeps "is", "is", "it" in the singular.
  Terminaisons présent = t({"is", "is", "it", "issons", "issez", "issent"});
  if (haïr) présent[0] = "is", présent[1] = "is", présent[2] = "it";
  écrireSimple(é.boîte(1), é.PronomJe, formes(r, présent));
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(radicalFutur, marque, kFutur));
  écrireSimple(é.boîte(3), é.PronomJe, formes(r, t({"issais", "issais", "issait", "issions", "issiez", "issaient"})));
  écrireSimple(é.boîte(4), é.PronomJe, formes(r, t({"is", "is", "it", "îmes", "îtes", "irent"})));

  // maudire, conjugated on maudir, has the participle maudit.
  é.FinParticipe = haïr ? QStringLiteral("ï") : inf == "maudir" ? QStringLiteral("it") : QStringLiteral("i");
  écrireComposés(é, Auxiliaire::Avoir, r, é.FinParticipe, 9);
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(radicalFutur, marque, kConditionnel));
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(r, t({"isse", "isses", "isse", "issions", "issiez", "issent"})));
  const Terminaisons imp = t({"", "", "", "issons", "issez", ""});
  écrireImpératif(é.boîte(11), Forme{r, "is"}, Forme{r, imp[3]}, Forme{r, imp[4]});
}
