// The delivered catalogue: 67 exercise files, each exactly in the 78-line
// hand-off layout, with the titles, tenses and infinitives the pages offer,
// the sentence rules every item follows, and the fixed example items.
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#include "Attendu.h"
#include "Cp1252.h"
#include "DossierTest.h"
#include "Exemples.h"
#include "FichierTexte.h"

namespace {

// Reads the delivered exercise files and checks them from the outside in: the set of file names,
// the bytes and header lines, the fifteen items, then the quoted examples. lire supplies the raw
// and the decoded view of one file, and the parameterised tests take their expected values from
// the kExercices entry of the same index. A short file gives fewer lines or items, so each test
// that indexes them asserts the count first.
QString dossierCatalogue() { return dossierSource() + QStringLiteral("/exercises/catalogue"); }

struct Item {
  QString gauche, verbe1, réponse, infinitif, droite;
};

// The bytes are kept beside the lines because splitting into lines loses the line endings that the
// layout test must check.
struct Fichier {
  QByteArray octets;
  QStringList lignes;
  QList<Item> items;
};

Fichier lire(const QString& niveau) {
  Fichier f;
  f.octets = DossierTest::octets(dossierCatalogue() + "/" + niveau + ".txt");
  f.lignes = fichier::lireLignes(dossierCatalogue() + "/" + niveau + ".txt").value_or(QStringList());
  for (int k = 0; k < 15 && 3 + 5 * k + 4 < f.lignes.size(); ++k) {
    const int l = 3 + 5 * k;
    f.items.append({f.lignes[l], f.lignes[l + 1], f.lignes[l + 2], f.lignes[l + 3], f.lignes[l + 4]});
  }
  return f;
}

// "10.5" gives 10; the result less 1 is the index into kTemps.
int page(const char* niveau) { return QString::fromUtf8(niveau).section('.', 0, 0).toInt(); }

class Catalogue : public ::testing::TestWithParam<int> {};

// The person of an imperative answer: 2 (tu), 4 (nous) or 5 (vous).
int personneImpératif(QString réponse) {
  // "Levez-vous" becomes "levez-vous", loses its pronoun and is recognised as 5 by the ending of
  // "levez".
  réponse = réponse.toLower();
  for (const char* pronom : {"-toi", "-nous", "-vous"})
    if (réponse.endsWith(QString::fromUtf8(pronom))) réponse.chop(int(qstrlen(pronom)));
  if (réponse.endsWith("ons")) return 4;
  if (réponse.endsWith("ez") || réponse == "dites" || réponse == "faites") return 5;
  // The fallback: a form that matches no test above counts as tu, as "parle" does.
  return 2;
}

// The words of a text in lower case, an elided one with its apostrophe.
QStringList mots(const QString& texte) {
  QStringList liste;
  static const QRegularExpression mot(QStringLiteral("[\\p{L}]+'?"));
  for (auto it = mot.globalMatch(texte.toLower()); it.hasNext();) liste << it.next().captured();
  return liste;
}

// The persons that the words of a sentence name (a possessive, a personal
// pronoun, "toi et moi" for nous): the imperative has no subject, so they
// alone tell the pupil which form is asked for.
QSet<int> personnesNommées(const QString& texte) {
  static const QMap<QString, int> marques = {
      {"tu", 2},
      {"te", 2},
      {"t'", 2},
      {"toi", 2},
      {"ton", 2},
      {"ta", 2},
      {"tes", 2},
      {"nous", 4},
      {"notre", 4},
      {"nos", 4},
      {"vous", 5},
      {"votre", 5},
      {"vos", 5},
  };
  static const QStringList toiEtMoi = {"toi", "et", "moi"};
  const QStringList liste = mots(texte);
  QSet<int> personnes;
  for (int i = 0; i < liste.size(); ++i) {
    if (liste.mid(i, 3) == toiEtMoi) {
      personnes.insert(4);
      i += 2;
    } else if (marques.contains(liste[i])) {
      personnes.insert(marques.value(liste[i]));
    }
  }
  return personnes;
}

// The words and the punctuation marks of a text, in lower case, an elided
// word with its apostrophe: "toi et moi, nous" is read with its comma.
QStringList jetons(const QString& texte) {
  QStringList liste;
  static const QRegularExpression jeton(QStringLiteral("[\\p{L}]+'?|[,;:.!?]"));
  for (auto it = jeton.globalMatch(texte.toLower()); it.hasNext();) liste << it.next().captured();
  return liste;
}

// An imperative has no subject, and a word that names the person ("ton",
// "vous") rules out one other person at most: "Rangeons ta chambre" and
// "Rangeons vos affaires" are good French. What rules out the other two is
// a cue of one of these kinds.
enum class SorteIndice {
  Nous,          // the speaker and the one spoken to do it together
  HorsLocuteur,  // the speaker stands apart from whoever does it: no nous
  Singulier,     // one person alone: no nous, and with tu words no vous
  Groupe,        // a group spoken to: no tu
};

struct IndicePersonne {
  const char* texte;
  SorteIndice sorte;
};
const IndicePersonne kIndicesPersonne[] = {
    {"toi et moi", SorteIndice::Nous},
    {"à nous deux", SorteIndice::Nous},
    {"rien que nous deux", SorteIndice::Nous},
    {"nous aussi", SorteIndice::Nous},
    {"nous-mêmes", SorteIndice::Nous},
    {"pendant que je", SorteIndice::HorsLocuteur},
    {"de ma part", SorteIndice::HorsLocuteur},
    {"moi, je", SorteIndice::HorsLocuteur},
    {"moi, j'", SorteIndice::HorsLocuteur},
    {"je te", SorteIndice::HorsLocuteur},
    {"je t'", SorteIndice::HorsLocuteur},
    {"je vous", SorteIndice::HorsLocuteur},
    {"je vais te", SorteIndice::HorsLocuteur},
    {"je vais vous", SorteIndice::HorsLocuteur},
    {"tu me", SorteIndice::HorsLocuteur},
    {"tu m'", SorteIndice::HorsLocuteur},
    {"vous me", SorteIndice::HorsLocuteur},
    {"vous m'", SorteIndice::HorsLocuteur},
    {"avec moi", SorteIndice::HorsLocuteur},
    {"sans moi", SorteIndice::HorsLocuteur},
    {"pour moi", SorteIndice::HorsLocuteur},
    {"contre moi", SorteIndice::HorsLocuteur},
    {"devant moi", SorteIndice::HorsLocuteur},
    {"derrière moi", SorteIndice::HorsLocuteur},
    {"autour de moi", SorteIndice::HorsLocuteur},
    {"près de moi", SorteIndice::HorsLocuteur},
    {"et moi", SorteIndice::HorsLocuteur},
    {"tout seul", SorteIndice::Singulier},
    {"toute seule", SorteIndice::Singulier},
    {"tu es grand", SorteIndice::Singulier},
    {"tu es grande", SorteIndice::Singulier},
    {"prudent", SorteIndice::Singulier},
    {"prudente", SorteIndice::Singulier},
    {"les enfants", SorteIndice::Groupe},
    {"vous deux", SorteIndice::Groupe},
};

struct IndiceTrouvé {
  QString texte;
  SorteIndice sorte;
  int début, fin;  // the cue's tokens, [début, fin)
};

// The cues of a text, each token read once, the longest cue first ("toi et
// moi" is no "et moi", "pendant que je te" no "je te").
QList<IndiceTrouvé> indicesDePersonne(const QString& texte) {
  QList<IndicePersonne> indices(std::begin(kIndicesPersonne), std::end(kIndicesPersonne));
  std::stable_sort(indices.begin(), indices.end(), [](const IndicePersonne& a, const IndicePersonne& b) {
    return jetons(QString::fromUtf8(a.texte)).size() > jetons(QString::fromUtf8(b.texte)).size();
  });
  QStringList liste = jetons(texte);
  QList<IndiceTrouvé> trouvés;
  for (const IndicePersonne& indice : indices) {
    const QStringList suite = jetons(QString::fromUtf8(indice.texte));
    for (int i = 0; i + suite.size() <= liste.size(); ++i) {
      if (liste.mid(i, suite.size()) != suite) continue;
      trouvés.append({QString::fromUtf8(indice.texte), indice.sorte, int(i), int(i + suite.size())});
      for (int k = i; k < i + suite.size(); ++k) liste[k].clear();
    }
  }
  return trouvés;
}

QSet<SorteIndice> sortesDIndices(const QString& texte) {
  QSet<SorteIndice> sortes;
  for (const IndiceTrouvé& i : indicesDePersonne(texte)) sortes.insert(i.sorte);
  return sortes;
}

// Whether a nous cue belongs to the order before it. "Chantons notre
// chanson, toi et moi, nous la savons" reads as well with "Chante": "toi et
// moi, nous la savons" is a clause of its own, and "toi et moi, il nous
// faut…" or "toi et moi, on…" just as much. So after the cue comes no nous
// word, and past a comma no clause that takes the cue up with nous, notre,
// nos or on, unless a conjunction ties that clause to the order ("…, toi et
// moi, car nous…"); and no conjunction before the cue makes it the subject
// of a clause of its own ("…, car toi et moi avons…").
bool liéÀLOrdre(const QString& texte, const IndiceTrouvé& indice) {
  static const QStringList reprises = {"nous", "notre", "nos", "on"};
  static const QStringList liens = {"car", "pour", "afin", "parce", "puisque", "sinon"};
  static const QStringList ouvrants = {"car", "mais", "et", "quand", "puisque", "si", "comme", "que", "qu'", "parce"};
  static const QString marques = QStringLiteral(",;:.!?");
  const QStringList j = jetons(texte);
  if (indice.début > 0 && ouvrants.contains(j[indice.début - 1])) return false;
  int k = indice.fin;
  if (k < j.size() && reprises.contains(j[k])) return false;
  if (k >= j.size() || !QStringLiteral(",;:").contains(j[k])) return true;
  ++k;
  if (k < j.size() && liens.contains(j[k])) return true;
  for (; k < j.size() && !marques.contains(j[k]); ++k)
    if (reprises.contains(j[k])) return false;
  return true;
}

bool estUnExemple(const char* niveau, int item) {
  for (const auto& ex : kExemples)
    if (qstrcmp(ex.niveau, niveau) == 0 && ex.item == item) return true;
  return false;
}

// What a past participle agrees with.
enum class Accord { MasculinSingulier,
                    FémininSingulier,
                    MasculinPluriel,
                    FémininPluriel };

// An answer whose participle agrees with je, tu, nous or vous (être just
// before it: a verb of movement, or a pronominal verb, in a compound tense):
// the gender and number of its stored form; nothing for any other answer.
std::optional<Accord> accordAvecLaPersonne(const QString& réponse) {
  static const QStringList singulier = {"suis", "es", "serai", "seras", "étais", "fus", "serais", "sois"};
  static const QStringList pluriel = {"sommes", "êtes", "serons", "serez", "étions", "étiez", "fûmes", "fûtes", "serions", "seriez", "soyons", "soyez"};
  static const QRegularExpression séparateur(QStringLiteral("[ ']"));
  const QStringList m = réponse.split(séparateur, Qt::SkipEmptyParts);
  if (m.size() < 2) return std::nullopt;
  const QString& auxiliaire = m[m.size() - 2];
  const QString& participe = m.last();
  if (singulier.contains(auxiliaire)) return participe.endsWith('e') ? Accord::FémininSingulier : Accord::MasculinSingulier;
  if (pluriel.contains(auxiliaire)) return participe.endsWith("es") ? Accord::FémininPluriel : Accord::MasculinPluriel;
  return std::nullopt;
}

// What tells the pupil whether je, tu, nous or vous is a boy, a girl, boys or
// girls: a first name, an agreed adjective, a noun group.
struct Indice {
  const char* texte;
  Accord accord;
};
const Indice kIndicesDAccord[] = {
    {"Paul", Accord::MasculinSingulier},
    {"Tom", Accord::MasculinSingulier},
    {"seul", Accord::MasculinSingulier},
    {"content", Accord::MasculinSingulier},
    {"fier", Accord::MasculinSingulier},
    {"fatigué", Accord::MasculinSingulier},
    {"le premier", Accord::MasculinSingulier},
    {"le dernier", Accord::MasculinSingulier},
    {"Léa", Accord::FémininSingulier},
    {"Julie", Accord::FémininSingulier},
    {"seule", Accord::FémininSingulier},
    {"contente", Accord::FémininSingulier},
    {"fière", Accord::FémininSingulier},
    {"fatiguée", Accord::FémininSingulier},
    {"la première", Accord::FémininSingulier},
    {"la dernière", Accord::FémininSingulier},
    {"Papa et moi", Accord::MasculinPluriel},
    {"mon frère et moi", Accord::MasculinPluriel},
    {"les garçons", Accord::MasculinPluriel},
    {"contents", Accord::MasculinPluriel},
    {"les premiers", Accord::MasculinPluriel},
    {"Julie et Léa", Accord::FémininPluriel},
    {"Léa et Chloé", Accord::FémininPluriel},
    {"les filles", Accord::FémininPluriel},
    {"contentes", Accord::FémininPluriel},
    {"les premières", Accord::FémininPluriel},
};

// The agreements that the cues of a sentence give, each word read once, the
// longest cue first ("Julie et Léa" is no "Léa").
QSet<Accord> accordsIndiqués(const QString& texte) {
  QList<Indice> indices(std::begin(kIndicesDAccord), std::end(kIndicesDAccord));
  std::stable_sort(indices.begin(), indices.end(), [](const Indice& a, const Indice& b) {
    return mots(QString::fromUtf8(a.texte)).size() > mots(QString::fromUtf8(b.texte)).size();
  });
  QStringList liste = mots(texte);
  QSet<Accord> accords;
  for (const Indice& indice : indices) {
    const QStringList suite = mots(QString::fromUtf8(indice.texte));
    for (int i = 0; i + suite.size() <= liste.size(); ++i) {
      if (liste.mid(i, suite.size()) != suite) continue;
      accords.insert(indice.accord);
      for (int j = i; j < i + suite.size(); ++j) liste[j].clear();
    }
  }
  return accords;
}

}  // namespace

