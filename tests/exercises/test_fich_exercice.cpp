// The exercise record's file form, the hand-off file and the results line.
#include <QDate>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include "DonneesExercice.h"
#include "DossierTest.h"
#include "Droits.h"
#include "FichierTexte.h"
#include "LigneResultat.h"
#include "Banc.h"

using exercice::DonnéesExercice;

namespace {

class FichExercice : public DossierTest {};

// The record is checked in three ways: the bytes on disk against a list built by hand, the file
// read back through lireRemise, and the lines from versLignes read with no file between. The
// hand-built list matters because a swap of two fields made alike in writer and reader would pass
// the other two.
TEST_F(FichExercice, ÉcritLes78LignesEtLesRelitÀLIdentique) {
  DonnéesExercice d = exerciceNuméroté(QStringLiteral("1.10"));
  // The fields run Gauche, Verbe1, Réponse, InfinitifPhrase, Droite. Gauche is empty here, so the
  // fourth line of the file must be present but blank; dropping it would move every later field up
  // by one.
  d.phrases[0] = {QString(), QStringLiteral("(parler)"), QStringLiteral("Parle"), QStringLiteral("parler"),
                  QStringLiteral("moins fort, s'il te plaît.")};
  d.phrases[1] = {QStringLiteral("Tu ne "), QStringLiteral("joues"), QStringLiteral("joueras"), QStringLiteral("jouer"),
                  QStringLiteral(" nous jouerons aux cartes.")};
  ASSERT_TRUE(exercice::écrireFichExercice(d));

  QStringList attendu{QStringLiteral("1.10"), QStringLiteral("Verbes en cer et ger"), QStringLiteral("Imparfait"),
                      QString(), QStringLiteral("(parler)"), QStringLiteral("Parle"), QStringLiteral("parler"),
                      QStringLiteral("moins fort, s'il te plaît."), QStringLiteral("Tu ne "), QStringLiteral("joues"),
                      QStringLiteral("joueras"), QStringLiteral("jouer"), QStringLiteral(" nous jouerons aux cartes.")};
  // Items 1 and 2 were replaced above, so only 3 to 15 keep the numbered text. That makes 3
  // heading lines, 2 × 5 and 13 × 5, or 78 in all.
  for (int k = 3; k <= 15; ++k) {
    const QString n = QString::number(k);
    attendu << QStringLiteral("Sujet ") + n << QStringLiteral("modèle ") + n << QStringLiteral("réponse ") + n
            << QStringLiteral("verbe ") + n << QStringLiteral("fin ") + n + QStringLiteral(".");
  }
  ASSERT_EQ(attendu.size(), 78);
  EXPECT_EQ(octets(QStringLiteral("FichExercice.txt")), cp1252(attendu));

  // The window reads the lines it is handed as the file reads.
  const auto lu = exercice::lireRemise(*fichier::lireLignes(QStringLiteral("FichExercice.txt")));
  // An assertion rather than an expectation, because the next line dereferences the optional.
  ASSERT_TRUE(lu.has_value());
  EXPECT_EQ(*lu, d);
  EXPECT_EQ(exercice::lireRemise(exercice::versLignes(d)), d);
}

TEST_F(FichExercice, UneSecondeÉcritureRemplaceToutLeFichier) {
  ASSERT_TRUE(exercice::écrireFichExercice(exerciceNuméroté(QStringLiteral("1.1"))));
  DonnéesExercice second = exerciceNuméroté(QStringLiteral("11.5"), QStringLiteral("Impératif présent"));
  // This is the last of the 78 lines (index 3 + 5 × 14 + 4 = 77). Left empty, it must still be
  // written and counted.
  second.phrases[14].Droite = QString();
  ASSERT_TRUE(exercice::écrireFichExercice(second));
  EXPECT_EQ(octets(QStringLiteral("FichExercice.txt")), cp1252(exercice::versLignes(second)));
  EXPECT_EQ(exercice::versLignes(second).size(), 78);
}

TEST_F(FichExercice, LesLignesAuDelàDe78SontIgnorées) {
  QStringList lignes = exercice::versLignes(exerciceNuméroté());
  lignes << QStringLiteral("ligne 79") << QStringLiteral("ligne 80");
  EXPECT_EQ(exercice::lireRemise(lignes), exerciceNuméroté());
}

TEST_F(FichExercice, UnFichierCourtLaisseVidesLesChampsManquants) {
  QStringList lignes = exercice::versLignes(exerciceNuméroté());
  // 3 + 5 + 2 = 10, so the cut falls inside item 2: its Gauche and Verbe1 survive and its last
  // three fields come back empty.
  lignes = lignes.mid(0, 10);  // level, title, tense, item 1 and the first two fields of item 2
  DonnéesExercice attendu = exerciceNuméroté();
  attendu.phrases[1].Réponse.clear();
  attendu.phrases[1].InfinitifPhrase.clear();
  attendu.phrases[1].Droite.clear();
  for (int k = 2; k < 15; ++k) attendu.phrases[k] = {};
  EXPECT_EQ(exercice::lireRemise(lignes), attendu);
  // No lines at all still gives a record, with every field at its default, and not an empty
  // optional.
  EXPECT_EQ(exercice::lireRemise({}), DonnéesExercice{});
}

TEST_F(FichExercice, UneLigneDémesuréeEstUnChampVideÀSaPlace) {
  QStringList lignes = exercice::versLignes(exerciceNuméroté());
  // Index 3 + 5 × 2 + 1 = 14, with a text one character over the limit. Only that field is lost:
  // the line keeps its place as an empty one, so the fields after it do not shift.
  lignes[3 + 5 * 2 + 1] = QString(fichier::kLongueurLigneMax + 1, QLatin1Char('v'));  // Verbe1 of item 3
  DonnéesExercice attendu = exerciceNuméroté();
  attendu.phrases[2].Verbe1.clear();
  EXPECT_EQ(exercice::lireRemise(lignes), attendu);
  // A field of several lines is read as it would come back from the file.
  lignes = exercice::versLignes(exerciceNuméroté());
  // The CR LF pair counts as one break. The title becomes "un", the tense "deux", and every later
  // line moves down one place, which leaves the former last line as a 79th.
  lignes[1] = QStringLiteral("un\r\ndeux");
  attendu = exercice::depuisLignes(QStringList(lignes.mid(0, 1)) << "un"
                                                                 << "deux" << lignes.mid(2));
  EXPECT_EQ(exercice::lireRemise(lignes), attendu);
}

TEST_F(FichExercice, UneRemiseQueWindows1252NePeutPasÉcrireNeDonneRien) {
  QStringList lignes = exercice::versLignes(exerciceNuméroté());
  // U+263A has no Windows-1252 code. One such character, here in the Réponse of item 1, refuses
  // the whole hand-off instead of blanking a field.
  lignes[5] = QStringLiteral("Le chat \u263A");
  EXPECT_FALSE(exercice::lireRemise(lignes).has_value());
}

TEST_F(FichExercice, UnExerciceQueWindows1252NePeutPasÉcrireLaisseLAncienFichier) {
  ASSERT_TRUE(exercice::écrireFichExercice(exerciceNuméroté(QStringLiteral("1.1"))));
  // The refused record also has another level, 1.2 in place of 1.1, so even a write that stopped
  // early would show against these bytes.
  const QByteArray avant = octets(QStringLiteral("FichExercice.txt"));
  DonnéesExercice d = exerciceNuméroté(QStringLiteral("1.2"));
  d.phrases[3].Gauche = QStringLiteral("Le chat \u263A");
  EXPECT_FALSE(exercice::écrireFichExercice(d));
  EXPECT_EQ(octets(QStringLiteral("FichExercice.txt")), avant);
}

// The results line, byte for byte, with its columns.
struct CasLigne {
  const char* niveau;
  int répJ, nbAides, score;
  QDate date;
  const char* ligne;
  // GoogleTest finds this friend by argument-dependent lookup and names a failing case by its
  // level instead of dumping its bytes.
  friend void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.niveau; }
};

