#include "SonsSdl.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <dlfcn.h>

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

namespace {

void alsaSilencieux(const char*, int, const char*, int, const char*, ...) {}

// ALSA reports each failed probe of a machine without a sound card on the
// terminal through its own error handler, eight lines for one sound. SDL's
// backend loads the same library, so the handler set here holds for it too;
// the library is looked up at run time and stays loaded, and a machine
// without it has nothing to quieten.
void faireTaireAlsa() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using Gestionnaire = void (*)(const char*, int, const char*, int, const char*, ...);
  using Fixer = int (*)(Gestionnaire);
  if (auto fixer = reinterpret_cast<Fixer>(dlsym(alsa, "snd_lib_error_set_handler"))) fixer(&alsaSilencieux);
}

}  // namespace

// One line for the whole run of the program, which has one player.
void SonsSdl::signalerSansSon() {
  if (signalé_) return;
  signalé_ = true;
  std::fputs("Tempira : aucun appareil de son, les sons ne seront pas jou\u00e9s.\n", stderr);
}

SonsSdl::~SonsSdl() {
  for (Lecteur& l : lecteurs_)
    if (l.appareil) SDL_CloseAudioDevice(l.appareil);
  if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SonsSdl::initialiser() {
  if (!essayé_) {
    essayé_ = true;
    faireTaireAlsa();
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audio_) signalerSansSon();
  }
  return audio_ && !sansAppareil_;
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
      // The driver may start and still find no device to open. (A driver
      // that opens one device only refuses the second clip: that is no
      // missing device.)
      const bool autreOuvert =
          std::any_of(lecteurs_.begin(), lecteurs_.end(), [](const Lecteur& autre) { return autre.appareil != 0; });
      if (!l.appareil && !autreOuvert) {
        sansAppareil_ = true;
        signalerSansSon();
      }
    }
  }
  if (!l.appareil || !l.clip) return;
  // A clip played again starts from its beginning.
  SDL_ClearQueuedAudio(l.appareil);
  SDL_QueueAudio(l.appareil, l.clip->échantillons.constData(), Uint32(l.clip->échantillons.size()));
  SDL_PauseAudioDevice(l.appareil, 0);
}