TEST(CatalogueFichiers, ExactementLes67NiveauxDesPages) {
  QSet<QString> attendus;
  for (const auto& e : kExercices) attendus.insert(QString::fromUtf8(e.niveau) + ".txt");
  // A level listed twice in kExercices would fold into one set entry and show here as a smaller
  // count.
  EXPECT_EQ(attendus.size(), 67);
  const QStringList présents = QDir(dossierCatalogue()).entryList({"*.txt"}, QDir::Files);
  EXPECT_EQ(QSet<QString>(présents.begin(), présents.end()), attendus);
}

TEST_P(Catalogue, DispositionDe78LignesEnWindows1252) {
  const auto& e = kExercices[GetParam()];
  const Fichier f = lire(e.niveau);
  ASSERT_EQ(f.lignes.size(), 78) << e.niveau;
  // Encoding the decoded lines again must give back the same bytes, which exposes a bare LF or a
  // missing final line end.
  EXPECT_EQ(f.octets, fichier::octetsDe(f.lignes)) << e.niveau << ": every line ends with CR LF, nothing else";
  EXPECT_EQ(f.lignes[0], QString::fromUtf8(e.niveau));
  EXPECT_EQ(f.lignes[1], QString::fromUtf8(e.titre));
  EXPECT_EQ(f.lignes[2], QString::fromUtf8(kTemps[page(e.niveau) - 1]));
  for (char c : f.octets) {
    const auto o = static_cast<unsigned char>(c);
    EXPECT_TRUE(o >= 0x20 || o == '\r' || o == '\n') << e.niveau << ": control byte " << int(o);
    // These five byte values have no character assigned in Windows-1252.
    EXPECT_TRUE(o != 0x81 && o != 0x8D && o != 0x8F && o != 0x90 && o != 0x9D) << e.niveau;
  }
}

