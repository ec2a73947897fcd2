#pragma once
// The three recorded clips of the drills (RIFF WAVE, embedded as
// ":/sons/<name>.wav"), played through SDL2 without waiting. A machine with
// no audio device plays nothing, says so once on the terminal and goes on.
#include <QByteArray>
#include <QString>
#include <SDL.h>
#include <array>
#include <optional>

#include "Services.h"

namespace sons {

QString ressource(Son son);

// A clip as SDL decodes it (MS ADPCM included) to play it.
struct ClipDécodé {
  SDL_AudioSpec spec{};
  QByteArray échantillons;
  int images() const;  // sample frames
};
std::optional<ClipDécodé> décoder(Son son);

}  // namespace sons

class SonsSdl : public ISons {
 public:
  SonsSdl() = default;
  ~SonsSdl() override;
  SonsSdl(const SonsSdl&) = delete;
  SonsSdl& operator=(const SonsSdl&) = delete;

  void jouer(Son son) override;
  // False once it is known that this machine has no sound.
  bool disponible() const { return !essayé_ || (audio_ && !sansAppareil_); }

 private:
  struct Lecteur {
    std::optional<sons::ClipDécodé> clip;
    SDL_AudioDeviceID appareil = 0;
    bool essayé = false;
  };
  bool initialiser();
  void signalerSansSon();

  bool essayé_ = false;
  bool audio_ = false;
  bool sansAppareil_ = false;
  bool signalé_ = false;
  std::array<Lecteur, 3> lecteurs_{};
};
