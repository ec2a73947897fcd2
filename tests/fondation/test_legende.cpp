// The rule of the labels with a box of their own, on a label alone.
#include <QLabel>

#include "Apparence.h"
#include "Legende.h"
#include "LegendeEntiere.h"

namespace {

QFont times(double points, bool gras = false) {
  return apparence::police(QStringLiteral("Times New Roman"), points, gras);
}

// The check of the label tests sees a cut caption on its pixels: cut at both
// sides, at one, at its top or at the feet of its letters, framed or not.
TEST(LégendeEntière, VoitUneLégendeCoupée) {
  struct Cas {
    const char* texte;
    Qt::Alignment alignement;
    QSize taille;
    bool cadre;
    bool entière;
  };
  const Cas cas[] = {
      {"Jean-Baptiste", Qt::AlignCenter, {200, 40}, true, true},
      {"Jean-Baptiste", Qt::AlignCenter, {200, 40}, false, true},
      {"Jean-Baptiste Lefèvre-Dupont", Qt::AlignCenter, {200, 40}, true, false},
      {"Jean-Baptiste Lefèvre-Dupont", Qt::AlignCenter, {200, 40}, false, false},
      {"Jean-Baptiste Lefèvre-Dupont", Qt::AlignLeft | Qt::AlignVCenter, {200, 40}, false, false},
      {"Éléonore", Qt::AlignLeft | Qt::AlignBottom, {200, 20}, false, false},
      {"Éléonore", Qt::AlignLeft | Qt::AlignBottom, {200, 40}, false, true},
      {"gypje", Qt::AlignLeft | Qt::AlignTop, {200, 25}, true, false},
  };
  for (const Cas& c : cas) {
    QLabel l(QString::fromUtf8(c.texte));
    l.setFont(times(18));
    l.setAlignment(c.alignement);
    if (c.cadre) l.setFrameShape(QFrame::Box);
    l.resize(c.taille);
    EXPECT_EQ(bool(légendeEntière(&l)), c.entière) << c.texte << " " << c.taille.height();
  }
}

// The fit changes the font and leaves the box alone. The size found must be a multiple of 0.25:
// 17.75 * 4 = 71 is whole, 17.8 * 4 = 71.2 is not.
TEST(Légende, UneLégendeTropLongueDescendParQuartsDePointJusquÀCeQuElleTienne) {
  Légende l;
  l.setFont(times(18));
  l.setAlignment(Qt::AlignCenter);
  l.setGeometry(apparence::rect(0, 0, 4455, 495));
  l.setText(QStringLiteral("Verbes du 3e groupe en ire et ivre"));
  const double taille = l.font().pointSizeF();
  EXPECT_LT(taille, 18);
  EXPECT_GE(taille, apparence::kTailleMinimale);
  EXPECT_DOUBLE_EQ(taille * 4, std::floor(taille * 4));
  EXPECT_TRUE(légendeEntière(&l));
  EXPECT_EQ(l.geometry(), apparence::rect(0, 0, 4455, 495));
  // A box twice as wide holds it at the design's font (fitted, at the
  // latest, before the label is drawn).
  l.resize(l.width() * 2, l.height());
  // grab() draws the label, which forces any fit still pending after the resize.
  l.grab();
  EXPECT_EQ(l.font(), times(18));
}

TEST(Légende, CeQuiNeTientJamaisSÉcritÀLaTailleMinimale) {
  Légende l;
  l.setFont(times(12, true));
  l.setGeometry(0, 0, 40, 20);
  l.setText(QStringLiteral("Nombre de réponses justes au premier essai :"));
  EXPECT_DOUBLE_EQ(l.font().pointSizeF(), apparence::kTailleMinimale);
  EXPECT_TRUE(l.font().bold());
  // An empty text fits, so the design's font returns: the reduced size has not replaced it.
  l.setText(QString());
  EXPECT_EQ(l.font(), times(12, true));
}

TEST(Légende, UneLégendeChangéeSansPasserParElleSAjusteAvantDÊtreDessinée) {
  Légende l;
  l.setFont(times(18.75, true));
  l.setAlignment(Qt::AlignCenter);
  l.setGeometry(apparence::rect(0, 0, 3975, 495));
  // QLabel::setText is not virtual, so a call through this pointer bypasses the label's own
  // version and the fit has to come at drawing time.
  QLabel* simple = &l;
  simple->setText(QStringLiteral("Jean-Baptiste Lefèvre-Dupont"));
  l.grab();
  EXPECT_LT(l.font().pointSizeF(), 18.75);
  EXPECT_TRUE(légendeEntière(&l));
  écrireLégende(simple, QStringLiteral("Léa"));
  // No grab() here: écrireLégende fits the label at once, even through a QLabel pointer.
  EXPECT_EQ(l.font(), times(18.75, true));
}

TEST(Légende, UnePoliceDonnéeDuDehorsDevientCelleDuDessin) {
  Légende l;
  l.setGeometry(apparence::rect(0, 0, 1815, 495));
  l.setText(QStringLiteral("CM2 A"));
  l.setFont(times(18.75, true));
  EXPECT_EQ(l.policeDessin(), times(18.75, true));
  EXPECT_EQ(l.font(), times(18.75, true));
  l.setFont(times(40));
  // policeDessin() keeps the 40 points asked for, while font() gives the reduced size in use.
  EXPECT_EQ(l.policeDessin(), times(40));
  EXPECT_LT(l.font().pointSizeF(), 40);
  EXPECT_TRUE(légendeEntière(&l));
}

TEST(Légende, UnNomAvecDesChevronsSeLitTelQuel) {
  // QLabel's default format would take these tags for rich text and show a bold name without them.
  Légende l(nullptr, QStringLiteral("<b>Léa</b>"));
  EXPECT_EQ(l.textFormat(), Qt::PlainText);
}

}  // namespace

// The one shrink-to-fit rule of the captions and the tense boxes: the start
// size when it fits, else the largest quarter point below it that fits, else
// the smallest size, said not to fit; sizes are tried from the top down.
TEST(TailleQuiTient, LaPlusGrandeTailleQuiTientParQuartsDePoint) {
  struct Cas {
    double départ, plusGrandeQuiTient, attendue;
    bool tient;
    int essais;
  };
  const Cas cas[] = {
      {12, 12, 12, true, 1},
      {12, 20, 12, true, 1},
      {12, 11.75, 11.75, true, 2},
      {12, 9.6, 9.5, true, 11},
      {11.25, 6, 6, true, 22},
      {12, 5.9, 6, false, 25},
      {5, 4, 5, false, 1},
  };
  for (const Cas& c : cas) {
    std::vector<double> essayées;
    bool tient = !c.tient;
    const double taille = apparence::tailleQuiTient(
        c.départ, apparence::kTailleMinimale,
        [&](double points) {
          essayées.push_back(points);
          return points <= c.plusGrandeQuiTient;
        },
        &tient);
    EXPECT_EQ(taille, c.attendue) << c.départ << " " << c.plusGrandeQuiTient;
    EXPECT_EQ(tient, c.tient) << c.départ << " " << c.plusGrandeQuiTient;
    ASSERT_EQ(int(essayées.size()), c.essais) << c.départ << " " << c.plusGrandeQuiTient;
    for (size_t i = 1; i < essayées.size(); ++i) EXPECT_EQ(essayées[i], essayées[i - 1] - 0.25);
  }
}