class LigneRésultat : public ::testing::TestWithParam<CasLigne> {};

TEST_P(LigneRésultat, ColonnesFixes) {
  const CasLigne& c = GetParam();
  const QString ligne = résultat::ligneRésultat(QString::fromUtf8(c.niveau), c.répJ, c.nbAides, c.score, c.date);
  EXPECT_EQ(ligne, QString::fromUtf8(c.ligne));
  // The columns that the readers rely on.
  const QString niveau = QString::fromUtf8(c.niveau);
  EXPECT_EQ(ligne.mid(3, niveau.size()), niveau);
  // Numbers are right-aligned, hence the trim: 9 stands in column 20 with a blank before it, while
  // 10 fills columns 19 and 20.
  EXPECT_EQ(ligne.mid(19, 2).trimmed(), QString::number(c.répJ));
  EXPECT_EQ(ligne.mid(34, 2).trimmed(), QString::number(c.nbAides));
  EXPECT_EQ(ligne.mid(50, 3).trimmed(), QString::number(c.score));
  EXPECT_EQ(ligne.mid(67, 10),
            c.date.toString(QStringLiteral("dd/MM/yyyy")));
  // The date starts at column 67 and takes 10 characters, so nothing may follow it.
  EXPECT_EQ(ligne.size(), 77);
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, LigneRésultat,
    ::testing::Values(
        //           0         1         2         3         4         5         6         7
        //           01234567890123456789012345678901234567890123456789012345678901234567890123456
        CasLigne{"1.4", 9, 0, 90, QDate(2008, 1, 24),
                 "   1.4              9              0               90              24/01/2008"},
        CasLigne{"2.10", 0, 1, 6, QDate(2008, 3, 5),
                 "   2.10             0              1                6              05/03/2008"},
        CasLigne{"11.5", 10, 0, 100, QDate(2008, 12, 15),
                 "   11.5            10              0              100              15/12/2008"},
        CasLigne{"1.1", 4, 2, 8, QDate(2026, 7, 9),
                 "   1.1              4              2                8              09/07/2026"},
        CasLigne{"1.10", 0, 0, 0, QDate(2026, 10, 1),
                 "   1.10             0              0                0              01/10/2026"},
        // A code of any other length keeps 11 blanks after it.
        CasLigne{"12.10", 3, 10, 54, QDate(2026, 12, 21),
                 "   12.10            3             10               54              21/12/2026"}),
    [](const ::testing::TestParamInfo<CasLigne>& info) {
      std::string nom = std::string("niveau_") + info.param.niveau + "_score_" + std::to_string(info.param.score);
      // GoogleTest accepts only letters, digits and underscores here: level 1.4 with score 90
      // becomes niveau_1_4_score_90. Names must also be unique, so two rows may not share both
      // level and score.
      for (char& c : nom)
        if (c == '.') c = '_';
      return nom;
    });

