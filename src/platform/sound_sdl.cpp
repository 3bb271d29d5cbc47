// The audio device through SDL. Samples are queued on the device, which SDL's own audio thread
// drains; the game's thread never waits for a sound.
#include <SDL2/SDL.h>

#include "platform/sdl/sdl_audio.h"
#include "platform/sound.h"

namespace platform {
namespace {

class SdlAudioOutput final : public AudioOutput {
 public:
  ~SdlAudioOutput() override { Close(); }

  bool Start(const WavFormat& format, std::span<const std::uint8_t> samples) override {
    Close();
    // Each sound opens the device in its own format; SDL converts to what the hardware takes.
    SDL_AudioSpec wanted{};
    wanted.freq = format.sample_rate;
    wanted.format = format.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    wanted.channels = static_cast<Uint8>(format.channels);
    wanted.samples = 4096;
    device_ = OpenSdlAudioDevice(wanted);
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
  void Close() {
    CloseSdlAudioDevice(device_);
    device_ = 0;
  }

  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

AudioOutput& SystemAudioOutput() {
  static SdlAudioOutput output;
  return output;
}

}  // namespace platform
