// The two pronominal model tables serve every pronominal input.
#include <gtest/gtest.h>

#include "Notation.h"

// Whatever verb follows "se " or "s'", the same model table.
TEST(TablesPronominales, LeVerbeQuiSuitNeChangeRien) {
  EXPECT_EQ(notationTableau(conjuguerLigne("se souvenir")), notationTableau(conjuguerLigne("se laver")));
  EXPECT_EQ(notationTableau(conjuguerLigne("se amuser")), notationTableau(conjuguerLigne("se laver")));
  EXPECT_EQ(notationTableau(conjuguerLigne("s'enfuir")), notationTableau(conjuguerLigne("s'amuser")));
  EXPECT_EQ(notationTableau(conjuguerLigne("s'asseoir")), notationTableau(conjuguerLigne("s'amuser")));
}
