// Every infinitive of the delivered lists is either conjugated by the table,
// with a form on every line its layout has, or named in the delivered list of
// the verbs it leaves unconjugated, which the engine itself makes.
#include <gtest/gtest.h>

#include "Couverture.h"
#include "DossierTest.h"
#include "FichierTexte.h"
#include "Ecritures.h"
#include "Notation.h"

namespace {

QString données() { return dossierSource() + QStringLiteral("/app/donnees"); }

const QStringList kPréfixes = {"je ", "j'", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles ", "il "};

bool estInusité(const QString& ligne) { return ligne.trimmed() == QStringLiteral("inusité"); }

// What is wrong with one box of a conjugated verb, or nothing.
QString défaut(const Boîte& b, int numéro, bool tableFixe, bool impersonnel) {
  if (b.texte.isEmpty()) return QStringLiteral("vide");
  if (qsizetype(b.couleurs.size()) != b.texte.size()) return QStringLiteral("couleurs de longueur %1").arg(b.couleurs.size());
  QStringList lignes = b.texte.split(kFinLigne);
  if (b.texte.endsWith(kFinLigne)) lignes.removeLast();
  // A box without forms: two empty lines, then its "inusité" text.
  if (lignes.size() == 3 && lignes[0].isEmpty() && lignes[1].isEmpty() && estInusité(lignes[2])) return {};
  // The lines that hold a form: six, the impératif's three, the impersonal
  // verbs' third, the third persons alone of a verb that has no other.
  QList<int> pleines = {0, 1, 2, 3, 4, 5};
  if (numéro == 11) pleines = {1, 3, 4};
  if (impersonnel) pleines = {2};
  if (lignes.size() == 5 && lignes[0].isEmpty() && lignes[1].isEmpty() && lignes[3].isEmpty() &&
      lignes[2].startsWith(QStringLiteral("il, elle ")) && lignes[4].startsWith(QStringLiteral("ils, elles ")))
    pleines = {2, 4};
  if (lignes.size() > 6) return QStringLiteral("%1 lignes").arg(lignes.size());
  qsizetype début = 0;
  for (int i = 0; i < lignes.size(); ++i) {
    const QString& l = lignes[i];
    const qsizetype débutLigne = début;
    début += l.size() + 2;
    if (!pleines.contains(i)) {
      if (!l.isEmpty()) return QStringLiteral("ligne %1 non vide").arg(i + 1);
      continue;
    }
    // The forms a verb lacks: the box's "inusité" text on the first line
    // without a form, and nothing after it.
    if (estInusité(l)) return i == lignes.size() - 1 ? QString() : QStringLiteral("ligne %1 : inusité suivi").arg(i + 1);
    if (l.isEmpty() || l.startsWith(u' ')) return QStringLiteral("ligne %1 : « %2 »").arg(i + 1).arg(l);
    for (const QString& p : kPréfixes)
      if (l == p || l == p.trimmed()) return QStringLiteral("ligne %1 sans forme").arg(i + 1);
    if (tableFixe) continue;
    // A coloured ending stands after a stem: the character before the first
    // red one is a letter of the form, never the prefix's blank or
    // apostrophe, nor the start of the line. (il met, il vainc: no ending.)
    const auto début = b.couleurs.begin() + qMin<qsizetype>(débutLigne, b.couleurs.size());
    const auto trouvée = std::find(début, b.couleurs.end(), Couleur::Terminaison);
    const qsizetype rouge = trouvée == b.couleurs.end() ? -1 : trouvée - début;
    if (rouge >= 0 && rouge < l.size() && (rouge == 0 || !l[rouge - 1].isLetter()))
      return QStringLiteral("ligne %1 sans radical : « %2 »").arg(i + 1).arg(l);
  }
  if (lignes.size() < pleines.last() + 1) return QStringLiteral("%1 lignes").arg(lignes.size());
  return {};
}

}  // namespace

TEST(VerbesNonConjugués, LaListeLivréeEstCelleQueFaitLeMoteur) {
  const QStringList connus = couverture::infinitifsConnus(données());
  ASSERT_GT(connus.size(), 8000);
  const auto livrée = fichier::lireLignes(données() + QStringLiteral("/verbes_non_conj.txt"));
  ASSERT_TRUE(livrée.has_value());
  EXPECT_EQ(*livrée, couverture::nonConjugués(connus))
      << "app/donnees/verbes_non_conj.txt n'est plus à jour : lancer tools/generer_verbes_non_conj.sh";
}

TEST(VerbesNonConjugués, ChaqueVerbeConjuguéRemplitSesOnzeBoîtes) {
  const QStringList connus = couverture::infinitifsConnus(données());
  ASSERT_GT(connus.size(), 8000);
  const QStringList exclus = couverture::nonConjugués(connus);
  ÉtatConjugaison état;
  int vus = 0;
  QStringList fautes;
  for (const QString& v : connus) {
    if (exclus.contains(v)) continue;
    ++vus;
    const Tableau t = ouvrirSur(v, état).boîtes;
    // être, avoir and aller write whole forms of their own.
    const bool fixe = v == "être" || v == "avoir" || v == "aller";
    const bool impersonnel = v == "pleuvoir" || v == "neiger" || v == "falloir";
    for (int n = 1; n <= 11; ++n) {
      const QString d = défaut(t[n - 1], n, fixe, impersonnel);
      if (!d.isEmpty()) fautes << QStringLiteral("%1 RTB%2 : %3").arg(v).arg(n).arg(d);
    }
  }
  EXPECT_GT(vus, 7000);
  EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " défauts :\n"
                                << fautes.mid(0, 60).join('\n').toStdString();
}

// An elided first person is written as the compound tenses write "j'ai":
// no blank after the apostrophe, in any box of any delivered verb.
TEST(TablesLivrées, LApostropheDeJNEstJamaisSuivieDUnBlanc) {
  const QStringList connus = couverture::infinitifsConnus(données());
  ASSERT_GT(connus.size(), 8000);
  ÉtatConjugaison état;
  QStringList fautes;
  int élidés = 0;
  for (const QString& v : connus) {
    const Tableau t = ouvrirSur(v, état).boîtes;
    if (t[0].texte.startsWith(QStringLiteral("j'"))) ++élidés;
    for (int n = 1; n <= 11; ++n)
      if (t[n - 1].texte.contains(QStringLiteral("j' "))) fautes << QStringLiteral("%1 RTB%2").arg(v).arg(n);
  }
  EXPECT_GT(élidés, 1500);
  EXPECT_TRUE(fautes.isEmpty()) << fautes.mid(0, 60).join('\n').toStdString();
}

// The check itself, on boxes made by hand: a stem cut to nothing, a missing
// line, colours out of step, and the layouts that are right.
TEST(VerbesNonConjugués, LaVérificationDesBoîtesVoitLesFormesCoupées) {
  auto boîte = [](std::initializer_list<std::pair<const char*, const char*>> lignes, bool saut = false) {
    Boîte b;
    {
      Écriture é(b);
      bool première = true;
      for (const auto& [noir, rouge] : lignes) {
        if (!première) é.ligne();
        première = false;
        é.noir(QString::fromUtf8(noir)).rouge(QString::fromUtf8(rouge));
      }
      if (saut) é.ligne();
    }
    return b;
  };
  const Boîte juste = boîte({{"je mets", ""}, {"tu met", "s"}, {"il, elle, on met", ""}, {"nous mett", "ons"}, {"vous mett", "ez"}, {"ils, elles mett", "ent"}});
  EXPECT_EQ(défaut(juste, 1, false, false), QString());
  const Boîte coupée = boîte({{"je ", "is"}, {"tu ", "is"}, {"il, elle, on ", "it"}, {"nous ", "issons"}, {"vous ", "issez"}, {"ils, elles ", "issent"}});
  EXPECT_EQ(défaut(coupée, 1, false, false), QStringLiteral("ligne 1 sans radical : « je is »"));
  const Boîte courte = boîte({{"je fini", "s"}, {"tu fini", "s"}, {"il, elle, on fini", "t"}});
  EXPECT_EQ(défaut(courte, 1, false, false), QStringLiteral("3 lignes"));
  Boîte décalée = juste;
  décalée.couleurs.pop_back();
  EXPECT_EQ(défaut(décalée, 1, false, false), QStringLiteral("couleurs de longueur %1").arg(juste.texte.size() - 1));
  EXPECT_EQ(défaut(boîte({{"", ""}, {"fini", "s"}, {"", ""}, {"finiss", "ons"}, {"finiss", "ez"}}, true), 11, false, false),
            QString());
  EXPECT_EQ(défaut(boîte({{"", ""}, {"", ""}, {"          inusité", ""}}, true), 4, false, false), QString());
  EXPECT_EQ(défaut(Boîte{}, 4, false, false), QStringLiteral("vide"));
}
