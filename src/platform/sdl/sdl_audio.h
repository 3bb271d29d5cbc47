#pragma once
// The one way into SDL audio for the beep and the sound files. Each open device holds the audio
// system, which starts with the first and stops after the last; on a machine without a sound device
// the sound library's own complaints are kept off the terminal and a single line, the first time
// only, says that the game plays silently.
#include <SDL2/SDL.h>

namespace platform {

// An open device for `wanted` (SDL converts to what the hardware takes), or 0 when there is none.
SDL_AudioDeviceID OpenSdlAudioDevice(const SDL_AudioSpec& wanted);
// Closes a device that OpenSdlAudioDevice opened (0: nothing).
void CloseSdlAudioDevice(SDL_AudioDeviceID device);

}  // namespace platform
