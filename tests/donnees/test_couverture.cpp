// Every infinitive of the delivered lists is either conjugated by the table,
// with a form on every line its layout has, or named in the delivered list of
// the verbs it leaves unconjugated, which the engine itself makes.
#include <gtest/gtest.h>

#include "Couverture.h"
#include "DossierTest.h"
#include "FichierTexte.h"
#include "Notation.h"

namespace {

QString données() { return dossierSource() + QStringLiteral("/app/donnees"); }

const QStringList kPréfixes = {"je ", "j' ", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles ", "il "};

// What is wrong with one box of a conjugated verb, or nothing.
QString défaut(const Boîte& b, int numéro, bool tableFixe, bool impersonnel) {
  if (b.texte.isEmpty()) return QStringLiteral("vide");
  if (b.couleurs.size() != b.texte.size()) return QStringLiteral("couleurs de longueur %1").arg(b.couleurs.size());
  QStringList lignes = b.texte.split(kFinLigne);
  if (b.texte.endsWith(kFinLigne)) lignes.removeLast();
  if (b.texte.contains(QStringLiteral("inusité"))) {
    if (lignes.size() != 3 || !lignes[0].isEmpty() || !lignes[1].isEmpty()) return QStringLiteral("inusité mal placé");
    return {};
  }
  // The lines that hold a form: six, the impératif's three, the impersonal
  // verbs' third.
  QList<int> pleines = {0, 1, 2, 3, 4, 5};
  if (numéro == 11) pleines = {1, 3, 4};
  if (impersonnel) pleines = {2};
  if (lignes.size() < pleines.last() + 1 || lignes.size() > 6) return QStringLiteral("%1 lignes").arg(lignes.size());
  qsizetype début = 0;
  for (int i = 0; i < lignes.size(); ++i) {
    const QString& l = lignes[i];
    const qsizetype débutLigne = début;
    début += l.size() + 2;
    if (!pleines.contains(i)) {
      if (!l.isEmpty()) return QStringLiteral("ligne %1 non vide").arg(i + 1);
      continue;
    }
    if (l.isEmpty() || l.startsWith(u' ')) return QStringLiteral("ligne %1 : « %2 »").arg(i + 1).arg(l);
    if (tableFixe) continue;
    // The coloured ending stands after a stem: the character before the
    // first red one is a letter of the form, never the prefix's blank or
    // apostrophe, nor the start of the line.
    const qsizetype rouge = b.couleurs.indexOf(Couleur::Terminaison, débutLigne) - débutLigne;
    if (rouge < 0 || rouge >= l.size()) return QStringLiteral("ligne %1 sans terminaison : « %2 »").arg(i + 1).arg(l);
    if (rouge == 0 || !l[rouge - 1].isLetter()) return QStringLiteral("ligne %1 sans radical : « %2 »").arg(i + 1).arg(l);
    bool préfixeSeul = false;
    for (const QString& p : kPréfixes) préfixeSeul = préfixeSeul || l == p.trimmed();
    if (préfixeSeul) return QStringLiteral("ligne %1 sans forme").arg(i + 1);
  }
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
  EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " défauts :\n" << fautes.mid(0, 60).join('\n').toStdString();
}
