#pragma once
// The running program moved onto the real SDL backend for a benchmark, on the dummy video driver
// unless SDL_VIDEODRIVER names another, and back onto a headless one afterwards.
#include <benchmark/benchmark.h>

namespace bench {

// False, with the benchmark skipped, when SDL has no video here. Every visible window gets its
// first frame.
bool UseSdlScreen(benchmark::State& state);
void LeaveSdlScreen();

}  // namespace bench
