// The fixed tables of the two auxiliaries: every verb form red as a whole,
// the auxiliary of the compound tenses magenta, the participle red.
#include "Ecritures.h"
#include "Modeles.h"

using namespace écritures;

namespace {

using Lignes = std::array<QString, 6>;

// Everything that differs between the two auxiliaries; écrireTable supplies the layout and the
// colours. Index k of the prefixes goes with index k of the forms, and index 4 is RTB9, not RTB5.
struct TableFixe {
  // The simple tenses: RTB1-RTB4, then RTB9; each line prefix and form.
  std::array<Lignes, 5> préfixes;
  std::array<Lignes, 5> formes;
  Lignes préfixesSubjonctif;
  Lignes subjonctif;
  // In the order tu, nous, vous.
  std::array<QString, 3> impératif;
  QString participe;
};

const Lignes kPersonnes = {"je ", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};
// The elided pronoun has no blank after it, so the form follows directly: "j'" and "étais" give
// "j'étais".
const Lignes kPersonnesÉlidées = {"j'", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};

Six rouges(const Lignes& formes) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = Forme::rouge(formes[i]);
  return six;
}

void écrireTable(ÉtatConjugaison& é, const TableFixe& t) {
  const int simples[5] = {1, 2, 3, 4, 9};
  // The Six that rouges returns is a temporary, but it lives until the call ends, by which time
  // the box is written.
  for (int k = 0; k < 4; ++k)
    écrireLignes(é.boîte(simples[k]), t.préfixes[k], rouges(t.formes[k]), Fin::SansSautFinal);
  // Both verbs form their compound tenses with avoir: "j'ai été", "j'ai eu". The empty stem leaves
  // the whole participle to the red ending.
  écrireComposés(é, Auxiliaire::Avoir, QString(), t.participe, 9, Fin::SansSautFinal);
  écrireLignes(é.boîte(9), t.préfixes[4], rouges(t.formes[4]), Fin::SansSautFinal);
  écrireLignes(é.boîte(10), t.préfixesSubjonctif, rouges(t.subjonctif), Fin::SansSautFinal);
  // Unlike the other boxes of this table, this one keeps the default final line break.
  écrireImpératif(é.boîte(11), Forme::rouge(t.impératif[0]), Forme::rouge(t.impératif[1]),
                  Forme::rouge(t.impératif[2]));
}

}  // namespace

void ConjuguerÊtre(ÉtatConjugaison& é) {
  // Built at the first call, not at start-up: préfixesSubjonctif reads constants of another file,
  // and the order of initialisation between files is not fixed. Only the third row, étais, needs
  // the elided pronoun.
  static const TableFixe être = {
      {kPersonnes, kPersonnes, kPersonnesÉlidées, kPersonnes, kPersonnes},
      {{
          {"suis", "es", "est", "sommes", "êtes", "sont"},
          {"serai", "seras", "sera", "serons", "serez", "seront"},
          {"étais", "étais", "était", "étions", "étiez", "étaient"},
          {"fus", "fus", "fut", "fûmes", "fûtes", "furent"},
          {"serais", "serais", "serait", "serions", "seriez", "seraient"},
      }},
      préfixesSubjonctif("je "),
      {"sois", "sois", "soit", "soyons", "soyez", "soient"},
      {"sois", "soyons", "soyez"},
      "été",
  };
  écrireTable(é, être);
}

void ConjuguerAvoir(ÉtatConjugaison& é) {
  // Each first-person form starts with a vowel, so all five rows are elided. The subjonctif
  // pronoun is given without a blank to obtain "que j'aie".
  static const TableFixe avoir = {
      {kPersonnesÉlidées, kPersonnesÉlidées, kPersonnesÉlidées, kPersonnesÉlidées, kPersonnesÉlidées},
      {{
          {"ai", "as", "a", "avons", "avez", "ont"},
          {"aurai", "auras", "aura", "aurons", "aurez", "auront"},
          {"avais", "avais", "avait", "avions", "aviez", "avaient"},
          {"eus", "eus", "eut", "eûmes", "eûtes", "eurent"},
          {"aurais", "aurais", "aurait", "aurions", "auriez", "auraient"},
      }},
      préfixesSubjonctif("j'"),
      {"aie", "aies", "ait", "ayons", "ayez", "aient"},
      {"aie", "ayons", "ayez"},
      "eu",
  };
  écrireTable(é, avoir);
}
