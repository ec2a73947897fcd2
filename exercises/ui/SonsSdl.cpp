#include "SonsSdl.h"

#include <QFile>

namespace sons {

QString ressource(Son son) {
  switch (son) {
    case Son::Réponse: return QStringLiteral(":/sons/SonReponse.wav");
    case Son::Bravo: return QStringLiteral(":/sons/SonBravo.wav");
    case Son::Fin: return QStringLiteral(":/sons/SonFin.wav");
  }
  return {};
}

int ClipDécodé::images() const {
  const int octetsParImage = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  return octetsParImage > 0 ? int(échantillons.size() / octetsParImage) : 0;
}

std::optional<ClipDécodé> décoder(Son son) {
  QFile f(ressource(son));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray octets = f.readAll();
  SDL_RWops* flux = SDL_RWFromConstMem(octets.constData(), int(octets.size()));
  if (!flux) return std::nullopt;
  // The MS ADPCM clip ends inside its last block: its fact chunk says where.
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
  ClipDécodé clip;
  Uint8* tampon = nullptr;
  Uint32 longueur = 0;
  if (!SDL_LoadWAV_RW(flux, 1, &clip.spec, &tampon, &longueur)) return std::nullopt;
  clip.échantillons = QByteArray(reinterpret_cast<const char*>(tampon), qsizetype(longueur));
  SDL_FreeWAV(tampon);
  return clip;
}

}  // namespace sons

SonsSdl::~SonsSdl() {
  for (Lecteur& l : lecteurs_)
    if (l.appareil) SDL_CloseAudioDevice(l.appareil);
  if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SonsSdl::initialiser() {
  if (!essayé_) {
    essayé_ = true;
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  return audio_;
}

void SonsSdl::jouer(Son son) {
  if (!initialiser()) return;
  Lecteur& l = lecteurs_[static_cast<size_t>(son)];
  if (!l.essayé) {
    l.essayé = true;
    l.clip = sons::décoder(son);
    if (l.clip) {
      SDL_AudioSpec voulu = l.clip->spec;
      voulu.callback = nullptr;
      voulu.userdata = nullptr;
      l.appareil = SDL_OpenAudioDevice(nullptr, 0, &voulu, nullptr, 0);
    }
  }
  if (!l.appareil || !l.clip) return;
  // A clip played again starts from its beginning.
  SDL_ClearQueuedAudio(l.appareil);
  SDL_QueueAudio(l.appareil, l.clip->échantillons.constData(), Uint32(l.clip->échantillons.size()));
  SDL_PauseAudioDevice(l.appareil, 0);
}
