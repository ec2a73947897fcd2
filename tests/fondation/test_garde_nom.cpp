#include <gtest/gtest.h>

#include "GardeNom.h"

using garde::Sorte;

struct CasNom {
  QString nom;
  bool élève;   // accepted as a pupil's name (its file: name + ".txt")
  bool classe;  // accepted as a class's name (its file: "ELEVES" + name + ".txt")
};

void PrintTo(const CasNom& c, std::ostream* os) { *os << c.nom.left(40).toStdString() << " (" << c.nom.size() << ")"; }

class GardeNom : public ::testing::TestWithParam<CasNom> {};

TEST_P(GardeNom, AccepteOuRefuseSelonLeFichierQueLeNomDonne) {
  const CasNom& c = GetParam();
  EXPECT_EQ(garde::nomAcceptable(c.nom, Sorte::Elève), c.élève);
  EXPECT_EQ(garde::nomAcceptable(c.nom, Sorte::Classe), c.classe);
  EXPECT_EQ(garde::fichierRésultats(c.nom), c.élève ? c.nom + ".txt" : QString());
  EXPECT_EQ(garde::fichierElèves(c.nom), c.classe ? "ELEVES" + c.nom + ".txt" : QString());
}

// "é" is two bytes in a file name: 125 of them and one "a" make a pupil's file
// of exactly 255 bytes; a class's file adds "ELEVES" in front.
INSTANTIATE_TEST_SUITE_P(
    Noms, GardeNom,
    ::testing::Values(
        CasNom{"Zoé", true, true}, CasNom{"DUPONT Jean", true, true}, CasNom{" CM2 ", true, true},
        CasNom{"Anne-Lise d'Arc", true, true}, CasNom{"Cœur", true, true}, CasNom{"", false, false},
        CasNom{".", false, true}, CasNom{"..", false, true}, CasNom{".cache", false, true},
        CasNom{"a/b", false, false}, CasNom{"..\\CLASSES", false, false}, CasNom{"tab\there", false, false},
        CasNom{"ligne\nfin", false, false}, CasNom{"Łukasz", false, false}, CasNom{"CLASSES", false, true},
        CasNom{"classes", false, true}, CasNom{"Defaut", false, true}, CasNom{"FICHEXERCICE", false, true},
        CasNom{"infinitif", false, true}, CasNom{"verbes_non_conj", false, true},
        CasNom{"conjug_vb_a", false, true}, CasNom{"ELEVESCM2", false, true}, CasNom{"eleves", false, true},
        CasNom{"Eleves CM2", false, true}, CasNom{"reglages", false, true}, CasNom{"Élèves", true, true},
        CasNom{"CLASSES2", true, true}, CasNom{QString(300, QLatin1Char('a')), false, false},
        CasNom{QString(251, QLatin1Char('a')), true, false}, CasNom{QString(252, QLatin1Char('a')), false, false},
        CasNom{QString(245, QLatin1Char('a')), true, true}, CasNom{QString(246, QLatin1Char('a')), true, false},
        CasNom{QString(125, QChar(0xE9)) + "a", true, false}, CasNom{QString(126, QChar(0xE9)), false, false},
        CasNom{QString(122, QChar(0xE9)) + "a", true, true}, CasNom{QString(123, QChar(0xE9)), true, false},
        // What a FAT key or a Windows share cannot hold in a file name.
        CasNom{"a:b", false, false}, CasNom{"a*", false, false}, CasNom{"a?", false, false},
        CasNom{"\"a\"", false, false}, CasNom{"<a>", false, false}, CasNom{"a|b", false, false},
        // A pupil's file named as a device of Windows, whatever its case and
        // whatever follows a dot; a class's file starts with "ELEVES".
        CasNom{"CON", false, true}, CasNom{"prn", false, true}, CasNom{"Aux", false, true}, CasNom{"nUl", false, true},
        CasNom{"COM1", false, true}, CasNom{"com9", false, true}, CasNom{"LPT1", false, true},
        CasNom{"lpt9", false, true}, CasNom{QStringLiteral("COM\u00B9"), false, true},
        CasNom{QStringLiteral("LPT\u00B3"), false, true}, CasNom{"CON.2", false, true}, CasNom{"NUL .a", false, true},
        CasNom{"COM10", true, true}, CasNom{"CONE", true, true}, CasNom{"Conan", true, true},
        CasNom{"A CON", true, true}, CasNom{"LPT", true, true}, CasNom{"NUL_", true, true}));
