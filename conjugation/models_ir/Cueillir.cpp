// The cueillir, assaillir, mentir, sentir, servir, vêtir and -clure
// families: four kinds told apart by the last letters of the infinitive,
// all with avoir.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;
using enum Temps;

namespace {

enum class Sorte {
  Cueillir,
  Mentir,
  Vêtir,
  Clure,
};

Sorte sorteDe(const QString& inf) {
  const QString six = fin(inf, 6);
  // repentir (je repens) follows mentir.
  if (six == u"mentir" || six == u"sentir" || six == u"servir" || inf.endsWith(u"repentir")) return Sorte::Mentir;
  if (inf.endsWith(u"vêtir")) return Sorte::Vêtir;
  if (inf.endsWith(u"clure")) return Sorte::Clure;
  return Sorte::Cueillir;
}

// The cueillir kind keeps its infinitive as its futur stem for assaillir,
// tressaillir and défaillir (j'assaillirai, je défaillirai), and writes
// "er" for cueillir and its family (je cueillerai).
bool futurEnIr(const QString& inf) { return inf.endsWith(u"ssaillir") || inf.endsWith(u"défaillir"); }

// inclure, occlure and reclure have the participle inclus, occlus, reclus;
// conclure and exclure keep conclu, exclu.
bool participeEnUs(const QString& inf) {
  return inf.endsWith(u"inclure") || inf.endsWith(u"occlure") || inf.endsWith(u"reclure");
}

}  // namespace

void ConjuguerCueillir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const Sorte sorte = sorteDe(inf);
  é.Radical = moins(inf, 2);
  const QString& s2 = é.Radical;
  const QString s3 = moins(inf, 3);

  // Présent. The mentir kind writes its singular on the shorter stem, the
  // vêtir kind its third person on the stem alone, whose last letter is red.
  Six présent = formes(s2, sorte == Sorte::Cueillir ? kPrésentE : kPrésentS);
  if (sorte == Sorte::Mentir) présent = formes(radicaux(s3, s2, s2), kPrésentS);
  const QString vêt = moins(s2, 1), t = fin(s2, 1);
  if (sorte == Sorte::Vêtir) présent[2] = {vêt, t};

  // Futur and conditionnel: the futur stem with its last two letters blue;
  // passé simple and participle: -clure on the shorter stem.
  QStringView futur = s2, marque = u"ir", passé = s2, participe = s2;
  const Terminaisons* finsPassé = &kPasséSimpleI;
  switch (sorte) {
    case Sorte::Cueillir:
      if (!futurEnIr(inf)) marque = u"er";
      é.FinParticipe = QStringLiteral("i");
      break;
    case Sorte::Mentir: é.FinParticipe = QStringLiteral("i"); break;
    case Sorte::Vêtir: é.FinParticipe = QStringLiteral("u"); break;
    case Sorte::Clure:
      futur = passé = participe = s3;
      marque = u"ur";
      finsPassé = &kPasséSimpleU;
      é.FinParticipe = participeEnUs(inf) ? QStringLiteral("us") : QStringLiteral("u");
      break;
  }
  // The impératif's tu form: cueille, mens, vêts, conclus.
  Forme tu{s2, u"s"};
  if (sorte == Sorte::Cueillir) tu.terminaison = u"e";
  if (sorte == Sorte::Mentir) tu.radical = s3;

  écrireSimple(é.boîte(Présent), é.PronomJe, présent);
  écrireSimple(é.boîte(Futur), é.PronomJe, formesFutur(futur, marque, kFutur));
  écrireSimple(é.boîte(Imparfait), é.PronomJe, formes(s2, kImparfait));
  écrireSimple(é.boîte(PasséSimple), é.PronomJe, formes(passé, *finsPassé));
  écrireComposés(é, Auxiliaire::Avoir, participe, é.FinParticipe, seuilPolice(10));
  écrireSimple(é.boîte(Conditionnel), é.PronomJe, formesFutur(futur, marque, kConditionnel));
  écrireSubjonctif(é.boîte(Subjonctif), é.PronomJe, formes(s2, kSubjonctif));
  écrireImpératif(é.boîte(Impératif), tu, {s2, u"ons"}, {s2, u"ez"});
}
