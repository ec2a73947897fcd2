// First-group model (every infinitive in -er) and its four sub-models:
// peler, the è verbs of geler, the acheter list and the -ener verbs.
#include <QSet>
#include <QStringList>
#include <array>

#include "Ecritures.h"
#include "Modeles.h"

namespace {

using namespace écritures;
using enum Temps;

// ---------------------------------------------------------------------------
// The one table of the first group. Every model of this file fills it with
// its own stems:
// - fort: the stem of the stressed forms (je, tu, il, ils of the présent and
//   the subjonctif, the tu form of the impératif);
// - simple: the plain stem (nous and vous forms, the participle);
// - ao: the stem before the endings that begin with a, â or o, followed by
//   e (the e kept after g, magenta) where there is one;
// - futur: the futur and conditionnel stem, followed by the blue future
//   marker.
struct Radicaux {
  QStringView fort;
  QStringView simple;
  QStringView ao;
  QStringView e;
  QStringView futur;
  QStringView marqueur;
};

struct Disposition {
  Auxiliaire auxiliaire = Auxiliaire::Avoir;
  FinsComposés finsComposés = kSautFinalPartout;
};

constexpr Terminaisons kPasséSimpleA = {u"ai", u"as", u"a", u"âmes", u"âtes", u"èrent"};

void écrireTable(ÉtatConjugaison& état, QStringView pronomJe, const Radicaux& r, const Disposition& d) {
  const auto fort = [&](QStringView fin) { return Forme{r.fort, fin}; };
  const auto simple = [&](QStringView fin) { return Forme{r.simple, fin}; };
  const auto ao = [&](QStringView fin) { return Forme{r.ao, fin, r.e, Couleur::Auxiliaire}; };
  const Terminaisons& p = kPrésentE;
  const Terminaisons& i = kImparfait;
  const Terminaisons& ps = kPasséSimpleA;
  const Terminaisons& s = kSubjonctif;

  écrireSimple(état.boîte(Présent), pronomJe, {fort(p[0]), fort(p[1]), fort(p[2]), ao(p[3]), simple(p[4]), fort(p[5])});
  écrireSimple(état.boîte(Futur), pronomJe, formesFutur(r.futur, r.marqueur, kFutur));
  écrireSimple(état.boîte(Imparfait), pronomJe, {ao(i[0]), ao(i[1]), ao(i[2]), simple(i[3]), simple(i[4]), ao(i[5])});
  écrireSimple(état.boîte(PasséSimple), pronomJe,
               {ao(ps[0]), ao(ps[1]), ao(ps[2]), ao(ps[3]), ao(ps[4]), simple(ps[5])});
  écrireComposés(état, d.auxiliaire, r.simple, u"é", seuilPolice(9), d.finsComposés);
  écrireSimple(état.boîte(Conditionnel), pronomJe, formesFutur(r.futur, r.marqueur, kConditionnel));
  écrireSubjonctif(état.boîte(Subjonctif), pronomJe,
                   {fort(s[0]), fort(s[1]), fort(s[2]), simple(s[3]), simple(s[4]), fort(s[5])});
  écrireImpératif(état.boîte(Impératif), fort(p[0]), ao(p[3]), simple(p[4]));
}

// The stems of the sub-models: the futur on the stressed stem and the
// marker "er".
Radicaux radicauxEnEr(QStringView fort, QStringView simple, QStringView ao) {
  return {fort, simple, ao, {}, fort, u"er"};
}

// ---------------------------------------------------------------------------
// Lists of the dispatch.

// The -eler verbs that take è (sub-case l of geler), besides those in -geler.
const QSet<QString> kVerbesÈl = {"celer", "déceler", "receler", "harceler", "démanteler", "écarteler",
                                 "marteler", "modeler", "remodeler", "ciseler", "aciseler"};

// The -eter verbs that take è instead of tt.
const QSet<QString> kVerbesÈt = {"acheter", "racheter", "crocheter", "corseter",
                                 "fileter", "fureter", "haleter", "bégueter", "préacheter"};

// Verbs of movement and state whose table shows être (monter and remonter
// as pupils mostly use them: je suis monté(e)).
const QSet<QString> kVerbesAvecÊtre = {"arriver", "entrer", "rentrer", "tomber", "rester",
                                       "retomber", "décéder", "monter", "remonter"};

bool estVerbeGeler(const QString& inf) {
  return inf.endsWith(u"geler") || kVerbesÈl.contains(inf) || inf.endsWith(u"ever") ||
         inf.endsWith(u"peser") || inf == u"dépecer" || inf.endsWith(u"emer");
}

// ---------------------------------------------------------------------------
// Stems of the general model.

bool estVoyelle(QChar c) {
  static const QString kVoyelles = QStringLiteral("aeiouyàâäéèêëîïôöùûüÿœæ");
  return kVoyelles.contains(c);
}

// In the stressed forms the last é of the stem is written è when only
// consonants follow it, the u of a final gu or qu counting with them (cèd,
// règl, célèbr, lègu, hypothèqu); cré keeps its é, and so do régul and
// dégust, whose u is sounded.
QString accentFort(const QString& radical) {
  const qsizetype é = radical.lastIndexOf(u'é');
  if (é < 0 || é == radical.size() - 1) return radical;
  for (qsizetype i = é + 1; i < radical.size(); ++i) {
    const QChar c = radical[i];
    const bool uMuet =
        c == u'u' && i == radical.size() - 1 && (radical[i - 1] == u'g' || radical[i - 1] == u'q');
    if (estVoyelle(c) && !uMuet) return radical;
  }
  QString fort = radical;
  fort[é] = u'è';
  return fort;
}

// The -yer verbs write i for y; those in -eyer keep their y (je grasseye).
bool finitEnYer(const QString& inf) { return inf.endsWith(u"yer") && !inf.endsWith(u"eyer"); }

// The -eler and -eter verbs double their consonant after a mute e, that is
// an e after a consonant or after the u of gu or qu (appell, jett, étiquett,
// muguett); tweet keeps its single t.
bool doubleLaConsonne(const QString& radical) {
  if (!radical.endsWith(u"el") && !radical.endsWith(u"et")) return false;
  const qsizetype n = radical.size();
  if (n < 3) return true;
  const QChar avant = radical[n - 3];
  if (avant == u'u' && n >= 4 && (radical[n - 4] == u'g' || radical[n - 4] == u'q')) return true;
  return !estVoyelle(avant);
}

// Verbs outside the sub-models whose last mute e takes è in the stressed
// forms and the futur (je sèvre, je sèvrerai; je clamèce, je lisère, je
// recèpe).
const QSet<QString> kVerbesÈMuet = {"sevrer", "clamecer", "liserer", "receper"};

QString eOuvert(const QString& radical) {
  QString fort = radical;
  fort[radical.lastIndexOf(u'e')] = u'è';
  return fort;
}

QString radicalFort(const QString& inf, const QString& radical) {
  if (finitEnYer(inf)) return moins(inf, 3) + u'i';
  if (kVerbesÈMuet.contains(inf)) return eOuvert(radical);
  if (doubleLaConsonne(radical)) return radical + radical.back();
  return accentFort(radical);
}

QString radicalFutur(const QString& inf, const QString& radical) {
  if (inf == u"envoyer" || inf == u"renvoyer") return moins(inf, 4) + QStringLiteral("err");
  if (finitEnYer(inf)) return moins(inf, 3) + QStringLiteral("ier");
  if (kVerbesÈMuet.contains(inf)) return eOuvert(radical) + QStringLiteral("er");
  if (doubleLaConsonne(radical)) return radical + radical.back() + QStringLiteral("er");
  return inf;
}

QString radicalAO(const QString& radical) {
  if (radical.endsWith(u'c')) return moins(radical, 1) + u'ç';
  return radical;
}

}  // namespace