class FichierRésultats : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    // enregistrer looks the pupil up in the list of the class, so without this file the tests
    // below would not get Fait for Léa Dupré.
    écrire(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Anne"), QStringLiteral("Léa Dupré")});
  }
  const QString l1 = résultat::ligneRésultat(QStringLiteral("1.4"), 9, 0, 90, QDate(2008, 1, 24));
  const QString l2 = résultat::ligneRésultat(QStringLiteral("2.10"), 0, 1, 6, QDate(2008, 3, 5));
};

using résultat::Enregistrement;

// Each record is the results line followed by an empty line. The second call must append: the
// first record's bytes stay at the head of the file.
TEST_F(FichierRésultats, CrééPuisComplétéSansToucherAuxPremiersEnregistrements) {
  ASSERT_EQ(résultat::enregistrer(QStringLiteral("CM1"), QStringLiteral("Léa Dupré"), l1), Enregistrement::Fait);
  EXPECT_EQ(octets(QStringLiteral("Léa Dupré.txt")), cp1252({l1, QString()}));
  ASSERT_EQ(résultat::enregistrer(QStringLiteral("CM1"), QStringLiteral("Léa Dupré"), l2), Enregistrement::Fait);
  EXPECT_EQ(octets(QStringLiteral("Léa Dupré.txt")), cp1252({l1, QString(), l2, QString()}));
}

