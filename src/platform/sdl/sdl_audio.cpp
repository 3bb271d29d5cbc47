#include "platform/sdl/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

// Sends the process's standard error to /dev/null while it lives: the audio back ends (ALSA above
// all) print several lines of their own when they find no device.
class SilencedStderr {
 public:
  SilencedStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~SilencedStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  SilencedStderr(const SilencedStderr&) = delete;
  SilencedStderr& operator=(const SilencedStderr&) = delete;

 private:
  int saved_ = -1;
};

bool told_no_device = false;

}  // namespace

SDL_AudioDeviceID OpenSdlAudioDevice(const SDL_AudioSpec& wanted) {
  SDL_AudioDeviceID device = 0;
  {
    const SilencedStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
      if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (device == 0 && !told_no_device) {
    told_no_device = true;
    std::fprintf(stderr, "vantrel: no sound device was found; the game plays without sound\n");
  }
  return device;
}

void CloseSdlAudioDevice(SDL_AudioDeviceID device) {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
