// The fixed tables of the two pronominal model verbs, se lever and
// s'élever: the reflexive pronouns blue, être magenta, the agreement marks
// red, everything else black.
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;

namespace {

using Lignes = std::array<QString, 6>;

const Lignes kSujets = {"je ", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};
const Lignes kRéfléchis = {"me", "te", "se", "nous", "vous", "se"};

// The forms of lever; s'élever writes the same forms after "é".
const std::array<Lignes, 6> kLever = {{
    {"lève", "lèves", "lève", "levons", "levez", "lèvent"},
    {"lèverai", "lèveras", "lèvera", "lèverons", "lèverez", "lèveront"},
    {"levais", "levais", "levait", "levions", "leviez", "levaient"},
    {"levai", "levas", "leva", "levâmes", "levâtes", "levèrent"},
    {"lèverais", "lèverais", "lèverait", "lèverions", "lèveriez", "lèveraient"},
    {"lève", "lèves", "lève", "levions", "leviez", "lèvent"},
}};

// Looks at the first letter alone, so an empty word counts as no vowel and takes the full pronoun.
bool voyelle(const QString& mot) {
  return !mot.isEmpty() && QStringLiteral("aeéèêiou").contains(mot[0]);
}

// me, te, se elided before a vowel; nous and vous never.
void réfléchi(Écriture& é, int personne, const QString& suivant) {
  const QString& p = kRéfléchis[personne];
  if (personne != 3 && personne != 4 && voyelle(suivant))
    é.bleu(p.left(1) + "'");
  else
    é.bleu(p).noir(" ");
}

// Elision is decided on the whole form, prefix included: "lève" gives "me lève", while "é" +
// "lève" gives "m'élève".
void écrireSimple(Boîte& boîte, const Lignes& sujets, const QString& avant, const Lignes& formes) {
  Écriture é;
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    const QString forme = avant + formes[i];
    é.noir(sujets[i]);
    réfléchi(é, i, forme);
    é.noir(forme);
  }
  é.dans(boîte);
}

// The word after the pronoun here is the auxiliary, so it alone decides the elision, whatever the
// participle begins with: "es" gives "t'es", even before "levé".
void écrireComposé(Boîte& boîte, int numéro, const QString& participe, Fin fin) {
  Écriture é;
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    const QString aux = préfixeComposé(Auxiliaire::Être, numéro, i).auxiliaire;
    é.noir(kSujets[i]);
    réfléchi(é, i, aux);
    é.magenta(aux).noir(" ").noir(participe).rouge(accord(Auxiliaire::Être, i));
  }
  if (fin == Fin::AvecSautFinal) é.ligne();
  é.dans(boîte);
}

// `tailles` holds the sizes of boxes 5 to 8 in that order; no other size is set here.
void écrireTable(ÉtatConjugaison& é, const QString& avant, const std::array<double, 4>& tailles) {
  // "je " can stay fixed for both verbs, since the reflexive pronoun separates it from the verb:
  // "je m'élève".
  const Lignes subj = préfixesSubjonctif("je ");
  // Rows 0 to 3 of kLever fill boxes 1 to 4; rows 4 and 5 go to boxes 9 and 10 below.
  for (int k = 0; k < 4; ++k) écrireSimple(é.boîte(k + 1), kSujets, avant, kLever[k]);
  for (int n = 5; n <= 7; ++n) {
    é.boîte(n).taille = tailles[n - 5];
    écrireComposé(é.boîte(n), n, avant + "levé", Fin::SansSautFinal);
  }
  é.boîte(8).taille = tailles[3];
  // The state keeps this stem, "lev" or "élev", after the call.
  é.Radical = avant + "lev";
  écrireComposé(é.boîte(8), 8, é.Radical + "é", Fin::AvecSautFinal);
  écrireSimple(é.boîte(9), kSujets, avant, kLever[4]);
  écrireSimple(é.boîte(10), subj, avant, kLever[5]);
  // The pronouns follow a hyphen here, so they are written directly, without the elision test.
  Écriture imp;
  imp.ligne().noir(avant + "lève-").bleu("toi").ligne().ligne();
  imp.noir(avant + "levons-").bleu("nous").ligne().noir(avant + "levez-").bleu("vous").ligne();
  imp.dans(é.boîte(11));
}

}  // namespace

// The empty prefix leaves the forms of lever as they are; box 6 alone gets size 10.
void ConjuguerSeLever(ÉtatConjugaison& é) { écrireTable(é, QString(), {11, 10, 11, 11}); }

void ConjuguerSÉlever(ÉtatConjugaison& é) { écrireTable(é, QStringLiteral("é"), {10, 10, 10, 10}); }
