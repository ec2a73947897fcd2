// The second group, conjugated like finir; haïr keeps its diaeresis.
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;
using enum Temps;

namespace {

struct Fins {
  Terminaisons présent, imparfait, passéSimple, subjonctif;
  QStringView impératifNous, impératifVous;
};

constexpr Fins kFinir = {
    {u"is", u"is", u"it", u"issons", u"issez", u"issent"},
    {u"issais", u"issais", u"issait", u"issions", u"issiez", u"issaient"},
    {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"},
    {u"isse", u"isses", u"isse", u"issions", u"issiez", u"issent"},
    u"issons",
    u"issez",
};
// haïr writes ï for the i of every ending but in the singular of the
// présent and the impératif (je hais, hais).
constexpr Fins kHaïr = {
    {u"is", u"is", u"it", u"ïssons", u"ïssez", u"ïssent"},
    {u"ïssais", u"ïssais", u"ïssait", u"ïssions", u"ïssiez", u"ïssaient"},
    {u"ïs", u"ïs", u"ït", u"ïmes", u"ïtes", u"ïrent"},
    {u"ïsse", u"ïsses", u"ïsse", u"ïssions", u"ïssiez", u"ïssent"},
    u"ïssons",
    u"ïssez",
};

}  // namespace

void ConjuguerFinir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const bool haïr = inf.endsWith(u"haïr");
  const Fins& t = haïr ? kHaïr : kFinir;
  é.Radical = moins(inf, 2);
  const QString& r = é.Radical;
  const QStringView marque = QStringView(inf).right(2);  // ir, or ïr for haïr
  // haïr has the participle haï; maudire, conjugated on maudir, maudit.
  if (haïr) é.FinParticipe = QStringLiteral("ï");
  else if (inf == u"maudir") é.FinParticipe = QStringLiteral("it");
  else é.FinParticipe = QStringLiteral("i");

  écrireSimple(é.boîte(Présent), é.PronomJe, formes(r, t.présent));
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(r, marque, kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(r, t.imparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(r, t.passéSimple));
  écrireComposés(é, Auxiliaire::Avoir, r, é.FinParticipe, seuilPolice(9));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(r, marque, kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(r, t.subjonctif));
  écrireImpératif(é.boîte(Impératif), {r, u"is"}, {r, t.impératifNous}, {r, t.impératifVous});
}