// ---------------------------------------------------------------------------

void ConjuguerPremierGroupe(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  if (inf == u"peler") return ConjuguerPeler(é);
  if (estVerbeGeler(inf)) return ConjuguerGeler(é);
  if (kVerbesÈt.contains(inf)) return ConjuguerAcheter(é);
  if (inf.endsWith(u"ener")) return ConjuguerMener(é);

  é.RadicalAO = radicalAO(é.Radical);
  é.RadicalFort = radicalFort(inf, é.Radical);
  é.RadicalFutur = radicalFutur(inf, é.Radical);
  // The futur stem ends in the blue marker "er", but for enverr and
  // renverr, which have none.
  const bool enverr = inf == u"envoyer" || inf == u"renvoyer";
  const QStringView futur = é.RadicalFutur;
  const qsizetype marqueur = enverr ? 0 : qMin<qsizetype>(2, futur.size());
  Radicaux r;
  r.fort = é.RadicalFort;
  r.simple = é.Radical;
  r.ao = é.RadicalAO;
  // The e keeps a g soft before a and o; after gg the g is hard (nous
  // joggons, je joggais).
  if (é.Radical.endsWith(u'g') && !é.Radical.endsWith(u"gg")) r.e = u"e";
  r.futur = futur.chopped(marqueur);
  r.marqueur = futur.last(marqueur);
  Disposition d;
  if (kVerbesAvecÊtre.contains(inf)) d.auxiliaire = Auxiliaire::Être;
  écrireTable(é, é.PronomJe, r, d);
}

void ConjuguerPeler(ÉtatConjugaison& é) {
  // A fixed table: none of its lines depends on the state.
  écrireTable(é, kJe, radicauxEnEr(u"pèl", u"pel", u"pel"), Disposition{.finsComposés = kSansSautFinal});
}

// The passé antérieur takes the font rule like the futur antérieur and the
// plus-que-parfait, as in the other models of the first group, so that it
// never keeps the size of an earlier, longer verb.
void ConjuguerAcheter(ÉtatConjugaison& é) {
  é.Radical = moins(é.Infinitif, 2);
  const QString fort = moins(é.Infinitif, 4) + "èt";
  écrireTable(é, é.PronomJe, radicauxEnEr(fort, é.Radical, é.Radical),
              Disposition{.finsComposés = kSautFinalAuPasséAntérieur});
}

void ConjuguerMener(ÉtatConjugaison& é) {
  é.Radical = moins(é.Infinitif, 2);
  const QString fort = moins(é.Infinitif, 4) + "èn";
  é.RadicalFutur = fort + "er";
  écrireTable(é, é.PronomJe, radicauxEnEr(fort, é.Radical, é.Radical), Disposition{});
}

void ConjuguerGeler(ÉtatConjugaison& é) {
  const QString& inf = é.Infinitif;
  // The end of the stressed stem: the è and the consonant after it.
  const char* finFort = "èv";
  if (inf.endsWith(u"geler") || kVerbesÈl.contains(inf)) finFort = "èl";
  else if (inf.endsWith(u"peser")) finFort = "ès";
  else if (inf.endsWith(u"emer")) finFort = "èm";
  else if (inf == u"dépecer") finFort = "èc";
  é.Radical = moins(inf, 2);
  é.RadicalFort = moins(inf, 4) + finFort;
  é.RadicalFutur = é.RadicalFort + "er";
  const QString ao = inf == u"dépecer" ? moins(inf, 3) + u'ç' : é.Radical;
  écrireTable(é, é.PronomJe, radicauxEnEr(é.RadicalFort, é.Radical, ao), Disposition{});
}