TEST_P(Catalogue, ChaqueItemSuitLesRègles) {
  const auto& e = kExercices[GetParam()];
  const Fichier f = lire(e.niveau);
  ASSERT_EQ(f.items.size(), 15) << e.niveau;
  const bool impératif = page(e.niveau) == 11;
  for (int k = 0; k < 15; ++k) {
    const Item& it = f.items[k];
    const std::string où = std::string(e.niveau) + " item " + std::to_string(k + 1);
    EXPECT_EQ(it.infinitif, QString::fromUtf8(e.infinitifs[k])) << où;
    EXPECT_LE(it.gauche.size(), 37) << où;
    EXPECT_LE(it.verbe1.size(), 15) << où;
    EXPECT_LE(it.réponse.size(), 18) << où;
    EXPECT_LE(it.droite.size(), 59) << où;
    EXPECT_FALSE(it.réponse.isEmpty()) << où;
    EXPECT_EQ(it.réponse, it.réponse.trimmed()) << où << ": no blank at either end of the answer";
    EXPECT_EQ(it.gauche, it.gauche.trimmed()) << où;
    EXPECT_EQ(it.droite, it.droite.trimmed()) << où;
    EXPECT_FALSE(it.droite.isEmpty()) << où;
    // EXPECT_FALSE lets the test go on after a failure, so this guard keeps back() from reading an
    // empty string.
    if (!it.droite.isEmpty()) {
      EXPECT_TRUE(QStringLiteral(".!?").contains(it.droite.back())) << où;
    }
    for (const QString* champ : {&it.gauche, &it.verbe1, &it.réponse, &it.infinitif, &it.droite}) {
      EXPECT_TRUE(cp1252::encodable(*champ)) << où;
      EXPECT_FALSE(champ->contains(QChar(0x2019))) << où << ": the plain apostrophe only";
      EXPECT_FALSE(champ->contains(QStringLiteral("  "))) << où;
    }
    // A transformation shows a conjugated verb to change; the other kinds show the infinitive in
    // parentheses, as in "(parler)".
    if (e.sorte == Sorte::Transformation) {
      EXPECT_FALSE(it.verbe1.startsWith('(')) << où;
      EXPECT_NE(it.verbe1, it.réponse) << où;
      EXPECT_FALSE(it.gauche.isEmpty()) << où;
    } else {
      EXPECT_EQ(it.verbe1, "(" + it.infinitif + ")") << où;
    }
    if (impératif) {
      // After "Ne" or "N'" the answer stands inside the sentence, hence lower case; without them
      // it opens the sentence and takes a capital.
      const bool négation = it.gauche == "Ne" || it.gauche == "N'";
      EXPECT_TRUE(it.gauche.isEmpty() || négation) << où << ": " << it.gauche.toStdString();
      if (it.gauche.isEmpty())
        EXPECT_TRUE(it.réponse.at(0).isUpper()) << où;
      else
        EXPECT_EQ(it.réponse, it.réponse.toLower()) << où;
      // What the pupil sees names the person of the answer, and no other.
      // Naming it is not enough to rule the other two out: what does that
      // is checked in CatalogueImpératif below.
      EXPECT_EQ(personnesNommées(it.gauche + " " + it.droite), QSet<int>{personneImpératif(it.réponse)})
          << où << ": " << it.droite.toStdString();
    } else {
      EXPECT_EQ(it.réponse, it.réponse.toLower()) << où;
    }
  }
  if (e.sorte == Sorte::ChoixDuTemps) {
    // Pairs items 1 and 2 up to 13 and 14; item 15 has no partner.
    for (int k = 0; k < 14; k += 2) {
      EXPECT_NE(f.items[k].réponse, f.items[k + 1].réponse) << e.niveau << " pair " << k / 2 + 1;
    }
  }
}

