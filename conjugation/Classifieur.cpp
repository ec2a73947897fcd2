#include "Classifieur.h"

#include <QSet>

#include "Aiguilleur.h"
#include "Ecritures.h"
#include "FichierTexte.h"
#include "Modeles.h"
#include "RemiseInfinitif.h"

using écritures::fin;
using écritures::moins;

const QStringList& MotsHMuet() {
  static const QStringList mots = {
      "habiter",
      "hiberner",
      "habiller",
      "habiliter",
      "habituer",
      "halluciner",
      "harmoniser",
      "héberger",
      "hébéter",
      "hébraïser",
      "helléniser",
      "herbager",
      "herboriser",
      "hériter",
      "hésiter",
      "hiverner",
      "homogénéiser",
      "homologuer",
      "honorer",
      "horrifier",
      "horripiler",
      "hospitaliser",
      "huiler",
      "humaniser",
      "humecter",
      "humidifier",
      "humilier",
      "hybrider",
      "hydrater",
      "hydrofuger",
      "hydrogéner",
      "hydrolyser",
      "hypertrophier",
      "hypnotiser",
      "hypostasier",
      "hypothéquer",
      // Further mute-h verbs of the delivered verb lists.
      "herber",
      "héliporter",
      "hélitreuiller",
      "hispaniser",
      "historiciser",
      "historier",
      "historiser",
      "holographier",
      "homogénéifier",
      "hormoner",
      "horodater",
      "humer",
      "humifier",
      "hyperboliser",
      "hyperventiler",
      "hystériser",
      "halener",
      "hameçonner",
  };
  return mots;
}

const QStringList& VerbesSansTable() {
  static const QStringList mots = {
      // No model of their own, and none of the second group's forms.
      "gésir",
      // Alive only in "sans coup férir", féru, issu.
      "férir",
      "issir",
      // Only some persons, tenses or the infinitive are in use, or their
      // forms are not those of the model their ending leads to.
      "advenir",
      "avenir",
      "bienvenir",
      "bruire",
      "raire",
      "occire",
      "sourdre",
      "poindre",
      "ardre",
      "forfaire",
      "stupéfaire",
      "malfaire",
      "méfaire",
      // accroire lives only in "faire accroire".
      "accroire",
      // Words of the lists that are no verbs in use.
      "adire",
      "abscondre",
      "tréfondre",
      "racabouillir",
  };
  return mots;
}

const QSet<QString>& VerbesPronominauxSeuls() {
  static const QSet<QString> verbes = [] {
    const auto lignes = fichier::lireLignes(QStringLiteral(":/conjugaison/verbes_pronominaux.txt"));
    return lignes ? QSet<QString>(lignes->begin(), lignes->end()) : QSet<QString>();
  }();
  return verbes;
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
  return mot.endsWith(u"er") || mot.endsWith(u"ir") || mot.endsWith(u"re") || mot.endsWith(u"haïr");
}

const QSet<QString>& hMuets() {
  static const QSet<QString> mots(MotsHMuet().begin(), MotsHMuet().end());
  return mots;
}

// "je" and "me", "te", "se" are elided before a vowel and a mute h.
bool élidé(const QString& mot) {
  return (!mot.isEmpty() && kVoyellesÉlision.contains(mot[0])) || hMuets().contains(mot);
}

bool pronominal(const QString& mot) { return mot.startsWith(u"se ") || mot.startsWith(u"s'"); }

void messageNonVerbe(ÉtatConjugaison& é) {
  const QString textes[3] = {"  " + é.Infinitif, "    n'est pas", "   un verbe !"};
  for (int i = 0; i < 3; ++i) {
    é.RTB[i].taille = 20;
    é.RTB[i].remplacer(kFinLigne + textes[i]);
  }
}

}  // namespace

