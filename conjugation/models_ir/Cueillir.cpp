// The cueillir, assaillir, mentir, sentir, servir, vêtir and -clure
// families: four kinds told apart by the last letters of the infinitive,
// all with avoir.
#include "Ecritures.h"
#include "ModelesIr.h"

using namespace écritures;

namespace {

enum class Sorte { Cueillir, Mentir, Vêtir, Clure };

Sorte sorteDe(const QString& inf) {
  const QString six = fin(inf, 6);
  // repentir (je repens) follows mentir.
  if (six == "mentir" || six == "sentir" || six == "servir" || inf.endsWith("repentir")) return Sorte::Mentir;
  if (fin(inf, 5) == "vêtir") return Sorte::Vêtir;
  if (fin(inf, 5) == "clure") return Sorte::Clure;
  return Sorte::Cueillir;
}

// The cueillir kind keeps its infinitive as its futur stem for assaillir,
// tressaillir and défaillir (j'assaillirai, je défaillirai), and writes
// "er" for cueillir and its family (je cueillerai).
bool futurEnIr(const QString& inf) { return fin(inf, 8) == "ssaillir" || inf.endsWith("défaillir"); }

// inclure, occlure and reclure have the participle inclus, occlus, reclus;
// conclure and exclure keep conclu, exclu.
bool participeEnUs(const QString& inf) {
  return inf.endsWith("inclure") || inf.endsWith("occlure") || inf.endsWith("reclure");
}

}  // namespace

void ConjuguerCueillir(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  const Sorte sorte = sorteDe(inf);
  const QString s2 = moins(inf, 2);
  const QString s3 = moins(inf, 3);

  // Présent. The mentir kind writes its singular on the shorter stem, the
  // vêtir kind its third person on the stem alone, whose last letter is red.
  é.Décalage = 0;
  Six présent;
  switch (sorte) {
    case Sorte::Cueillir:
      présent = formes(s2, kPrésentE);
      break;
    case Sorte::Mentir:
      é.Décalage = 1;
      présent = formes(radicaux(s3, s2, s2), kPrésentS);
      break;
    case Sorte::Vêtir:
      présent = formes(s2, kPrésentS);
      é.Décalage = 1;
      présent[2] = Forme{moins(s2, 1), fin(s2, 1)};
      break;
    case Sorte::Clure:
      présent = formes(s2, kPrésentS);
      break;
  }
  é.Radical = s2;
  écrireSimple(é.boîte(1), é.PronomJe, présent);

  // Futur and conditionnel: the futur stem with its last two letters blue.
  QString radicalFutur = s2, marque = QStringLiteral("ir");
  if (sorte == Sorte::Clure) {
    radicalFutur = s3;
    marque = QStringLiteral("ur");
  } else if (sorte == Sorte::Cueillir && !futurEnIr(inf)) {
    marque = QStringLiteral("er");
  }
  é.Radical = radicalFutur;
  écrireSimple(é.boîte(2), é.PronomJe, formesFutur(radicalFutur, marque, kFutur));

  é.Radical = s2;
  écrireSimple(é.boîte(3), é.PronomJe, formes(s2, kImparfait));

  if (sorte == Sorte::Clure) {
    é.Radical = s3;
    écrireSimple(é.boîte(4), é.PronomJe, formes(s3, kPasséSimpleU));
  } else {
    écrireSimple(é.boîte(4), é.PronomJe, formes(s2, kPasséSimpleI));
  }

  // Compound tenses with avoir; the participle ending is red.
  QString radicalParticipe = s2;
  if (sorte == Sorte::Clure) {
    radicalParticipe = s3;
    é.FinParticipe = participeEnUs(inf) ? QStringLiteral("us") : QStringLiteral("u");
  } else {
    é.FinParticipe = sorte == Sorte::Vêtir ? QStringLiteral("u") : QStringLiteral("i");
  }
  é.Radical = radicalParticipe;
  écrireComposés(é, Auxiliaire::Avoir, radicalParticipe, é.FinParticipe, 10);

  é.Radical = radicalFutur;
  écrireSimple(é.boîte(9), é.PronomJe, formesFutur(radicalFutur, marque, kConditionnel));

  é.Radical = s2;
  écrireSubjonctif(é.boîte(10), é.PronomJe, formes(s2, kSubjonctif));

  é.Décalage = 0;
  Forme tu{s2, sorte == Sorte::Cueillir ? QStringLiteral("e") : QStringLiteral("s")};
  if (sorte == Sorte::Mentir) {
    é.Décalage = 1;
    tu = Forme{s3, QStringLiteral("s")};
  }
  écrireImpératif(é.boîte(11), tu, Forme{s2, "ons"}, Forme{s2, "ez"});
}