// Maman, Papa, Papi and Mamie take their capital where they are used as names
// ("avec Papi"), not after a determiner ("ta maman", "la maman").
TEST_P(Catalogue, MamanPapaPapiMamieCommeNomsPrennentLeurMajuscule) {
  const auto& e = kExercices[GetParam()];
  static const QStringList noms = {"maman", "papa", "papi", "mamie"};
  static const QStringList déterminants = {"la", "ma", "ta", "sa", "une", "notre", "votre", "leur", "cette"};
  static const QRegularExpression mot(QStringLiteral("[\\p{L}]+'?"));
  const Fichier f = lire(e.niveau);
  for (int k = 0; k < f.items.size(); ++k) {
    const std::string où = std::string(e.niveau) + " item " + std::to_string(k + 1);
    for (const QString& texte : {f.items[k].gauche, f.items[k].droite}) {
      QString précédent;
      for (auto it = mot.globalMatch(texte); it.hasNext();) {
        const QString m = it.next().captured();
        if (noms.contains(m.toLower())) {
          const bool commeNom = !déterminants.contains(précédent.toLower());
          EXPECT_EQ(m.at(0).isUpper(), commeNom) << où << ": " << texte.toStdString();
        }
        précédent = m;
      }
    }
  }
}

// A participle that agrees with je, tu, nous or vous has one right form only
// when the sentence says who that is: "Je suis sorti" alone would mark a
// girl's "sortie" wrong. Each such item carries a cue of its stored form's
// gender and number, and none of another.
TEST(CatalogueAccords, UnParticipeAccordéAvecJeTuNousVousALIndiceDeSonGenreEtDeSonNombre) {
  QSet<Accord> vus;
  for (const auto& e : kExercices) {
    const Fichier f = lire(e.niveau);
    ASSERT_EQ(f.items.size(), 15) << e.niveau;
    for (int k = 0; k < 15; ++k) {
      const Item& it = f.items[k];
      const auto accord = accordAvecLaPersonne(it.réponse);
      if (!accord) continue;
      vus.insert(*accord);
      EXPECT_EQ(accordsIndiqués(it.gauche + " " + it.droite), QSet<Accord>{*accord})
          << e.niveau << " item " << k + 1 << ": " << (it.gauche + " " + it.réponse + " " + it.droite).toStdString();
    }
  }
  // The catalogue has such answers of all four kinds.
  EXPECT_EQ(vus.size(), 4);
}