bool testTroisièmeGroupe(const QString& m) {
  auto finit = [&](QStringView f) { return m.endsWith(f); };
  // List A.
  if (finit(u"partir") && m != u"répartir" && m != u"impartir") return true;
  if (finit(u"sortir") && !finit(u"assortir")) return true;
  if (finit(u"dormir") || finit(u"venir") || finit(u"tenir") || finit(u"ouvrir")) return true;
  if (m == u"offrir" || finit(u"quérir") || m == u"souffrir") return true;
  // List B.
  if (finit(u"oir") || finit(u"courir") || finit(u"cueillir") || finit(u"ssaillir")) return true;
  if (finit(u"mentir") || finit(u"sentir") || m == u"servir" || finit(u"esservir")) return true;
  if (finit(u"vêtir") || finit(u"re") || finit(u"clure")) return true;
  // repentir conjugates like mentir, défaillir like assaillir.
  if (finit(u"repentir") || finit(u"défaillir")) return true;
  // enfuir and rebouillir are conjugated like fuir and bouillir.
  return m == u"mourir" || finit(u"fuir") || finit(u"bouillir");
}

void AnalyserVerbe(ÉtatConjugaison& é, EnTêteConjug& h) {
  // No box may show an earlier verb's forms under the new header.
  for (Boîte& b : é.RTB) b.vider();

  é.Infinitif = remise::apostropheDroite(sansBlancs(h.lblInfinitif).toLower());
  static const QSet<QString> sansTable(VerbesSansTable().begin(), VerbesSansTable().end());
  // A verb that exists only as a pronominal verb takes its pronoun when it
  // is typed without it (souvenir: se souvenir, abstenir: s'abstenir).
  const bool pronominalSeul = VerbesPronominauxSeuls().contains(remise::verbeNu(é.Infinitif));
  if (pronominalSeul && !pronominal(é.Infinitif) && !sansTable.contains(é.Infinitif))
    é.Infinitif.prepend(élidé(é.Infinitif) ? QStringLiteral("s'") : QStringLiteral("se "));
  const QString& inf = é.Infinitif;

  // s'amuïr is a verb of the lists, though it does not end like one.
  if (!estVerbe(inf) && !(pronominalSeul && pronominal(inf))) {
    h.lblVpronVisible = h.label1Visible = h.label2Visible = h.cmdVerbeVisible = false;
    messageNonVerbe(é);
    return;
  }

  if (pronominal(inf)) {
    h.lblVpron = inf;
    h.lblVerbeVisible = false;
    é.VerbeNu = remise::verbeNu(inf);
    h.cmdVerbe = é.VerbeNu;
    // The bare verb of a pronominal-only verb has no table to offer.
    if (pronominalSeul) h.label2Visible = h.cmdVerbeVisible = false;
    if (inf.startsWith(u"se ")) {
      h.lblInfinitif = QStringLiteral("se lever");
      ConjuguerSeLever(é);
    } else {
      h.lblInfinitif = QStringLiteral("s'élever");
      ConjuguerSÉlever(é);
    }
    return;
  }

  h.lblVpronVisible = h.label1Visible = h.label2Visible = h.cmdVerbeVisible = false;
  é.Initiale = inf.left(1);
  é.PronomJe = élidé(inf) ? QStringLiteral("j'") : QStringLiteral("je ");

  if (inf == u"aller") {
    ConjuguerAller(é);
    return;
  }
  if (inf == u"neiger") {
    AiguillerTroisièmeGroupe(é);
    return;
  }
  if (inf == u"maudire") {
    é.Infinitif = QStringLiteral("maudir");
    ConjuguerFinir(é);
    return;
  }
  é.Radical = moins(inf, 2);
  é.Terminaison = fin(inf, 2);
  if (é.Terminaison == u"er") {
    ConjuguerPremierGroupe(é);
    return;
  }
  if (sansTable.contains(inf)) return;
  if (testTroisièmeGroupe(inf)) {
    AiguillerTroisièmeGroupe(é);
    return;
  }
  ConjuguerFinir(é);
}
