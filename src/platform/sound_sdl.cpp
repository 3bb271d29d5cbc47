// The audio device through SDL. Samples are queued on the device, which SDL's own audio thread
// drains; the game's thread never waits for a sound.
#include <SDL2/SDL.h>

#include "platform/sound.h"

namespace platform {
namespace {

class SdlAudioOutput final : public AudioOutput {
 public:
  ~SdlAudioOutput() override {
    Close();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Start(const WavFormat& format, std::span<const std::uint8_t> samples) override {
    Close();
    if (!Initialise()) return false;
    // Each sound opens the device in its own format; SDL converts to what the hardware takes.
    SDL_AudioSpec wanted{};
    wanted.freq = format.sample_rate;
    wanted.format = format.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    wanted.channels = static_cast<Uint8>(format.channels);
    wanted.samples = 4096;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) return false;
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) {
      Close();
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void Stop() override { Close(); }

 private:
  // A machine without audio is tried once only.
  bool Initialise() {
    if (!tried_) {
      tried_ = true;
      initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    return initialised_;
  }

  void Close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  bool tried_ = false;
  bool initialised_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

AudioOutput& SystemAudioOutput() {
  static SdlAudioOutput output;
  return output;
}

}  // namespace platform