TEST(CatalogueAccords, LesIndicesSeLisentCommeUnÉlèveLesLit) {
  EXPECT_EQ(accordAvecLaPersonne("suis sorti"), Accord::MasculinSingulier);
  EXPECT_EQ(accordAvecLaPersonne("t'es levée"), Accord::FémininSingulier);
  EXPECT_EQ(accordAvecLaPersonne("serons revenus"), Accord::MasculinPluriel);
  EXPECT_EQ(accordAvecLaPersonne("vous étiez assises"), Accord::FémininPluriel);
  EXPECT_EQ(accordAvecLaPersonne("est sortie"), std::nullopt);
  EXPECT_EQ(accordAvecLaPersonne("suis"), std::nullopt);
  EXPECT_EQ(accordAvecLaPersonne("avons pris"), std::nullopt);
  EXPECT_EQ(accordsIndiqués("Julie et Léa, vous êtes arrivées les premières."), QSet<Accord>{Accord::FémininPluriel});
  EXPECT_EQ(accordsIndiqués("Léa, tu es arrivé le premier."), (QSet<Accord>{Accord::FémininSingulier, Accord::MasculinSingulier}));
  EXPECT_EQ(accordsIndiqués("Je suis rentrée toute seule."), QSet<Accord>{Accord::FémininSingulier});
  EXPECT_EQ(accordsIndiqués("Je suis sorti promener le chien avec Papa."), QSet<Accord>{});
}

