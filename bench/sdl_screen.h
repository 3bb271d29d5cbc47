#pragma once
// The running program moved onto the real SDL backend for a benchmark, on the dummy video driver
// unless SDL_VIDEODRIVER names another, or on the X display the environment names, and back onto
// a headless one afterwards.
#include <benchmark/benchmark.h>

namespace bench {

// False, with the benchmark skipped, when SDL has no video here. Every visible window gets its
// first frame.
bool UseSdlScreen(benchmark::State& state);
// The same on the X display of DISPLAY, at the factor `scale`, each frame presented the way the
// game chooses, or through SDL's texture framebuffer on OpenGL when `texture_framebuffer` (as a
// player's SDL_FRAMEBUFFER_ACCELERATION=1 asks, and as SDL did by itself). False, with the
// benchmark skipped, when there is no X display.
bool UseX11Screen(benchmark::State& state, int scale, bool texture_framebuffer);
void LeaveSdlScreen();

}  // namespace bench
