// The second group box by box, and the boxes of the non-verb message.
#include <gtest/gtest.h>

#include "Notation.h"

namespace {

// n is the number in the box's name, from 1 to 11, so the table is read at n - 1: box 5 is element
// 4. The same n goes to notationBoîte, which prints it at the head of the result. The table is
// built anew for each call, so no size from an earlier verb can show.
std::string boîte(const char* entrée, int n) {
  return notationBoîte(conjuguerLigne(QString::fromUtf8(entrée))[n - 1], n).toStdString();
}

}  // namespace

struct CasBoîte {
  const char* entrée;
  // Numbered from 1, like the names RTB1 to RTB11.
  int boîte;
  // The whole box in the notation: a first line with name and font size, then the text. Sizes and
  // trailing blank lines are therefore checked as strictly as the words.
  const char* attendu;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// CasBoîte. Without it a failing case would be printed as raw bytes instead of, say, haïr RTB5.
inline void PrintTo(const CasBoîte& c, std::ostream* os) { *os << c.entrée << " RTB" << c.boîte; }

// Each CasBoîte becomes a test of its own, so one wrong box does not stop the others from being
// checked.
class BoîtesModèles : public ::testing::TestWithParam<CasBoîte> {};
TEST_P(BoîtesModèles, BoîteEntière) {
  const CasBoîte& c = GetParam();
  EXPECT_EQ(boîte(c.entrée, c.boîte), std::string(c.attendu)) << c.entrée;
}
// Square brackets enclose the ending, braces the infinitive's ending kept in the future, angle
// brackets the auxiliary: je ha{ïr}[ai] reads je haïrai. haïr is covered most because its
// diaeresis comes and goes: ha[is], but ha[ïssons], and ha[ïmes] where réassortir has [îmes].
// Compound tenses shrink for longer verbs, as with RTB7 at 10 points for rafraîchir. The non-verb
// message sizes only the three boxes it fills, so RTB6 stays at 11.25. It repeats the word as
// entered, pronoun included, and for an empty line just its two leading blanks remain.
INSTANTIATE_TEST_SUITE_P(
    DeuxièmeGroupe, BoîtesModèles,
    ::testing::Values(
        CasBoîte{"haïr", 1,
                 "RTB1 12\nje ha[is]\ntu ha[is]\nil, elle, on ha[it]\nnous ha[ïssons]\n"
                 "vous ha[ïssez]\nils, elles ha[ïssent]\n"},
        CasBoîte{"haïr", 2,
                 "RTB2 12\nje ha{ïr}[ai]\ntu ha{ïr}[as]\nil, elle, on ha{ïr}[a]\n"
                 "nous ha{ïr}[ons]\nvous ha{ïr}[ez]\nils, elles ha{ïr}[ont]\n"},
        CasBoîte{"haïr", 3,
                 "RTB3 12\nje ha[ïssais]\ntu ha[ïssais]\nil, elle, on ha[ïssait]\n"
                 "nous ha[ïssions]\nvous ha[ïssiez]\nils, elles ha[ïssaient]\n"},
        CasBoîte{"haïr", 4,
                 "RTB4 12\nje ha[ïs]\ntu ha[ïs]\nil, elle, on ha[ït]\nnous ha[ïmes]\n"
                 "vous ha[ïtes]\nils, elles ha[ïrent]\n"},
        CasBoîte{"haïr", 5,
                 "RTB5 12\nj'⟨ai⟩ ha[ï]\ntu ⟨as⟩ ha[ï]\nil, elle, on ⟨a⟩ ha[ï]\n"
                 "nous ⟨avons⟩ ha[ï]\nvous ⟨avez⟩ ha[ï]\nils, elles ⟨ont⟩ ha[ï]\n\n"},
        CasBoîte{"haïr", 10,
                 "RTB10 12\nque je ha[ïsse]\nque tu ha[ïsses]\nqu'il, elle, on ha[ïsse]\n"
                 "que nous ha[ïssions]\nque vous ha[ïssiez]\nqu'ils, elles ha[ïssent]\n"},
        CasBoîte{"haïr", 11, "RTB11 12\n\nha[is]\n\nha[ïssons]\nha[ïssez]\n\n"},
        // maudire is conjugated on maudir; its participle is maudit.
        CasBoîte{"maudire", 1,
                 "RTB1 12\nje maud[is]\ntu maud[is]\nil, elle, on maud[it]\n"
                 "nous maud[issons]\nvous maud[issez]\nils, elles maud[issent]\n"},
        CasBoîte{"maudire", 2,
                 "RTB2 12\nje maud{ir}[ai]\ntu maud{ir}[as]\nil, elle, on maud{ir}[a]\n"
                 "nous maud{ir}[ons]\nvous maud{ir}[ez]\nils, elles maud{ir}[ont]\n"},
        CasBoîte{"maudire", 5,
                 "RTB5 12\nj'⟨ai⟩ maud[it]\ntu ⟨as⟩ maud[it]\nil, elle, on ⟨a⟩ maud[it]\n"
                 "nous ⟨avons⟩ maud[it]\nvous ⟨avez⟩ maud[it]\nils, elles ⟨ont⟩ maud[it]\n\n"},
        CasBoîte{"maudire", 8,
                 "RTB8 11\nj'⟨eus⟩ maud[it]\ntu ⟨eus⟩ maud[it]\nil, elle, on ⟨eut⟩ maud[it]\n"
                 "nous ⟨eûmes⟩ maud[it]\nvous ⟨eûtes⟩ maud[it]\nils, elles ⟨eurent⟩ maud[it]\n\n"},
        CasBoîte{"avertir", 1,
                 "RTB1 12\nj'avert[is]\ntu avert[is]\nil, elle, on avert[it]\n"
                 "nous avert[issons]\nvous avert[issez]\nils, elles avert[issent]\n"},
        CasBoîte{"avertir", 10,
                 "RTB10 12\nque j'avert[isse]\nque tu avert[isses]\nqu'il, elle, on avert[isse]\n"
                 "que nous avert[issions]\nque vous avert[issiez]\nqu'ils, elles avert[issent]\n"},
        CasBoîte{"réfléchir", 6,
                 "RTB6 11\nj'⟨aurai⟩ réfléch[i]\ntu ⟨auras⟩ réfléch[i]\nil, elle, on ⟨aura⟩ réfléch[i]\n"
                 "nous ⟨aurons⟩ réfléch[i]\nvous ⟨aurez⟩ réfléch[i]\nils, elles ⟨auront⟩ réfléch[i]\n\n"},
        CasBoîte{"rafraîchir", 7,
                 "RTB7 10\nj'⟨avais⟩ rafraîch[i]\ntu ⟨avais⟩ rafraîch[i]\nil, elle, on ⟨avait⟩ rafraîch[i]\n"
                 "nous ⟨avions⟩ rafraîch[i]\nvous ⟨aviez⟩ rafraîch[i]\nils, elles ⟨avaient⟩ rafraîch[i]\n\n"},
        // The shortest input: an empty stem, nothing fails.
        CasBoîte{"ir", 1, "RTB1 12\nj'[is]\ntu [is]\nil, elle, on [it]\nnous [issons]\nvous [issez]\nils, elles [issent]\n"},
        CasBoîte{"ir", 2, "RTB2 12\nj'{ir}[ai]\ntu {ir}[as]\nil, elle, on {ir}[a]\nnous {ir}[ons]\nvous {ir}[ez]\nils, elles {ir}[ont]\n"},
        // Second-group verbs the third-group test leaves out.
        CasBoîte{"impartir", 1,
                 "RTB1 12\nj'impart[is]\ntu impart[is]\nil, elle, on impart[it]\n"
                 "nous impart[issons]\nvous impart[issez]\nils, elles impart[issent]\n"},
        CasBoîte{"réassortir", 4,
                 "RTB4 12\nje réassort[is]\ntu réassort[is]\nil, elle, on réassort[it]\n"
                 "nous réassort[îmes]\nvous réassort[îtes]\nils, elles réassort[irent]\n"},
        CasBoîte{"répartir", 3,
                 "RTB3 12\nje répart[issais]\ntu répart[issais]\nil, elle, on répart[issait]\n"
                 "nous répart[issions]\nvous répart[issiez]\nils, elles répart[issaient]\n"},
        // The non-verb message.
        CasBoîte{"table", 1, "RTB1 20\n\n  table\n"}, CasBoîte{"table", 2, "RTB2 20\n\n    n'est pas\n"},
        CasBoîte{"table", 3, "RTB3 20\n\n   un verbe !\n"}, CasBoîte{"ouïr", 1, "RTB1 20\n\n  ouïr\n"},
        CasBoîte{"se xyz", 1, "RTB1 20\n\n  se xyz\n"}, CasBoîte{"", 1, "RTB1 20\n\n  \n"},
        CasBoîte{"table", 4, "RTB4 12\n"}, CasBoîte{"table", 6, "RTB6 11.25\n"}));