// The upper bound is excluded, so the indexes run from 0 to 66. Test names accept no dot, so
// "10.5" becomes "10_5".
INSTANTIATE_TEST_SUITE_P(Exercices, Catalogue, ::testing::Range(0, 67), [](const auto& info) {
  return QString::fromUtf8(kExercices[info.param].niveau).replace('.', '_').toStdString();
});

TEST(CatalogueExemples, LesItemsDonnésEnExempleYSontMotPourMot) {
  for (const auto& ex : kExemples) {
    const Fichier f = lire(ex.niveau);
    ASSERT_EQ(f.items.size(), 15) << ex.niveau;
    const Item& it = f.items[ex.item - 1];
    const QStringList lu{it.gauche, it.verbe1, it.réponse, it.infinitif, it.droite};
    QStringList attendu;
    for (const char* c : ex.champs) attendu << QString::fromUtf8(c);
    EXPECT_EQ(lu, attendu) << ex.niveau << " item " << ex.item;
  }
}

// Each imperative item read with the tu, the nous and the vous form in the
// gap fits one of them only. A nous order carries a nous cue bound to the
// order and nothing that sets the speaker apart; a tu or vous order carries
// a cue that sets the speaker apart (a tu order may instead say that the
// one spoken to is alone) and no nous cue. Together with the person words
// (ChaqueItemSuitLesRègles) that leaves one reading. The items fixed word
// for word (kExemples) stand as they are given and are not read here.
TEST(CatalogueImpératif, UnSeulDesTroisOrdresVaÀLaPhrase) {
  int lus = 0;
  for (const auto& e : kExercices) {
    if (e.sorte != Sorte::Impératif) continue;
    const Fichier f = lire(e.niveau);
    ASSERT_EQ(f.items.size(), 15) << e.niveau;
    for (int k = 0; k < 15; ++k) {
      if (estUnExemple(e.niveau, k + 1)) continue;
      ++lus;
      const Item& it = f.items[k];
      const QString texte = it.gauche + " " + it.droite;
      const QSet<SorteIndice> sortes = sortesDIndices(texte);
      const std::string où = std::string(e.niveau) + " item " + std::to_string(k + 1) + ": " + (it.gauche + " " + it.réponse + " " + it.droite).toStdString();
      switch (personneImpératif(it.réponse)) {
        case 4:
          EXPECT_TRUE(sortes.contains(SorteIndice::Nous)) << où;
          EXPECT_FALSE(sortes.contains(SorteIndice::HorsLocuteur)) << où;
          EXPECT_FALSE(sortes.contains(SorteIndice::Singulier)) << où;
          EXPECT_FALSE(sortes.contains(SorteIndice::Groupe)) << où;
          for (const IndiceTrouvé& i : indicesDePersonne(texte)) {
            if (i.sorte == SorteIndice::Nous) {
              EXPECT_TRUE(liéÀLOrdre(texte, i)) << où << " (" << i.texte.toStdString() << ")";
            }
          }
          break;
        case 2:
          EXPECT_TRUE(sortes.contains(SorteIndice::HorsLocuteur) || sortes.contains(SorteIndice::Singulier)) << où;
          EXPECT_FALSE(sortes.contains(SorteIndice::Nous)) << où;
          EXPECT_FALSE(sortes.contains(SorteIndice::Groupe)) << où;
          break;
        default:
          EXPECT_TRUE(sortes.contains(SorteIndice::HorsLocuteur)) << où;
          EXPECT_FALSE(sortes.contains(SorteIndice::Nous)) << où;
          EXPECT_FALSE(sortes.contains(SorteIndice::Singulier)) << où;
      }
    }
  }
  EXPECT_EQ(lus, 75 - 3);
}

