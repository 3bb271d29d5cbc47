#pragma once
// The running program moved onto the real SDL backend for a benchmark, on the dummy video driver
// or on the X display the environment names, and back onto a headless one afterwards. A benchmark
// is only worth its name on the driver it says: the backend is refused when SDL opened another.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/backend.h"
#include "x_server_cpu.h"

namespace bench {

// Where the windows of a benchmark's game go.
enum class Screen {
  kNone,   // nowhere: the headless backend alone
  kDummy,  // the SDL backend at scale 1 on the dummy video driver
  kX11,    // the SDL backend on the X display of DISPLAY, at a scale given
};

// The SDL backend on `screen` (kDummy or kX11) at the factor `scale`, the backend in use closed
// first: SDL keeps the video driver of a backend still open, and one opened beside it would get
// that driver instead of its own. Null, with `error` saying why, when it cannot be opened or SDL
// opened another video driver.
std::unique_ptr<platform::Backend> OpenScreen(Screen screen, int scale, std::string& error);

// The program moved onto the SDL backend on the dummy video driver; false, with the benchmark
// stopped with an error, when it cannot be. Every visible window gets its first frame.
bool UseSdlScreen(benchmark::State& state);
// The same on the X display of DISPLAY, at the factor `scale`, each frame presented as the game
// presents it. The windows are on screen, their first frames shown, before it returns.
bool UseX11Screen(benchmark::State& state, int scale);
// Returns once `server` has done all it was sent and the game has answered the events it sent
// back (a window mapped and exposed gets its frame then).
void Settle(const XServer& server);
void LeaveSdlScreen();

}  // namespace bench
