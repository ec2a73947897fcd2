#include "Classifieur.h"

#include "Aiguilleur.h"
#include "Ecritures.h"
#include "Modeles.h"
#include "RemiseInfinitif.h"

using écritures::fin;
using écritures::moins;

const QStringList& MotsHMuet() {
  static const QStringList mots = {
      "habiter", "hiberner", "habiller", "habiliter", "habituer", "halluciner", "harmoniser",
      "héberger", "hébéter", "hébraïser", "helléniser", "herbager", "herboriser", "hériter",
      "hésiter", "hiverner", "homogénéiser", "homologuer", "honorer", "horrifier", "horripiler",
      "hospitaliser", "huiler", "humaniser", "humecter", "humidifier", "humilier", "hybrider",
      "hydrater", "hydrofuger", "hydrogéner", "hydrolyser", "hypertrophier", "hypnotiser",
      "hypostasier", "hypothéquer",
      // Further mute-h verbs of the delivered verb lists.
      "herber", "héliporter", "hélitreuiller", "hispaniser", "historiciser",
      "historier", "historiser", "holographier", "homogénéifier", "hormoner", "horodater",
      "humer", "humifier", "hyperboliser", "hyperventiler", "hystériser",
      "halener", "hameçonner",
  };
  return mots;
}

const QStringList& VerbesSansTable() {
  static const QStringList mots = {
      // No model of their own, and none of the second group's forms.
      "gésir",
      // Alive only in "sans coup férir", féru, issu.
      "férir", "issir",
      // Only some persons, tenses or the infinitive are in use, or their
      // forms are not those of the model their ending leads to.
      "advenir", "avenir", "bienvenir", "bruire", "raire", "occire", "sourdre", "poindre", "ardre",
      "forfaire", "stupéfaire", "malfaire", "méfaire",
      // Words of the lists that are no verbs in use.
      "adire", "abscondre", "tréfondre", "racabouillir",
  };
  return mots;
}

namespace {

// The letters before which "je" is elided.
const QString kVoyellesÉlision = QStringLiteral("aeéiouyâêîôûœ");

// Leading and trailing blanks removed (blanks only).
QString sansBlancs(const QString& s) {
  qsizetype début = 0, fin = s.size();
  while (début < fin && s[début] == u' ') ++début;
  while (fin > début && s[fin - 1] == u' ') --fin;
  return s.mid(début, fin - début);
}

bool estVerbe(const QString& mot) {
  return mot.endsWith("er") || mot.endsWith("ir") || mot.endsWith("re") || mot.endsWith("haïr");
}

void messageNonVerbe(ÉtatConjugaison& é) {
  const QString textes[3] = {"  " + é.Infinitif, "    n'est pas", "   un verbe !"};
  for (int i = 0; i < 3; ++i) {
    é.RTB[i].taille = 20;
    é.RTB[i].remplacer(kFinLigne + textes[i]);
  }
}

}  // namespace

bool testTroisièmeGroupe(const QString& m) {
  auto finit = [&](const char* f) { return m.endsWith(QString::fromUtf8(f)); };
  // List A.
  if (finit("partir") && m != "répartir" && m != "impartir") return true;
  if (finit("sortir") && !finit("assortir")) return true;
  if (finit("dormir") || finit("venir") || finit("tenir") || finit("ouvrir")) return true;
  if (m == "offrir" || finit("quérir") || m == "souffrir") return true;
  // List B.
  if (finit("oir") || finit("courir") || finit("cueillir") || finit("ssaillir")) return true;
  if (finit("mentir") || finit("sentir") || m == "servir" || finit("esservir")) return true;
  if (finit("vêtir") || finit("re") || finit("clure")) return true;
  // repentir conjugates like mentir, défaillir like assaillir.
  if (finit("repentir") || finit("défaillir")) return true;
  // enfuir and rebouillir are conjugated like fuir and bouillir.
  return m == "mourir" || finit("fuir") || finit("bouillir");
}

void AnalyserVerbe(ÉtatConjugaison& é, EnTêteConjug& h) {
  // No box may show an earlier verb's forms under the new header.
  for (Boîte& b : é.RTB) b.vider();

  é.Infinitif = remise::apostropheDroite(sansBlancs(h.lblInfinitif).toLower());
  const QString& inf = é.Infinitif;

  if (!estVerbe(inf)) {
    h.lblVpronVisible = h.label1Visible = h.label2Visible = h.cmdVerbeVisible = false;
    messageNonVerbe(é);
    return;
  }

  if (inf.startsWith("se ") || inf.startsWith("s'")) {
    h.lblVpron = inf;
    h.lblVerbeVisible = false;
    if (inf.startsWith("se ")) {
      h.lblInfinitif = QStringLiteral("se lever");
      é.VerbeNu = inf.mid(3);
      h.cmdVerbe = é.VerbeNu;
      ConjuguerSeLever(é);
    } else {
      h.lblInfinitif = QStringLiteral("s'élever");
      é.VerbeNu = inf.mid(2);
      // s'en aller: the plain verb is aller.
      if (é.VerbeNu.startsWith("en ")) é.VerbeNu = é.VerbeNu.mid(3);
      h.cmdVerbe = é.VerbeNu;
      ConjuguerSÉlever(é);
    }
    return;
  }

  h.lblVpronVisible = h.label1Visible = h.label2Visible = h.cmdVerbeVisible = false;
  é.Initiale = inf.left(1);
  const bool élision = (!é.Initiale.isEmpty() && kVoyellesÉlision.contains(é.Initiale)) ||
                       MotsHMuet().contains(inf);
  é.PronomJe = élision ? QStringLiteral("j' ") : QStringLiteral("je ");

  if (inf == "aller") {
    ConjuguerAller(é);
    return;
  }
  if (inf == "neiger") {
    AiguillerTroisièmeGroupe(é);
    return;
  }
  if (inf == "maudire") {
    é.Infinitif = QStringLiteral("maudir");
    ConjuguerFinir(é);
    return;
  }
  é.Radical = moins(inf, 2);
  é.Terminaison = fin(inf, 2);
  if (é.Terminaison == "er") {
    ConjuguerPremierGroupe(é);
    return;
  }
  if (VerbesSansTable().contains(inf)) return;
  if (testTroisièmeGroupe(inf)) {
    AiguillerTroisièmeGroupe(é);
    return;
  }
  ConjuguerFinir(é);
}
