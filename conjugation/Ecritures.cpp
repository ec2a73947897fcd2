/*
 * Turns stems and endings into the coloured lines of the tense boxes. A model first combines them
 * into six forms, then hands these to a writer, which adds the person prefixes and fills the box
 * through Écriture. Compound tenses need no forms from the model: their lines are built from the
 * auxiliary tables and one participle. The forms hold views, not text, so a stem cut with moins
 * must be kept in a variable until its box is written.
 */
#include "Ecritures.h"

namespace écritures {

// The cut is held at zero because left() with a negative length returns the whole word:
// moins("finir", 2) is "fin", and cutting 2 from a single letter gives an empty stem.
QString moins(const QString& mot, qsizetype k) { return mot.left(qMax<qsizetype>(0, mot.size() - k)); }

QString fin(const QString& mot, qsizetype k) { return mot.right(qMax<qsizetype>(0, k)); }

Six formes(QStringView radical, const Terminaisons& terminaisons) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = {radical, terminaisons[i]};
  return six;
}

Six formes(const RadicauxParPersonne& radicaux, const Terminaisons& terminaisons) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = {radicaux[i], terminaisons[i]};
  return six;
}

// The marker's colour is not set here, so it takes Forme's default, the blue of the future marker.
Six formesFutur(QStringView radical, QStringView marque, const Terminaisons& terminaisons) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = {radical, terminaisons[i], marque};
  return six;
}

namespace {

// The person prefixes, the first person on "je ".
constexpr Préfixes kPréfixesSimples = {kJe, u"tu ", u"il, elle, on ", u"nous ", u"vous ", u"ils, elles "};
constexpr Préfixes kPréfixesSubjonctif = {u"que je ", u"que tu ", u"qu'il, elle, on ",
                                          u"que nous ", u"que vous ", u"qu'ils, elles "};

// avoir and être in the présent, the futur, the imparfait and the passé
// simple.
constexpr std::array<Terminaisons, 4> kAvoir = {{
    {u"ai", u"as", u"a", u"avons", u"avez", u"ont"},
    {u"aurai", u"auras", u"aura", u"aurons", u"aurez", u"auront"},
    {u"avais", u"avais", u"avait", u"avions", u"aviez", u"avaient"},
    {u"eus", u"eus", u"eut", u"eûmes", u"eûtes", u"eurent"},
}};
// The rows must keep the same tense order as kAvoir, since formesAuxiliaire picks from either
// table with one index.
constexpr std::array<Terminaisons, 4> kÊtre = {{
    {u"suis", u"es", u"est", u"sommes", u"êtes", u"sont"},
    {u"serai", u"seras", u"sera", u"serons", u"serez", u"seront"},
    {u"étais", u"étais", u"était", u"étions", u"étiez", u"étaient"},
    {u"fus", u"fus", u"fut", u"fûmes", u"fûtes", u"furent"},
}};

// Six lines, each its prefix (black) and its form.
void écrireLignes(Boîte& boîte, const Préfixes& préfixes, const Six& formes, Fin fin) {
  // Constructing the writer empties the box's text and colours but leaves its font size alone.
  Écriture é(boîte);
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    é.noir(préfixes[i]).forme(formes[i]);
  }
  é.fin(fin);
}

}  // namespace

Préfixes préfixesSimples(QStringView pronomJe) {
  Préfixes p = kPréfixesSimples;
  p[0] = pronomJe;
  return p;
}

Préfixes préfixesSubjonctif(QStringView pronomJe) {
  Préfixes p = kPréfixesSubjonctif;
  // Only the exact "j'" changes the prefix; with any other pronoun the line keeps "que je ".
  if (pronomJe == kJ) p[0] = u"que j'";
  return p;
}

const Terminaisons& formesAuxiliaire(Auxiliaire aux, Temps simple) {
  // A tense outside the four rows is brought to the nearest one, so the index never leaves the
  // table.
  const int t = qBound(0, int(simple), 3);
  return aux == Auxiliaire::Avoir ? kAvoir[t] : kÊtre[t];
}

