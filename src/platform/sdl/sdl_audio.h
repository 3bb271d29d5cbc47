#pragma once
// The one way into SDL audio for the beep and the sound files. The audio system is started on first
// use; on a machine without a sound device the sound library's own complaints are kept off the
// terminal and a single line, the first time only, says that the game plays silently.
#include <SDL2/SDL.h>

namespace platform {

// An open device for `wanted` (SDL converts to what the hardware takes), or 0 when there is none.
SDL_AudioDeviceID OpenSdlAudioDevice(const SDL_AudioSpec& wanted);

}  // namespace platform