// A cue that comes back in sentence after sentence reads mechanical.
TEST(CatalogueImpératif, AucunIndiceNeRevientPlusDeDeuxFoisDansUnExercice) {
  for (const auto& e : kExercices) {
    if (e.sorte != Sorte::Impératif) continue;
    const Fichier f = lire(e.niveau);
    QMap<QString, int> fois;
    for (const Item& it : f.items)
      for (const IndiceTrouvé& i : indicesDePersonne(it.gauche + " " + it.droite)) ++fois[i.texte];
    for (auto it = fois.cbegin(); it != fois.cend(); ++it)
      EXPECT_LE(it.value(), 2) << e.niveau << ": \"" << it.key().toStdString() << "\"";
  }
}

TEST(CatalogueImpératif, LesIndicesSeLisentCommeUnÉlèveLesLit) {
  using S = SorteIndice;
  const struct {
    const char* texte;
    QSet<SorteIndice> sortes;
    int nombre;
  } cas[] = {
      {"notre chanson, toi et moi, nous la savons par cœur !", {S::Nous}, 1},
      {"pas le château que ta sœur et moi avons construit.", {S::HorsLocuteur}, 1},
      {"les pommes pendant que je te prépare la pâte.", {S::HorsLocuteur}, 1},
      {"ton assiette, moi, j'ai fini la mienne.", {S::HorsLocuteur}, 1},
      {"à votre place, les enfants, je vais vous lire une histoire.", {S::Groupe, S::HorsLocuteur}, 2},
      {"prudents sur vos vélos.", {}, 0},
      {"ta chambre avant de jouer.", {}, 0},
  };
  for (const auto& c : cas) {
    const QString texte = QString::fromUtf8(c.texte);
    EXPECT_EQ(sortesDIndices(texte), c.sortes) << c.texte;
    EXPECT_EQ(indicesDePersonne(texte).size(), c.nombre) << c.texte;
  }
  const struct {
    const char* texte;
    bool lié;
  } liaisons[] = {
      {"notre chanson, toi et moi, nous la savons par cœur !", false},
      {"la table, toi et moi, il nous faut de la place pour danser.", false},
      {"au parc, toi et moi, on emmènera nos cousins.", false},
      {"à manger, toi et moi nous avons faim.", false},
      {"à manger, car toi et moi avons faim.", false},
      {"notre chanson, toi et moi, car nous la savons par cœur !", true},
      {"le cercle, toi et moi, pour que nous puissions tous jouer.", true},
      {"pas de bruit, toi et moi, sinon le bébé va se réveiller.", true},
      {"pas les autres de lire avec nos bavardages, toi et moi.", true},
      {"à nous deux la chanson avec nos flûtes.", true},
      {"dans la cour nous aussi, la cloche a sonné.", true},
  };
  for (const auto& l : liaisons) {
    const QString texte = QString::fromUtf8(l.texte);
    const auto indices = indicesDePersonne(texte);
    ASSERT_EQ(indices.size(), 1) << l.texte;
    EXPECT_EQ(liéÀLOrdre(texte, indices[0]), l.lié) << l.texte;
  }
}
