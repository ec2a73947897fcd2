// The fixed tables: être, avoir, aller and the two pronominal model verbs,
// whole, from their tables.
#include "Golden.h"

namespace {

// Each box opens with "RTBn SIZE", then one line for each person. The forms of être share no stem,
// so the whole word is red, as in je [suis]. RTB5 to RTB8 put avoir in magenta before [été], and
// only RTB6 to RTB8 are at 11 points. RTB11 keeps empty lines where je and il would stand. It
// closes right after [soyez], so this box's text must not end with a line break.
const CasDoré kÊtre = {"être", R"(RTB1 12
je [suis]
tu [es]
il, elle, on [est]
nous [sommes]
vous [êtes]
ils, elles [sont]
RTB2 12
je [serai]
tu [seras]
il, elle, on [sera]
nous [serons]
vous [serez]
ils, elles [seront]
RTB3 12
j'[étais]
tu [étais]
il, elle, on [était]
nous [étions]
vous [étiez]
ils, elles [étaient]
RTB4 12
je [fus]
tu [fus]
il, elle, on [fut]
nous [fûmes]
vous [fûtes]
ils, elles [furent]
RTB5 12
j'⟨ai⟩ [été]
tu ⟨as⟩ [été]
il, elle, on ⟨a⟩ [été]
nous ⟨avons⟩ [été]
vous ⟨avez⟩ [été]
ils, elles ⟨ont⟩ [été]
RTB6 11
j'⟨aurai⟩ [été]
tu ⟨auras⟩ [été]
il, elle, on ⟨aura⟩ [été]
nous ⟨aurons⟩ [été]
vous ⟨aurez⟩ [été]
ils, elles ⟨auront⟩ [été]
RTB7 11
j'⟨avais⟩ [été]
tu ⟨avais⟩ [été]
il, elle, on ⟨avait⟩ [été]
nous ⟨avions⟩ [été]
vous ⟨aviez⟩ [été]
ils, elles ⟨avaient⟩ [été]
RTB8 11
j'⟨eus⟩ [été]
tu ⟨eus⟩ [été]
il, elle, on ⟨eut⟩ [été]
nous ⟨eûmes⟩ [été]
vous ⟨eûtes⟩ [été]
ils, elles ⟨eurent⟩ [été]
RTB9 12
je [serais]
tu [serais]
il, elle, on [serait]
nous [serions]
vous [seriez]
ils, elles [seraient]
RTB10 12
que je [sois]
que tu [sois]
qu'il, elle, on [soit]
que nous [soyons]
que vous [soyez]
qu'ils, elles [soient]
RTB11 12

[sois]

[soyons]
[soyez]
)"};

// Every first person is elided here, j'[ai] as well as que j'[aie], with no blank after the
// apostrophe. Colour follows the part a word plays, not its spelling: ai is red in RTB1, where it
// is the form itself, and magenta in RTB5, where it is the auxiliary before [eu].
const CasDoré kAvoir = {"avoir", R"(RTB1 12
j'[ai]
tu [as]
il, elle, on [a]
nous [avons]
vous [avez]
ils, elles [ont]
RTB2 12
j'[aurai]
tu [auras]
il, elle, on [aura]
nous [aurons]
vous [aurez]
ils, elles [auront]
RTB3 12
j'[avais]
tu [avais]
il, elle, on [avait]
nous [avions]
vous [aviez]
ils, elles [avaient]
RTB4 12
j'[eus]
tu [eus]
il, elle, on [eut]
nous [eûmes]
vous [eûtes]
ils, elles [eurent]
RTB5 12
j'⟨ai⟩ [eu]
tu ⟨as⟩ [eu]
il, elle, on ⟨a⟩ [eu]
nous ⟨avons⟩ [eu]
vous ⟨avez⟩ [eu]
ils, elles ⟨ont⟩ [eu]
RTB6 11
j'⟨aurai⟩ [eu]
tu ⟨auras⟩ [eu]
il, elle, on ⟨aura⟩ [eu]
nous ⟨aurons⟩ [eu]
vous ⟨aurez⟩ [eu]
ils, elles ⟨auront⟩ [eu]
RTB7 11
j'⟨avais⟩ [eu]
tu ⟨avais⟩ [eu]
il, elle, on ⟨avait⟩ [eu]
nous ⟨avions⟩ [eu]
vous ⟨aviez⟩ [eu]
ils, elles ⟨avaient⟩ [eu]
RTB8 11
j'⟨eus⟩ [eu]
tu ⟨eus⟩ [eu]
il, elle, on ⟨eut⟩ [eu]
nous ⟨eûmes⟩ [eu]
vous ⟨eûtes⟩ [eu]
ils, elles ⟨eurent⟩ [eu]
RTB9 12
j'[aurais]
tu [aurais]
il, elle, on [aurait]
nous [aurions]
vous [auriez]
ils, elles [auraient]
RTB10 12
que j'[aie]
que tu [aies]
qu'il, elle, on [ait]
que nous [ayons]
que vous [ayez]
qu'ils, elles [aient]
RTB11 12

[aie]

[ayons]
[ayez]
)"};

// The blanks and the capital in the input are deliberate: the case passes only if "  Aller " is
// cleaned before the verb is looked up. The present mixes uncoloured whole words (vais, vas, va,
// vont) with a stem and a red ending (all[ons]), while the va of RTB11 is red. The compound tenses
// take être, so the participle shows its agreement, é(e) for the first three persons and é(e)s for
// the others.
const CasDoré kAller = {"  Aller ", R"(RTB1 12
je vais
tu vas
il, elle, on va
nous all[ons]
vous all[ez]
ils, elles vont
RTB2 12
j'ir[ai]
tu ir[as]
il, elle, on ir[a]
nous ir[ons]
vous ir[ez]
ils, elles ir[ont]
RTB3 12
j'all[ais]
tu all[ais]
il, elle, on all[ait]
nous all[ions]
vous all[iez]
ils, elles all[aient]
RTB4 12
j'all[ai]
tu all[as]
il, elle, on all[a]
nous all[âmes]
vous all[âtes]
ils, elles all[èrent]
RTB5 12
je ⟨suis⟩ all[é(e)]
tu ⟨es⟩ all[é(e)]
il, elle, on ⟨est⟩ all[é(e)]
nous ⟨sommes⟩ all[é(e)s]
vous ⟨êtes⟩ all[é(e)s]
ils, elles ⟨sont⟩ all[é(e)s]
RTB6 11
je ⟨serai⟩ all[é(e)]
tu ⟨seras⟩ all[é(e)]
il, elle, on ⟨sera⟩ all[é(e)]
nous ⟨serons⟩ all[é(e)s]
vous ⟨serez⟩ all[é(e)s]
ils, elles ⟨seront⟩ all[é(e)s]
RTB7 11
j'⟨étais⟩ all[é(e)]
tu ⟨étais⟩ all[é(e)]
il, elle, on ⟨était⟩ all[é(e)]
nous ⟨étions⟩ all[é(e)s]
vous ⟨étiez⟩ all[é(e)s]
ils, elles ⟨étaient⟩ all[é(e)s]
RTB8 11
je ⟨fus⟩ all[é(e)]
tu ⟨fus⟩ all[é(e)]
il, elle, on ⟨fut⟩ all[é(e)]
nous ⟨fûmes⟩ all[é(e)s]
vous ⟨fûtes⟩ all[é(e)s]
ils, elles ⟨furent⟩ all[é(e)s]
RTB9 12
j'ir[ais]
tu ir[ais]
il, elle, on ir[ait]
nous ir[ions]
vous ir[iez]
ils, elles ir[aient]
RTB10 12
que j'aill[e]
que tu aill[es]
qu'il, elle, on aill[e]
que nous all[ions]
que vous all[iez]
qu'ils, elles aill[ent]
RTB11 12

[va]

all[ons]
all[ez]
)"};

// The input is "se laver" but the table is that of se lever, since the model table is shown
// whatever verb was typed. Simple tenses colour only the reflexive pronoun and leave the endings
// black; in the participle only the agreement is red, levé[(e)]. An elided pronoun touches the
// next word, {t'}⟨es⟩, while a full one keeps its blank, {me} ⟨suis⟩. RTB6 alone is at 10 points.
const CasDoré kSeLever = {"se laver", R"(RTB1 12
je {me} lève
tu {te} lèves
il, elle, on {se} lève
nous {nous} levons
vous {vous} levez
ils, elles {se} lèvent
RTB2 12
je {me} lèverai
tu {te} lèveras
il, elle, on {se} lèvera
nous {nous} lèverons
vous {vous} lèverez
ils, elles {se} lèveront
RTB3 12
je {me} levais
tu {te} levais
il, elle, on {se} levait
nous {nous} levions
vous {vous} leviez
ils, elles {se} levaient
RTB4 12
je {me} levai
tu {te} levas
il, elle, on {se} leva
nous {nous} levâmes
vous {vous} levâtes
ils, elles {se} levèrent
RTB5 11
je {me} ⟨suis⟩ levé[(e)]
tu {t'}⟨es⟩ levé[(e)]
il, elle, on {s'}⟨est⟩ levé[(e)]
nous {nous} ⟨sommes⟩ levé[(e)s]
vous {vous} ⟨êtes⟩ levé[(e)s]
ils, elles {se} ⟨sont⟩ levé[(e)s]
RTB6 10
je {me} ⟨serai⟩ levé[(e)]
tu {te} ⟨seras⟩ levé[(e)]
il, elle, on {se} ⟨sera⟩ levé[(e)]
nous {nous} ⟨serons⟩ levé[(e)s]
vous {vous} ⟨serez⟩ levé[(e)s]
ils, elles {se} ⟨seront⟩ levé[(e)s]
RTB7 11
je {m'}⟨étais⟩ levé[(e)]
tu {t'}⟨étais⟩ levé[(e)]
il, elle, on {s'}⟨était⟩ levé[(e)]
nous {nous} ⟨étions⟩ levé[(e)s]
vous {vous} ⟨étiez⟩ levé[(e)s]
ils, elles {s'}⟨étaient⟩ levé[(e)s]
RTB8 11
je {me} ⟨fus⟩ levé[(e)]
tu {te} ⟨fus⟩ levé[(e)]
il, elle, on {se} ⟨fut⟩ levé[(e)]
nous {nous} ⟨fûmes⟩ levé[(e)s]
vous {vous} ⟨fûtes⟩ levé[(e)s]
ils, elles {se} ⟨furent⟩ levé[(e)s]
RTB9 12
je {me} lèverais
tu {te} lèverais
il, elle, on {se} lèverait
nous {nous} lèverions
vous {vous} lèveriez
ils, elles {se} lèveraient
RTB10 12
que je {me} lève
que tu {te} lèves
qu'il, elle, on {se} lève
que nous {nous} levions
que vous {vous} leviez
qu'ils, elles {se} lèvent
RTB11 12

lève-{toi}

levons-{nous}
levez-{vous}
)"};

// Input "s'amuser" gives the table of s'élever. The pronoun elides according to the word right
// after it: {m'}élève before the verb, but {me} ⟨suis⟩ and {m'}⟨étais⟩ before the auxiliary. The
// compound boxes RTB5 to RTB8 are all at 10 points, unlike those of se lever, so the two tables
// cannot share their sizes.
const CasDoré kSÉlever = {"s'amuser", R"(RTB1 12
je {m'}élève
tu {t'}élèves
il, elle, on {s'}élève
nous {nous} élevons
vous {vous} élevez
ils, elles {s'}élèvent
RTB2 12
je {m'}élèverai
tu {t'}élèveras
il, elle, on {s'}élèvera
nous {nous} élèverons
vous {vous} élèverez
ils, elles {s'}élèveront
RTB3 12
je {m'}élevais
tu {t'}élevais
il, elle, on {s'}élevait
nous {nous} élevions
vous {vous} éleviez
ils, elles {s'}élevaient
RTB4 12
je {m'}élevai
tu {t'}élevas
il, elle, on {s'}éleva
nous {nous} élevâmes
vous {vous} élevâtes
ils, elles {s'}élevèrent
RTB5 10
je {me} ⟨suis⟩ élevé[(e)]
tu {t'}⟨es⟩ élevé[(e)]
il, elle, on {s'}⟨est⟩ élevé[(e)]
nous {nous} ⟨sommes⟩ élevé[(e)s]
vous {vous} ⟨êtes⟩ élevé[(e)s]
ils, elles {se} ⟨sont⟩ élevé[(e)s]
RTB6 10
je {me} ⟨serai⟩ élevé[(e)]
tu {te} ⟨seras⟩ élevé[(e)]
il, elle, on {se} ⟨sera⟩ élevé[(e)]
nous {nous} ⟨serons⟩ élevé[(e)s]
vous {vous} ⟨serez⟩ élevé[(e)s]
ils, elles {se} ⟨seront⟩ élevé[(e)s]
RTB7 10
je {m'}⟨étais⟩ élevé[(e)]
tu {t'}⟨étais⟩ élevé[(e)]
il, elle, on {s'}⟨était⟩ élevé[(e)]
nous {nous} ⟨étions⟩ élevé[(e)s]
vous {vous} ⟨étiez⟩ élevé[(e)s]
ils, elles {s'}⟨étaient⟩ élevé[(e)s]
RTB8 10
je {me} ⟨fus⟩ élevé[(e)]
tu {te} ⟨fus⟩ élevé[(e)]
il, elle, on {se} ⟨fut⟩ élevé[(e)]
nous {nous} ⟨fûmes⟩ élevé[(e)s]
vous {vous} ⟨fûtes⟩ élevé[(e)s]
ils, elles {se} ⟨furent⟩ élevé[(e)s]
RTB9 12
je {m'}élèverais
tu {t'}élèverais
il, elle, on {s'}élèverait
nous {nous} élèverions
vous {vous} élèveriez
ils, elles {s'}élèveraient
RTB10 12
que je {m'}élève
que tu {t'}élèves
qu'il, elle, on {s'}élève
que nous {nous} élevions
que vous {vous} éleviez
qu'ils, elles {s'}élèvent
RTB11 12

élève-{toi}

élevons-{nous}
élevez-{vous}
)"};

}  // namespace

// Each golden table is a parameter of its own, so a mismatch in one verb does not keep the others
// from running.
class TablesFixes : public ::testing::TestWithParam<CasDoré> {};

// The body sets nothing up, so a case must carry all it needs in its input line and its expected
// text.
TEST_P(TablesFixes, TableEntière) { vérifierTableau(GetParam()); }

// No name generator is given, so GoogleTest numbers the cases by position: 0 is être and 4 is
// s'amuser. Moving an entry changes which verb a number in a test report means.
INSTANTIATE_TEST_SUITE_P(Conjugaison, TablesFixes,
                         ::testing::Values(kÊtre, kAvoir, kAller, kSeLever, kSÉlever));

// Whatever verb follows "se " or "s'", the same model table.
TEST(TablesPronominales, LeVerbeQuiSuitNeChangeRien) {
  // Both sides are computed, so this only shows that the two inputs agree; what the shared table
  // must contain is fixed by kSeLever.
  EXPECT_EQ(notationTableau(conjuguerLigne("se souvenir")), notationTableau(conjuguerLigne("se laver")));
  // The typed prefix decides, not the first letter of the verb: "se " before a vowel still gives
  // the table of se lever.
  EXPECT_EQ(notationTableau(conjuguerLigne("se amuser")), notationTableau(conjuguerLigne("se laver")));
  // An -ir verb after "s'" gets the -er table of s'élever, which kSÉlever fixes through
  // "s'amuser".
  EXPECT_EQ(notationTableau(conjuguerLigne("s'enfuir")), notationTableau(conjuguerLigne("s'amuser")));
  // The same holds for a verb that has a model of its own when it is typed without the pronoun.
  EXPECT_EQ(notationTableau(conjuguerLigne("s'asseoir")), notationTableau(conjuguerLigne("s'amuser")));
}
