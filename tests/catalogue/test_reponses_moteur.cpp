// Every answer of the catalogue against the program's own conjugation table:
// the form the table shows for the item's infinitive, tense and person, with
// the participle's agreement and the reflexive pronoun. For a transformation
// the model verb is the same verb, same person, in the tense the table of
// persons names. Every item's verb has its table.
#include <QFile>
#include <QMap>
#include <QTextStream>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

#include "Attendu.h"
#include "DossierTest.h"
#include "FichierTexte.h"
#include "Notation.h"

namespace {

struct Personne {
  int personne = 0;   // 1..6
  QChar genre = 'm';  // what a participle agrees with
  int temps = 0;      // tense of the answer, 1..11 (box order)
  int tempsVerbe1 = 0;
};

// level -> item (1..15) -> person, gender, tenses.
QMap<QString, QMap<int, Personne>> lirePersonnes() {
  QMap<QString, QMap<int, Personne>> table;
  for (const char* nom : {"personnes_cat1.tsv", "personnes_cat2.tsv", "personnes_cat3.tsv"}) {
    QFile f(dossierSource() + "/tests/catalogue/" + nom);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    QTextStream flux(&f);
    while (!flux.atEnd()) {
      const QStringList c = flux.readLine().split('\t');
      if (c.size() < 6) continue;
      Personne p{c[2].toInt(), c[3].isEmpty() ? QChar('m') : c[3].at(0), c[4].toInt(), c[5].toInt()};
      table[c[0]][c[1].toInt()] = p;
    }
  }
  return table;
}

const QStringList kAuxÊtre[4] = {
    {"suis", "es", "est", "sommes", "êtes", "sont"},
    {"serai", "seras", "sera", "serons", "serez", "seront"},
    {"étais", "étais", "était", "étions", "étiez", "étaient"},
    {"fus", "fus", "fut", "fûmes", "fûtes", "furent"}};
const QStringList kRéfléchis = {"me", "te", "se", "nous", "vous", "se"};
const QStringList kPréfixes = {"", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};
const QStringList kPréfixesSubj = {"", "que tu ", "qu'il, elle, on ", "que nous ", "que vous ", "qu'ils, elles "};

bool voyelle(QChar c) { return QStringLiteral("aàâeéèêëiîïoôuùûyhœ").contains(c.toLower()); }

QString accorder(QString forme, QChar genre) {
  forme.replace("(e)s", genre == 'f' ? "es" : "s");
  forme.replace("(e)", genre == 'f' ? "e" : "");
  return forme;
}

// Line `personne` of box `temps` without its person prefix, or nothing when
// the table shows no form there.
std::optional<QString> ligneDuTableau(const Tableau& t, int temps, int personne) {
  const QStringList lignes = t[temps - 1].texte.split("\r\n");
  if (personne > lignes.size()) return std::nullopt;
  QString l = lignes[personne - 1];
  if (l.trimmed().isEmpty() || l.contains("inusité")) return std::nullopt;
  if (temps == 11) return l;
  // The impersonal verbs write their one form, "il" and the verb, on line 3.
  if (personne == 3 && l.startsWith("il ") && !l.startsWith("il, ")) return l.mid(3);
  if (temps == 10) {
    if (personne == 1) {
      if (!l.startsWith("que ")) return std::nullopt;
      l = l.mid(4);
      if (l.startsWith("je ")) return l.mid(3);
      return l.startsWith("j'") ? std::optional(l.mid(2)) : std::nullopt;
    }
    return l.startsWith(kPréfixesSubj[personne - 1]) ? std::optional(l.mid(kPréfixesSubj[personne - 1].size()))
                                                     : std::nullopt;
  }
  if (personne == 1) {
    if (l.startsWith("je ")) return l.mid(3);
    return l.startsWith("j'") ? std::optional(l.mid(2)) : std::nullopt;
  }
  return l.startsWith(kPréfixes[personne - 1]) ? std::optional(l.mid(kPréfixes[personne - 1].size()))
                                               : std::nullopt;
}

// Form `choix` of that line: a line can hold two forms joined by " / "
// (je m'assieds / m'assois); a pupil may answer with either.
std::optional<QString> formeDuTableau(const Tableau& t, int temps, int personne, int choix) {
  const auto l = ligneDuTableau(t, temps, personne);
  if (!l) return std::nullopt;
  const QStringList formes = l->split(" / ");
  if (choix >= formes.size()) return std::nullopt;
  return formes[choix];
}

// The answer the table gives for an infinitive (pronominal or not).
std::optional<QString> attendu(const QString& infinitif, int temps, int personne, QChar genre, int choix = 0) {
  QString verbe = infinitif;
  const bool pronominal = infinitif.startsWith("se ") || infinitif.startsWith("s'");
  if (pronominal) verbe = infinitif.mid(infinitif.startsWith("se ") ? 3 : 2);
  const Tableau t = conjuguerLigne(verbe);
  auto forme = formeDuTableau(t, temps, personne, choix);
  if (!forme) return std::nullopt;
  if (!pronominal) return accorder(*forme, genre);
  if (temps == 11) return *forme + "-" + QStringList{"", "toi", "", "nous", "vous", ""}[personne - 1];
  if (temps >= 5 && temps <= 8) {
    // A pronominal verb takes être: reflexive pronoun, être, agreed participle.
    const QString participe = forme->section(' ', -1);
    QString base = participe;
    base.remove("(e)s").remove("(e)");
    const QString aux = kAuxÊtre[(temps == 5) ? 0 : (temps == 6) ? 1
                                                : (temps == 7)   ? 2
                                                                 : 3][personne - 1];
    const QString pronom = kRéfléchis[personne - 1];
    const QString avant = (personne == 4 || personne == 5 || !voyelle(aux.at(0))) ? pronom + " " : pronom.left(1) + "'";
    return avant + aux + " " + accorder(base + (personne <= 3 ? "(e)" : "(e)s"), genre);
  }
  const QString pronom = kRéfléchis[personne - 1];
  // Elision follows the table's own first person (j' before a vowel or a mute h).
  const bool élidé = t[0].texte.startsWith("j'");
  const bool avantVoyelle = personne == 1 ? élidé : (voyelle(forme->at(0)) && (forme->at(0) != 'h' || élidé));
  if ((personne == 4 || personne == 5) || !avantVoyelle) return pronom + " " + *forme;
  return pronom.left(1) + "'" + *forme;
}

struct Écart {
  std::string où, lu, attendu;
};

}  // namespace

