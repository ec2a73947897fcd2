// The fixed tables of the two pronominal model verbs, se lever and
// s'élever: the reflexive pronouns blue, être magenta, the agreement marks
// red, everything else black.
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;
using enum Temps;

namespace {

constexpr Terminaisons kRéfléchis = {u"me", u"te", u"se", u"nous", u"vous", u"se"};

// The forms of lever; s'élever writes the same forms after "é".
struct Lever {
  Terminaisons présent, futur, imparfait, passéSimple, conditionnel, subjonctif;
};
constexpr Lever kLever = {
    {u"lève", u"lèves", u"lève", u"levons", u"levez", u"lèvent"},
    {u"lèverai", u"lèveras", u"lèvera", u"lèverons", u"lèverez", u"lèveront"},
    {u"levais", u"levais", u"levait", u"levions", u"leviez", u"levaient"},
    {u"levai", u"levas", u"leva", u"levâmes", u"levâtes", u"levèrent"},
    {u"lèverais", u"lèverais", u"lèverait", u"lèverions", u"lèveriez", u"lèveraient"},
    {u"lève", u"lèves", u"lève", u"levions", u"leviez", u"lèvent"},
};

bool voyelle(QStringView mot) { return !mot.isEmpty() && QStringView(u"aeéèêiou").contains(mot[0]); }

// me, te, se elided before a vowel (m', t', s'); nous and vous never.
void réfléchi(Écriture& é, int personne, QStringView suivant) {
  const QStringView p = kRéfléchis[personne];
  if (personne != 3 && personne != 4 && voyelle(suivant)) é.bleu(p.first(1)).bleu(u"'");
  else é.bleu(p).noir(u" ");
}

// Six lines: the prefix, the reflexive pronoun, then the form after `avant`.
void écrireLignesPronominales(Boîte& boîte, const Préfixes& préfixes, QStringView avant,
                              const Terminaisons& formes) {
  Écriture é(boîte);
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    é.noir(préfixes[i]);
    réfléchi(é, i, avant.isEmpty() ? formes[i] : avant);
    é.noir(avant).noir(formes[i]);
  }
}

// A compound tense: the reflexive pronoun before être, the participle
// "levé" after `avant`.
void écrireComposéPronominal(Boîte& boîte, Temps composé, QStringView avant, Fin fin) {
  const Préfixes sujets = préfixesSimples(kJe);
  const Terminaisons& être = formesAuxiliaire(Auxiliaire::Être, tempsDeLAuxiliaire(composé));
  Écriture é(boîte);
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    é.noir(sujets[i]);
    réfléchi(é, i, être[i]);
    é.magenta(être[i]).noir(u" ").noir(avant).noir(u"levé").rouge(accord(Auxiliaire::Être, i));
  }
  é.fin(fin);
}

// The sizes of the compound tenses, passé composé to passé antérieur.
using TaillesComposés = std::array<double, 4>;

void écrireTable(ÉtatConjugaison& é, QStringView avant, const TaillesComposés& tailles) {
  é.Radical = avant.toString() + "lev";
  const Préfixes simples = préfixesSimples(kJe);
  écrireLignesPronominales(é.boîte(Présent), simples, avant, kLever.présent);
  écrireLignesPronominales(é.boîte(Futur), simples, avant, kLever.futur);
  écrireLignesPronominales(é.boîte(Imparfait), simples, avant, kLever.imparfait);
  écrireLignesPronominales(é.boîte(PasséSimple), simples, avant, kLever.passéSimple);
  for (int k = 0; k < 4; ++k) {
    const Temps t = kComposés[k];
    é.boîte(t).taille = tailles[k];
    écrireComposéPronominal(é.boîte(t), t, avant, t == PasséAntérieur ? Fin::AvecSautFinal : Fin::SansSautFinal);
  }
  écrireLignesPronominales(é.boîte(Conditionnel), simples, avant, kLever.conditionnel);
  écrireLignesPronominales(é.boîte(Subjonctif), préfixesSubjonctif(kJe), avant, kLever.subjonctif);
  Écriture(é.boîte(Impératif))
      .ligne()
      .noir(avant)
      .noir(u"lève-")
      .bleu(u"toi")
      .ligne()
      .ligne()
      .noir(avant)
      .noir(u"levons-")
      .bleu(u"nous")
      .ligne()
      .noir(avant)
      .noir(u"levez-")
      .bleu(u"vous")
      .ligne();
}

}  // namespace

void ConjuguerSeLever(ÉtatConjugaison& é) { écrireTable(é, {}, {11, 10, 11, 11}); }

void ConjuguerSÉlever(ÉtatConjugaison& é) { écrireTable(é, u"é", {10, 10, 10, 10}); }