PréfixeComposé préfixeComposé(Auxiliaire aux, Temps composé, int personne) {
  // For person 0 with être, the plus-que-parfait leads to the imparfait and gives "j'" and
  // "étais"; the futur antérieur leads to the futur and gives "je " and "serai".
  const Temps simple = tempsDeLAuxiliaire(composé);
  const int p = qBound(0, personne, 5);
  // The first person is elided before the vowel of avoir; with être only
  // before étais.
  const bool élidé = aux == Auxiliaire::Avoir || simple == Temps::Imparfait;
  const QStringView pronom = p == 0 ? (élidé ? kJ : kJe) : kPréfixesSimples[p];
  return {pronom, formesAuxiliaire(aux, simple)[p]};
}

QStringView accord(Auxiliaire aux, int personne) {
  if (aux == Auxiliaire::Avoir) return {};
  return personne < 3 ? u"(e)" : u"(e)s";
}

void écrireSimple(Boîte& boîte, QStringView pronomJe, const Six& formes, Fin fin) {
  écrireLignes(boîte, préfixesSimples(pronomJe), formes, fin);
}

void écrireSubjonctif(Boîte& boîte, QStringView pronomJe, const Six& formes, Fin fin) {
  écrireLignes(boîte, préfixesSubjonctif(pronomJe), formes, fin);
}

void écrireComposé(Boîte& boîte, Temps composé, Auxiliaire aux, QStringView radicalParticipe,
                   QStringView finParticipe, Fin fin) {
  Écriture é(boîte);
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    const PréfixeComposé p = préfixeComposé(aux, composé, i);
    é.noir(p.pronom).magenta(p.auxiliaire).noir(u" ").noir(radicalParticipe);
    // For allé with être, the first passé composé line reads "je suis allé(e)": suis magenta, all
    // black, é(e) red. With avoir the agreement mark is empty and adds nothing.
    é.rouge(finParticipe).rouge(accord(aux, i));
  }
  é.fin(fin);
}

void écrireComposés(ÉtatConjugaison& é, Auxiliaire aux, QStringView radicalParticipe, QStringView finParticipe,
                    const SeuilsPolice& seuils, const FinsComposés& fins) {
  const auto écrire = [&](Temps t, Fin f) {
    écrireComposé(é.boîte(t), t, aux, radicalParticipe, finParticipe, f);
  };
  écrire(Temps::PasséComposé, fins[0]);
  // The size may be set before the writing because emptying the box does not reset it. The passé
  // composé above has no such call.
  TaillePoliceComposés(é.boîte(Temps::FuturAntérieur), é.Infinitif, seuils.futurAntérieur);
  écrire(Temps::FuturAntérieur, fins[1]);
  TaillePoliceComposés(é.boîte(Temps::PlusQueParfait), é.Infinitif, seuils.plusQueParfait);
  écrire(Temps::PlusQueParfait, fins[2]);
  TaillePoliceComposés(é.boîte(Temps::PasséAntérieur), é.Infinitif, seuils.passéAntérieur);
  écrire(Temps::PasséAntérieur, fins[3]);
}

void écrireImpératif(Boîte& boîte, const Forme& tu, const Forme& nous, const Forme& vous, Fin fin) {
  // No person prefix is written. For aller the text is va, allons and allez with four line breaks
  // of two characters each: 21 characters, or 23 with the final break.
  Écriture(boîte).ligne().forme(tu).ligne().ligne().forme(nous).ligne().forme(vous).fin(fin);
}

void écrireInusité(Boîte& boîte, QStringView texte, Fin fin) {
  Écriture(boîte).ligne().ligne().noir(texte).fin(fin);
}

void écrireComposésInusités(ÉtatConjugaison& é, int seuil, Fin fin) {
  for (Temps t : kComposés) {
    if (t != Temps::PasséComposé) TaillePoliceComposés(é.boîte(t), é.Infinitif, seuil);
    écrireInusité(é.boîte(t), kInusité21, fin);
  }
}

}  // namespace écritures

void TaillePoliceComposés(Boîte& boîte, const QString& infinitif, int seuil) {
  // The comparison is strict: with a threshold of 9, an infinitive of 9 characters still gets 11
  // points and one of 10 characters gets 10.
  boîte.taille = infinitif.size() > seuil ? 10 : 11;
}
