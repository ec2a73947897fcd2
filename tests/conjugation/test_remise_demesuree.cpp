// A hand-off whose line is far too long to be an infinitive opens the table
// at once, as an empty hand-off does.
#include <QElapsedTimer>
#include <QLabel>
#include <QTextEdit>

#include "DossierTest.h"
#include "Faux.h"
#include "FenetreConjug.h"
#include "FenetresConjugaison.h"
#include "Programme.h"

using RemiseDémesurée = DossierTest;

TEST_F(RemiseDémesurée, LaTableSOuvreSansAttendreEtSansRienConjuguer) {
  Fakes f;
  Programme p{f.services};
  enregistrerFenêtresConjugaison(p);
  const QStringList remise{QString(1024 * 1024, 'a')};
  QElapsedTimer montre;
  montre.start();
  p.montrer("frmConjug", remise);
  EXPECT_LT(montre.elapsed(), 500);
  auto* w = p.fenêtre<FenêtreConjug>("frmConjug");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->lblInfinitif->text(), "se laver");
  for (int i = 0; i < 11; ++i) EXPECT_EQ(w->RTB[i]->toPlainText(), "") << i;
  p.fermerTout();
}
