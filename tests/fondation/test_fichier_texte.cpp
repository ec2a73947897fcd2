#include <sys/resource.h>

#include <csignal>

#include "Cp1252.h"
#include "DossierTest.h"
#include "FichierTexte.h"

using FichierTexte = DossierTest;

TEST_F(FichierTexte, ÉcritEnWindows1252AvecCrLfAprèsChaqueLigne) {
  ASSERT_TRUE(fichier::écrireLignes("a.txt", {QStringLiteral("Zoé"), QString(), QStringLiteral("cœur 5 €")}));
  EXPECT_EQ(octets("a.txt"), QByteArray("Zo\xE9\r\n\r\nc\x9C" "ur 5 \x80\r\n"));
}

TEST_F(FichierTexte, LitCrLfLfEtDernièreLigneSansFin) {
  écrireOctets("b.txt", QByteArray("un\r\ndeux\ntrois\r\n\r\nqu\xE2tre"));
  EXPECT_EQ(*fichier::lireLignes("b.txt"),
            (QStringList{"un", "deux", "trois", "", QStringLiteral("quâtre")}));
  écrireOctets("c.txt", QByteArray("seule\r\n"));
  EXPECT_EQ(*fichier::lireLignes("c.txt"), QStringList{"seule"});
  écrireOctets("vide.txt", QByteArray());
  EXPECT_TRUE(fichier::lireLignes("vide.txt")->isEmpty());
  EXPECT_FALSE(fichier::lireLignes("absent.txt").has_value());
  EXPECT_FALSE(fichier::lirePremièreLigne("vide.txt").has_value());
  EXPECT_EQ(*fichier::lirePremièreLigne("b.txt"), "un");
}

TEST_F(FichierTexte, UnCaractèreHorsWindows1252NeDevientJamaisPointDInterrogation) {
  ASSERT_TRUE(fichier::écrireLignes("l.txt", {"ancien"}));
  EXPECT_FALSE(fichier::écrireLignes("l.txt", {"nouveau", QStringLiteral("Łukasz")}));
  EXPECT_EQ(octets("l.txt"), QByteArray("ancien\r\n"));
  EXPECT_FALSE(fichier::ajouterLignes("l.txt", {QStringLiteral("日本")}));
  EXPECT_EQ(octets("l.txt"), QByteArray("ancien\r\n"));
}

TEST_F(FichierTexte, AjouteEnFinEtCréeLeFichierAbsent) {
  ASSERT_TRUE(fichier::ajouterLignes("r.txt", {"l1", ""}));
  ASSERT_TRUE(fichier::ajouterLignes("r.txt", {"l2", ""}));
  EXPECT_EQ(octets("r.txt"), QByteArray("l1\r\n\r\nl2\r\n\r\n"));
}

TEST_F(FichierTexte, SupprimeEtExiste) {
  ASSERT_TRUE(fichier::écrireLignes("s.txt", {"x"}));
  EXPECT_TRUE(fichier::existe("s.txt"));
  EXPECT_TRUE(fichier::supprimer("s.txt"));
  EXPECT_FALSE(fichier::existe("s.txt"));
  EXPECT_TRUE(fichier::supprimer("s.txt"));
}

TEST(Cp1252, ToutOctetRevientTelQuel) {
  QByteArray tous;
  for (int i = 0; i < 256; ++i) tous.append(static_cast<char>(i));
  bool ok = false;
  EXPECT_EQ(cp1252::encoder(cp1252::décoder(tous), &ok), tous);
  EXPECT_TRUE(ok);
  EXPECT_EQ(cp1252::décoder("\x80\x8C\x9C\x92"), QStringLiteral("€Œœ’"));
  EXPECT_FALSE(cp1252::encodable(QStringLiteral("ă")));
}

TEST_F(FichierTexte, UnAjoutQuiÉchoueEnCoursDeRouteEstRepris) {
  ASSERT_TRUE(fichier::écrireLignes("r.txt", {"ancien", ""}));
  // The file may not grow past 20 bytes: the second record fails part way.
  struct rlimit ancienne {};
  getrlimit(RLIMIT_FSIZE, &ancienne);
  const auto ancienSignal = signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = ancienne;
  limite.rlim_cur = 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  const bool écrit = fichier::ajouterLignes("r.txt", {QString(30, QLatin1Char('x')), ""});
  setrlimit(RLIMIT_FSIZE, &ancienne);
  signal(SIGXFSZ, ancienSignal);
  EXPECT_FALSE(écrit);
  EXPECT_EQ(octets("r.txt"), QByteArray("ancien\r\n\r\n"));
}
