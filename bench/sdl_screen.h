#pragma once
// The running program moved onto the real SDL backend for a benchmark, on the dummy video driver
// unless SDL_VIDEODRIVER names another, or on the X display the environment names, and back onto
// a headless one afterwards.
#include <benchmark/benchmark.h>

namespace bench {

// False, with the benchmark skipped, when SDL has no video here. Every visible window gets its
// first frame.
bool UseSdlScreen(benchmark::State& state);
// The same on the X display of DISPLAY, at the factor `scale`, each frame presented as the game
// presents it (the X server's shared-memory image). False, with the benchmark skipped, when there
// is no X display.
bool UseX11Screen(benchmark::State& state, int scale);
void LeaveSdlScreen();

}  // namespace bench