TEST(CatalogueRéponses, ChaqueRéponseEstLaFormeDuTableauDeConjugaison) {
  const auto personnes = lirePersonnes();
  QList<Écart> écarts;
  QStringList nonVérifiés;
  int vérifiés = 0;
  for (const auto& e : kExercices) {
    const QString niveau = QString::fromUtf8(e.niveau);
    const auto lignes = fichier::lireLignes(dossierSource() + "/exercises/catalogue/" + niveau + ".txt");
    ASSERT_TRUE(lignes && lignes->size() == 78) << e.niveau;
    for (int k = 1; k <= 15; ++k) {
      const int l = 3 + 5 * (k - 1);
      const QString gauche = (*lignes)[l], verbe1 = (*lignes)[l + 1], réponse = (*lignes)[l + 2],
                    infinitif = (*lignes)[l + 3];
      const std::string où = std::string(e.niveau) + " item " + std::to_string(k);
      ASSERT_TRUE(personnes.value(niveau).contains(k)) << où << ": no line in the table of persons";
      const Personne p = personnes[niveau][k];
      auto vérifier = [&](const QString& lu, int temps, const char* champ) {
        auto forme = attendu(infinitif, temps, p.personne, p.genre);
        if (!forme) {
          nonVérifiés << niveau + " " + QString::number(k) + " (" + infinitif + ", " + champ + ")";
          return;
        }
        auto majuscule = [&](std::optional<QString> f) {
          if (f && temps == 11 && gauche.isEmpty()) f = f->left(1).toUpper() + f->mid(1);
          return f;
        };
        forme = majuscule(forme);
        ++vérifiés;
        bool trouvé = lu == *forme;
        for (int choix = 1; !trouvé; ++choix) {
          const auto autre = majuscule(attendu(infinitif, temps, p.personne, p.genre, choix));
          if (!autre) break;
          trouvé = lu == *autre;
        }
        if (!trouvé) écarts.append({où + " " + champ, lu.toStdString(), forme->toStdString()});
      };
      vérifier(réponse, p.temps, "Réponse");
      if (e.sorte == Sorte::Transformation) vérifier(verbe1, p.tempsVerbe1, "Verbe1");
    }
  }
  for (const Écart& é : écarts) ADD_FAILURE() << é.où << ": \"" << é.lu << "\", the table gives \"" << é.attendu << "\"";
  std::cout << vérifiés << " forms checked against the conjugation table; " << nonVérifiés.size()
            << " not conjugated by it yet:\n  " << nonVérifiés.join("\n  ").toStdString() << "\n";
  EXPECT_GT(vérifiés, 0);
  // Every verb of the catalogue has its table.
  EXPECT_TRUE(nonVérifiés.isEmpty());
}
