#include <gtest/gtest.h>

#include "GardeNom.h"

struct CasNom {
  const char* nom;
  bool accepté;
};

void PrintTo(const CasNom& c, std::ostream* os) { *os << c.nom; }

class GardeNom : public ::testing::TestWithParam<CasNom> {};

TEST_P(GardeNom, AccepteOuRefuse) {
  const QString nom = QString::fromUtf8(GetParam().nom);
  EXPECT_EQ(garde::nomAcceptable(nom), GetParam().accepté) << GetParam().nom;
  EXPECT_EQ(garde::fichierRésultats(nom), GetParam().accepté ? nom + ".txt" : QString());
  EXPECT_EQ(garde::fichierElèves(nom), GetParam().accepté ? "ELEVES" + nom + ".txt" : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Noms, GardeNom,
    ::testing::Values(CasNom{"Zoé", true}, CasNom{"DUPONT Jean", true}, CasNom{" CM2 ", true},
                      CasNom{"Anne-Lise d'Arc", true}, CasNom{"Cœur", true}, CasNom{"", false},
                      CasNom{".", false}, CasNom{"..", false}, CasNom{".cache", false},
                      CasNom{"a/b", false}, CasNom{"..\\CLASSES", false}, CasNom{"tab\there", false},
                      CasNom{"ligne\nfin", false}, CasNom{"Łukasz", false}, CasNom{"CLASSES", false},
                      CasNom{"classes", false}, CasNom{"Defaut", false}, CasNom{"FICHEXERCICE", false},
                      CasNom{"infinitif", false}, CasNom{"verbes_non_conj", false},
                      CasNom{"conjug_vb_a", false}, CasNom{"ELEVESCM2", false}, CasNom{"eleves", false},
                      CasNom{"reglages", false}, CasNom{"Élèves", true}, CasNom{"CLASSES2", true}));
