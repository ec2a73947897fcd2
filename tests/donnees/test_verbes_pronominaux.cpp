// The verbs that exist only as pronominal verbs: their list, made with the
// delivered verb lists from the same dictionary, and what the table shows for
// each of them typed without its pronoun.
#include <QSet>
#include <gtest/gtest.h>

#include "Classifieur.h"
#include "DossierTest.h"
#include "FichierTexte.h"
#include "Notation.h"

namespace {

QString données() { return dossierSource() + QStringLiteral("/app/donnees/"); }
QString fichierListe() { return dossierSource() + QStringLiteral("/conjugation/donnees/verbes_pronominaux.txt"); }

}  // namespace

// The list built into the program is the file of the source tree: Windows-1252
// lines ended by CR LF, sorted, each a verb of the delivered lists.
TEST(VerbesPronominaux, LaListeIntégréeEstLeFichierDesListes) {
  const QByteArray octets = DossierTest::octets(fichierListe());
  ASSERT_TRUE(octets.endsWith("\r\n"));
  EXPECT_EQ(octets.count("\r\n"), octets.count('\n'));
  const auto lignes = fichier::lireLignes(fichierListe());
  ASSERT_TRUE(lignes.has_value());
  EXPECT_EQ(QSet<QString>(lignes->begin(), lignes->end()), VerbesPronominauxSeuls());
  EXPECT_EQ(lignes->size(), VerbesPronominauxSeuls().size());
  QStringList triée = *lignes;
  std::sort(triée.begin(), triée.end());
  EXPECT_EQ(*lignes, triée);
  for (const QString& v : *lignes) {
    const auto liste = fichier::lireLignes(données() + QStringLiteral("conjug_vb_") + v.left(1) + QStringLiteral(".txt"));
    EXPECT_TRUE(liste && liste->contains(v)) << v.toStdString();
  }
  EXPECT_GT(lignes->size(), 200);
  for (const char* v : {"abstenir", "souvenir", "enfuir", "évanouir", "repentir", "écrier", "enquérir", "méfier",
                        "entraider", "entretuer", "amuïr"})
    EXPECT_TRUE(VerbesPronominauxSeuls().contains(QString::fromUtf8(v))) << v;
  for (const char* v : {"laver", "lever", "aller", "asseoir", "battre", "pagnoter"})
    EXPECT_FALSE(VerbesPronominauxSeuls().contains(QString::fromUtf8(v))) << v;
}

// Typed bare, every one of them shows the table of its pronominal form:
// être and a reflexive pronoun in the compound tenses, never "j'ai" and a
// participle, and no button to the bare verb. Those the table leaves
// unconjugated show nothing, bare or not.
TEST(VerbesPronominaux, ChacunTapéSansPronomMontreSaTablePronominale) {
  const auto exclus = fichier::lireLignes(données() + QStringLiteral("verbes_non_conj.txt"));
  ASSERT_TRUE(exclus.has_value());
  // The passé composé of se lever and of s'élever.
  auto passéComposé = [](const QString& participe) {
    return QStringList{"je {me} ⟨suis⟩ " + participe + "[(e)]", "tu {t'}⟨es⟩ " + participe + "[(e)]",
                       "il, elle, on {s'}⟨est⟩ " + participe + "[(e)]", "nous {nous} ⟨sommes⟩ " + participe + "[(e)s]",
                       "vous {vous} ⟨êtes⟩ " + participe + "[(e)s]", "ils, elles {se} ⟨sont⟩ " + participe + "[(e)s]"};
  };
  ÉtatConjugaison état;
  int vus = 0;
  for (const QString& v : VerbesPronominauxSeuls()) {
    const std::string nom = v.toStdString();
    const Ouverture nu = ouvrirSur(v, état);
    if (exclus->contains(v)) {
      for (const Boîte& b : nu.boîtes) EXPECT_FALSE(b.contient(Couleur::Terminaison)) << nom;
      continue;
    }
    ++vus;
    const QString pronominal = (QStringLiteral("aeéiouy").contains(v[0]) ? QStringLiteral("s'") : QStringLiteral("se ")) + v;
    EXPECT_EQ(nu.enTête.lblVpron, pronominal) << nom;
    EXPECT_FALSE(nu.enTête.cmdVerbeVisible) << nom;
    EXPECT_EQ(notationTableau(nu.boîtes), notationTableau(conjuguerLigne(pronominal))) << nom;
    const QStringList lignes = notationBoîte(nu.boîtes[4], 5).split(u'\n').mid(1, 6);
    EXPECT_EQ(lignes, passéComposé(pronominal.startsWith(u"se ") ? QStringLiteral("levé") : QStringLiteral("élevé")))
        << nom;
    for (const Boîte& b : nu.boîtes) EXPECT_FALSE(b.texte.contains(QStringLiteral("j'ai"))) << nom;
  }
  EXPECT_GT(vus, 200);
}
