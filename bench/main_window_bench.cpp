// The real main window in a game, its frames going to the screen through the SDL backend's
// present: RefreshAll after every city changed, one city changed, and the composition of the
// whole window. Read beside BM_FrameMemcpy of the same run.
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

void BM_MainWindowRefreshAllPresent(benchmark::State& state) {
  bench::StartGame(static_cast<int>(state.range(0)), false);
  if (!bench::UseSdlScreen(state)) return;
  const std::int64_t frames = platform::App().FramesShown();
  bool there = true;
  for (auto _ : state) {
    for (int c = TosiFirst; c <= TosiLast; ++c) bench::ChangeCity(c, there);
    there = !there;
    RefreshAll(SketchAlways);
  }
  bench::CountFrames(state, frames);
  bench::LeaveSdlScreen();
}
BENCHMARK(BM_MainWindowRefreshAllPresent)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_MainWindowOneCityPresent(benchmark::State& state) {
  bench::StartGame(1, false);
  if (!bench::UseSdlScreen(state)) return;
  const int city = static_cast<int>(state.range(0));
  // The map view shows the city, as when the player watches it change.
  ScrollMMapTo(Tosi[city].MapX + kTosiAreaWidth / 2, Tosi[city].MapY + kTosiAreaHeight / 2, 100);
  const std::int64_t frames = platform::App().FramesShown();
  bool there = true;
  for (auto _ : state) {
    bench::ChangeCity(city, there);
    there = !there;
    DrawMMapTosi(MMapSingle, city);
  }
  bench::CountFrames(state, frames);
  bench::LeaveSdlScreen();
}
BENCHMARK(BM_MainWindowOneCityPresent)->Arg(1)->Arg(17)->Unit(benchmark::kMicrosecond);

void BM_MainWindowCompose(benchmark::State& state) {
  bench::StartGame(1, false);
  for (auto _ : state) {
    Form1->MarkDirty();
    benchmark::DoNotOptimize(Form1->Render().Row(0));
  }
}
BENCHMARK(BM_MainWindowCompose)->Unit(benchmark::kMicrosecond);

}  // namespace
