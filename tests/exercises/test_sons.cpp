// The three clips: their WAV format fields, their decoding by SDL and the
// SDL player on a machine with and without sound.
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include "SonsSdl.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

struct FormatWav {
  int format = 0, canaux = 0, fréquence = 0, bits = 0, bloc = 0;
  qint64 images = -1;  // from the fact chunk, or the data size for PCM
};

// Reads the fields of a RIFF WAVE file chunk by chunk.
FormatWav lireFormat(const QByteArray& o) {
  FormatWav f;
  if (o.left(4) != "RIFF" || o.mid(8, 4) != "WAVE") return f;
  auto u16 = [&](qsizetype i) { return int(qFromLittleEndian<quint16>(o.constData() + i)); };
  auto u32 = [&](qsizetype i) { return qint64(qFromLittleEndian<quint32>(o.constData() + i)); };
  qint64 données = -1, fact = -1;
  for (qsizetype i = 12; i + 8 <= o.size();) {
    const QByteArray id = o.mid(i, 4);
    const qint64 taille = u32(i + 4);
    if (id == "fmt ") {
      f.format = u16(i + 8);
      f.canaux = u16(i + 10);
      f.fréquence = int(u32(i + 12));
      f.bloc = u16(i + 20);
      f.bits = u16(i + 22);
    } else if (id == "fact") {
      fact = u32(i + 8);
    } else if (id == "data") {
      données = taille;
    }
    i += 8 + taille + (taille & 1);
  }
  if (fact >= 0)
    f.images = fact;
  else if (données >= 0 && f.bloc > 0)
    f.images = données / f.bloc;
  return f;
}

struct CasClip {
  Son son;
  const char* nom;
  int format, canaux, fréquence, bits, bloc;
  qint64 images;
  friend void PrintTo(const CasClip& c, std::ostream* os) { *os << c.nom; }
};

class Clip : public ::testing::TestWithParam<CasClip> {};

TEST_P(Clip, FormatDuTableau) {
  const CasClip& c = GetParam();
  QFile f(sons::ressource(c.son));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nom;
  const FormatWav lu = lireFormat(f.readAll());
  EXPECT_EQ(lu.format, c.format);
  EXPECT_EQ(lu.canaux, c.canaux);
  EXPECT_EQ(lu.fréquence, c.fréquence);
  EXPECT_EQ(lu.bits, c.bits);
  EXPECT_EQ(lu.bloc, c.bloc);
  EXPECT_EQ(lu.images, c.images);
}

TEST_P(Clip, SdlLeDécodeEnEntier) {
  const CasClip& c = GetParam();
  const auto clip = sons::décoder(c.son);
  ASSERT_TRUE(clip.has_value()) << SDL_GetError();
  EXPECT_EQ(clip->spec.freq, c.fréquence);
  EXPECT_EQ(clip->spec.channels, c.canaux);
  EXPECT_EQ(clip->spec.format, AUDIO_S16LSB);
  EXPECT_EQ(clip->images(), c.images);
}

INSTANTIATE_TEST_SUITE_P(
    Sons, Clip,
    ::testing::Values(CasClip{Son::Réponse, "SonReponse", 2, 2, 22050, 4, 1024, 46553},
                      CasClip{Son::Bravo, "SonBravo", 1, 1, 22050, 16, 2, 34992},
                      CasClip{Son::Fin, "SonFin", 1, 2, 22050, 16, 4, 20191}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(LecteurSdl, JoueLesTroisClipsSansAttendre) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  {
    SonsSdl lecteur;
    // Nearly seven seconds of sound, handed over without waiting for it.
    QElapsedTimer chrono;
    chrono.start();
    for (Son s : {Son::Réponse, Son::Bravo, Son::Fin, Son::Réponse}) lecteur.jouer(s);
    EXPECT_LT(chrono.elapsed(), 1500);
    EXPECT_TRUE(lecteur.disponible());
  }
  qunsetenv("SDL_AUDIODRIVER");
}

TEST(LecteurSdl, SansAppareilDeSonRienNEstJouéEtLeProgrammeContinue) {
  qputenv("SDL_AUDIODRIVER", "aucun");
  {
    SonsSdl lecteur;
    lecteur.jouer(Son::Bravo);
    lecteur.jouer(Son::Fin);
    EXPECT_FALSE(lecteur.disponible());
  }
  qunsetenv("SDL_AUDIODRIVER");
}

// What the program prints on the terminal while `corps` runs.
template <class F>
std::string sortieErreur(F corps) {
  std::fflush(stderr);
  const int sauvée = dup(2);
  FILE* capture = std::tmpfile();
  dup2(fileno(capture), 2);
  corps();
  std::fflush(stderr);
  dup2(sauvée, 2);
  close(sauvée);
  std::string texte;
  std::rewind(capture);
  for (int c; (c = std::fgetc(capture)) != EOF;) texte += char(c);
  std::fclose(capture);
  return texte;
}

// Through ALSA on a machine that has no sound card (as this one may have):
// at most the program's own line, none of ALSA's.
TEST(LecteurSdl, SansCarteSonAuPlusUneLigneSurLeTerminal) {
  qputenv("SDL_AUDIODRIVER", "alsa");
  bool disponible = true;
  const std::string sortie = sortieErreur([&] {
    SonsSdl lecteur;
    for (Son s : {Son::Réponse, Son::Bravo, Son::Fin, Son::Réponse}) lecteur.jouer(s);
    disponible = lecteur.disponible();
  });
  qunsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(sortie.find("ALSA"), std::string::npos) << sortie;
  if (disponible)
    EXPECT_EQ(sortie, "");
  else
    EXPECT_EQ(sortie, "Tempira : aucun appareil de son, les sons ne seront pas jou\u00e9s.\n");
}

}  // namespace