TEST_F(FichierRésultats, UnNomQuiNePeutPasÊtreUnFichierDeRésultatsNÉcritRien) {
  const QString l = résultat::ligneRésultat(QStringLiteral("1.1"), 10, 0, 100, QDate(2026, 1, 2));
  écrire(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
  // None of these names is on the CM1 list, yet the answer is Echec and not NonInscrit, so the
  // name is judged before the enrolment. The last one differs from FichExercice only in case and
  // is refused as well.
  for (const QString& nom : {QString(), QStringLiteral("CLASSES"), QStringLiteral("../Julie"), QStringLiteral("fichexercice")})
    EXPECT_EQ(résultat::enregistrer(QStringLiteral("CM1"), nom, l), Enregistrement::Echec) << nom.toStdString();
  EXPECT_EQ(octets(QStringLiteral("CLASSES.txt")), cp1252({QStringLiteral("CM1")}));
  EXPECT_FALSE(existe(QStringLiteral(".txt")));
  EXPECT_FALSE(existe(QStringLiteral("FichExercice.txt")));
}

// A pupil that another program took off the list, or whose class went, has
// no results file made anew: nothing would lead to it or delete it.
TEST_F(FichierRésultats, UnElèveQuiNEstPlusSurLaListeNeReçoitRien) {
  // In turn: a name not on the list, a class without a list, an empty class, a name in the wrong
  // case, and a class name holding a slash. The lookup is therefore case-sensitive.
  const struct {
    const char* classe;
    const char* élève;
  } cas[] = {{"CM1", "Zoé"}, {"CM2", "Léa Dupré"}, {"", "Léa Dupré"}, {"CM1", "léa dupré"}, {"a/b", "Anne"}};
  for (const auto& c : cas)
    EXPECT_EQ(résultat::enregistrer(QString::fromUtf8(c.classe), QString::fromUtf8(c.élève), l1), Enregistrement::NonInscrit)
        << c.classe << " " << c.élève;
  // Hidden files are listed too, so a leftover dot file would also fail the test.
  EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"ELEVESCM1.txt"});
}

// A list that cannot be read says nothing against the pupil: the result is kept.
TEST_F(FichierRésultats, UneListeIllisibleNArrêtePasLeRésultat) {
  SansPasseDroits droits;
  ASSERT_EQ(::chmod("ELEVESCM1.txt", 0), 0);
  // Mode 0 does not stop a privileged process such as root from reading. The file is therefore
  // actually opened, and the test is skipped if that succeeds.
  if (!droits.efficace() || QFile(QStringLiteral("ELEVESCM1.txt")).open(QIODevice::ReadOnly))
    GTEST_SKIP() << "les droits des fichiers ne s'appliquent pas ici";
  // Zoé is not on the list, and with a readable one the same call gives NonInscrit, as the test
  // above shows. Fait here proves that an unreadable list is told apart from an absent pupil.
  EXPECT_EQ(résultat::enregistrer(QStringLiteral("CM1"), QStringLiteral("Zoé"), l1), Enregistrement::Fait);
  EXPECT_EQ(octets(QStringLiteral("Zoé.txt")), cp1252({l1, QString()}));
}

}  // namespace
