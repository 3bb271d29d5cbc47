// The real main window in a game on a real X server (the display DISPLAY names, for instance a
// virtual one without a GPU), its frames going out through the SDL backend's present: the whole
// window, and one changed city. Each at the factors 1, 2 and 3, through the X server's
// shared-memory image, the only path the game presents on. Read beside
// BM_FrameMemcpy of a frame of the same scale in the same run; without an X display they are
// skipped. The factor 3 wants a screen of 1900 x 1280 or more.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game_session.h"
#include "platform/application.h"
#include "sdl_screen.h"
#include "state/tables.h"
#include "ui/draw_mmap.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/refresh.h"

namespace {

constexpr int kCity = 17;

// The game at the player's first prompt, its windows on the X display; false when skipped.
bool StartOnX11(benchmark::State& state) {
  bench::StartGame(1, false);
  return bench::UseX11Screen(state, static_cast<int>(state.range(0)));
}

void BM_X11MainWindowWholePresent(benchmark::State& state) {
  if (!StartOnX11(state)) return;
  const std::int64_t frames = platform::App().FramesShown();
  for (auto _ : state) {
    Form1->MarkDirty();
    platform::App().ProcessMessages();
  }
  bench::CountFrames(state, frames);
  bench::LeaveSdlScreen();
}
BENCHMARK(BM_X11MainWindowWholePresent)
    ->Arg(1)->Arg(2)->Arg(3)
    ->ArgName("scale")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_X11MainWindowOneCityPresent(benchmark::State& state) {
  if (!StartOnX11(state)) return;
  // The map view shows the city, as when the player watches it change.
  ScrollMMapTo(Tosi[kCity].MapX + kTosiAreaWidth / 2, Tosi[kCity].MapY + kTosiAreaHeight / 2, 100);
  platform::App().ProcessMessages();
  const std::int64_t frames = platform::App().FramesShown();
  bool there = true;
  for (auto _ : state) {
    bench::ChangeCity(kCity, there);
    there = !there;
    DrawMMapTosi(MMapSingle, kCity);
  }
  bench::CountFrames(state, frames);
  bench::LeaveSdlScreen();
}
BENCHMARK(BM_X11MainWindowOneCityPresent)
    ->Arg(1)->Arg(2)->Arg(3)
    ->ArgName("scale")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
