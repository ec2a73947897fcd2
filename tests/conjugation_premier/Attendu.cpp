/*
 * Builds the text of a whole expected table from forms or stems, without calling any conjugation
 * model, so that tests can compare the two. paradigme turns four stems into the blank-separated
 * forms of each tense; tableAttendue then lays those forms out as the 11 boxes, adding pronouns,
 * auxiliaries, sizes and line breaks. Forms written by hand can enter at the second step directly.
 * Blanks separate the forms, so a stem must not contain one.
 */
#include "Attendu.h"

#include <QStringList>

namespace {

// The first person is empty because the caller supplies it: "" + "j'" here, "que " + "j'" in the
// subjonctif.
const QStringList kPersonnes = {"", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};
const QStringList kSubjonctif = {"que ", "que tu ", "qu'il, elle, on ", "que nous ", "que vous ", "qu'ils, elles "};

// Pronoun and auxiliary word of RTB5 .. RTB8.
const QStringList kAvoir[4] = {
    {"j'|ai", "tu |as", "il, elle, on |a", "nous |avons", "vous |avez", "ils, elles |ont"},
    {"j'|aurai", "tu |auras", "il, elle, on |aura", "nous |aurons", "vous |aurez", "ils, elles |auront"},
    {"j'|avais", "tu |avais", "il, elle, on |avait", "nous |avions", "vous |aviez", "ils, elles |avaient"},
    {"j'|eus", "tu |eus", "il, elle, on |eut", "nous |eûmes", "vous |eûtes", "ils, elles |eurent"},
};
// Row 0 is RTB5 and row 3 is RTB8. The bar separates the pronoun from the word to be marked
// magenta; étais is the one first person here with j'.
const QStringList kÊtre[4] = {
    {"je |suis", "tu |es", "il, elle, on |est", "nous |sommes", "vous |êtes", "ils, elles |sont"},
    {"je |serai", "tu |seras", "il, elle, on |sera", "nous |serons", "vous |serez", "ils, elles |seront"},
    {"j'|étais", "tu |étais", "il, elle, on |était", "nous |étions", "vous |étiez", "ils, elles |étaient"},
    {"je |fus", "tu |fus", "il, elle, on |fut", "nous |fûmes", "vous |fûtes", "ils, elles |furent"},
};

QString taille(double points) { return QString::number(points); }

QString boîteSimple(int n, const QStringList& préfixes, const QString& premier, const QString& formes) {
  const QStringList f = formes.split(' ');
  QString s = QStringLiteral("RTB%1 12\n").arg(n);
  // value(i) gives an empty string past the end, so a list with too few forms yields a table that
  // differs rather than an access out of range.
  for (int i = 0; i < 6; ++i) s += (i == 0 ? préfixes[0] + premier : préfixes[i]) + f.value(i) + '\n';
  return s;
}

QString boîteComposée(int n, bool être, const QString& participe, double points, bool finDeLigne) {
  QString s = QStringLiteral("RTB%1 %2\n").arg(n).arg(taille(points));
  for (int i = 0; i < 6; ++i) {
    // Valid for n from 5 to 8 only, as n - 5 picks the row.
    const QStringList p = (être ? kÊtre : kAvoir)[n - 5][i].split('|');
    // With être the first three persons take é(e) and the last three é(e)s; with avoir the
    // participle does not change.
    const QString fin = !être ? QStringLiteral("é") : i < 3 ? QStringLiteral("é(e)")
                                                            : QStringLiteral("é(e)s");
    s += p[0] + QStringLiteral("⟨") + p[1] + QStringLiteral("⟩ ") + participe + '[' + fin + "]\n";
  }
  // A text ending with a break shows an empty last line in the notation, hence one more line end.
  if (finDeLigne) s += '\n';
  return s;
}

QString formes(const QString& modèle, const QString& radical, const QStringList& fins) {
  QStringList f;
  // Both arguments are replaced in one pass: "%1[%2]" with aim and es gives aim[es].
  for (const QString& fin : fins) f << QString(modèle).arg(radical, fin);
  return f.join(' ');
}

}  // namespace

QString tableAttendue(const QString& pronomJe, const Formes& f, double tailleComposés) {
  QString s;
  s += boîteSimple(1, kPersonnes, pronomJe, f.présent);
  s += boîteSimple(2, kPersonnes, pronomJe, f.futur);
  s += boîteSimple(3, kPersonnes, pronomJe, f.imparfait);
  s += boîteSimple(4, kPersonnes, pronomJe, f.passé);
  // RTB5 stays at 12 points whatever tailleComposés is; that size goes to the next three boxes.
  s += boîteComposée(5, f.être, f.participe, 12, f.fins[0]);
  for (int n = 6; n <= 8; ++n) s += boîteComposée(n, f.être, f.participe, tailleComposés, f.fins[n - 5]);
  s += boîteSimple(9, kPersonnes, pronomJe, f.conditionnel);
  s += boîteSimple(10, kSubjonctif, pronomJe, f.subjonctif);
  const QStringList imp = f.impératif.split(' ');
  // The box opens with an empty line, has another after the first form, and ends with a break.
  s += QStringLiteral("RTB11 12\n\n") + imp.value(0) + "\n\n" + imp.value(1) + '\n' + imp.value(2) + "\n\n";
  return s;
}

Formes paradigme(const QString& fort, const QString& simple, const QString& ao, const QString& futur, bool être,
                 const FinsComposés& fins) {
  Formes f;
  const QString m = QStringLiteral("%1[%2]");
  // For placer this joins plac three times, plaç[ons], plac[ez] and plac[ent]: the ao stem serves
  // nous alone in this tense.
  f.présent = QStringList{formes(m, fort, {"e", "es", "e"}), formes(m, ao, {"ons"}), formes(m, simple, {"ez"}),
                          formes(m, fort, {"ent"})}
                  .join(' ');
  f.futur = formes(m, futur, {"ai", "as", "a", "ons", "ez", "ont"});
  f.imparfait = QStringList{formes(m, ao, {"ais", "ais", "ait"}), formes(m, simple, {"ions", "iez"}),
                            formes(m, ao, {"aient"})}
                    .join(' ');
  // Five endings begin with a or â and take the ao stem; èrent takes the plain one, as in plaç[ai]
  // but plac[èrent].
  f.passé = QStringList{formes(m, ao, {"ai", "as", "a", "âmes", "âtes"}), formes(m, simple, {"èrent"})}.join(' ');
  f.conditionnel = formes(m, futur, {"ais", "ais", "ait", "ions", "iez", "aient"});
  f.subjonctif = QStringList{formes(m, fort, {"e", "es", "e"}), formes(m, simple, {"ions", "iez"}),
                             formes(m, fort, {"ent"})}
                     .join(' ');
  f.impératif = QStringList{formes(m, fort, {"e"}), formes(m, ao, {"ons"}), formes(m, simple, {"ez"})}.join(' ');
  f.participe = simple;
  f.être = être;
  f.fins = fins;
  return f;
}
