// The real main window in a game on a real X server (the display DISPLAY names, for instance a
// virtual one without a GPU), its frames going out through the SDL backend's present at the
// factors 1, 2 and 3: the whole window, every pixel of it changed, and one changed city. The time
// of a frame is the CPU the game and the X server spend on it, the server's copy of the frame
// done. Read beside BM_FrameMemcpy of a frame of the same scale in the same run; without an X
// display they stop with an error. The factor 3 wants a screen of 1900 x 1280 or more.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game_session.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_screen.h"
#include "state/tables.h"
#include "ui/draw_mmap.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/refresh.h"
#include "x_server_cpu.h"

namespace {

constexpr int kCity = 17;

// The game at the player's first prompt, its windows on the X display at the benchmark's factor;
// none, with the benchmark stopped, when it cannot be.
std::optional<bench::XServer> StartOnX11(benchmark::State& state) {
  bench::StartGame(1, false);
  if (!bench::UseX11Screen(state, static_cast<int>(state.range(0)))) return std::nullopt;
  std::optional<bench::XServer> server = bench::XServer::OfDisplay();
  if (!server) state.SkipWithError("the X server of DISPLAY is not a local process whose CPU can be read");
  return server;
}

// The counters of a present benchmark: the frames and the screen pixels sent per iteration, and
// the game's and the server's shares of the time (frames the game itself put on screen only).
void CountPresent(benchmark::State& state, const bench::DrawingCpu& cpu, std::int64_t frames, std::int64_t sent) {
  bench::CountFrames(state, frames);
  const double pixels = static_cast<double>(platform::PixelsSentOf(platform::App().GetBackend()) - sent);
  state.counters["kpixel_sent"] = benchmark::Counter(pixels / 1e3, benchmark::Counter::kAvgIterations);
  state.counters["game_cpu_ms"] = benchmark::Counter(cpu.GameMs(), benchmark::Counter::kAvgIterations);
  state.counters["x_server_cpu_ms"] = benchmark::Counter(cpu.ServerMs(), benchmark::Counter::kAvgIterations);
}

// The main window's picture and its negative, presented in turn: every pixel changes at every
// frame, as when the whole window is drawn anew.
void BM_X11MainWindowWholePresent(benchmark::State& state) {
  const std::optional<bench::XServer> server = StartOnX11(state);
  if (!server) return;
  platform::Backend& backend = platform::App().GetBackend();
  const platform::Bitmap shown = Form1->Render();
  platform::Bitmap negative = shown;
  for (int y = 0; y < negative.Height(); ++y) {
    platform::Color* row = negative.Row(y);
    for (int x = 0; x < negative.Width(); ++x) row[x] ^= 0xFFFFFFu;
  }
  const platform::Rect whole{0, 0, shown.Width(), shown.Height()};
  bench::DrawingCpu cpu(&*server);
  const std::int64_t sent = platform::PixelsSentOf(backend);
  const std::int64_t frames = platform::App().FramesShown();
  bool flip = true;
  for (auto _ : state) {
    cpu.Start();
    backend.Present(*Form1, flip ? negative : shown, std::span<const platform::Rect>(&whole, 1));
    state.SetIterationTime(cpu.Stop() / 1e3);
    flip = !flip;
  }
  if (cpu.CheckServerMoved(state)) CountPresent(state, cpu, frames, sent);
  bench::LeaveSdlScreen();
}
BENCHMARK(BM_X11MainWindowWholePresent)
    ->Arg(1)->Arg(2)->Arg(3)
    ->ArgName("scale")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

void BM_X11MainWindowOneCityPresent(benchmark::State& state) {
  const std::optional<bench::XServer> server = StartOnX11(state);
  if (!server) return;
  // The map view shows the city, as when the player watches it change.
  ScrollMMapTo(Tosi[kCity].MapX + kTosiAreaWidth / 2, Tosi[kCity].MapY + kTosiAreaHeight / 2, 100);
  platform::App().ProcessMessages();
  bench::DrawingCpu cpu(&*server);
  const std::int64_t frames = platform::App().FramesShown();
  const std::int64_t sent = platform::PixelsSentOf(platform::App().GetBackend());
  bool there = true;
  for (auto _ : state) {
    cpu.Start();
    bench::ChangeCity(kCity, there);
    there = !there;
    DrawMMapTosi(MMapSingle, kCity);
    state.SetIterationTime(cpu.Stop() / 1e3);
  }
  if (cpu.CheckServerMoved(state)) CountPresent(state, cpu, frames, sent);
  bench::LeaveSdlScreen();
}
BENCHMARK(BM_X11MainWindowOneCityPresent)
    ->Arg(1)->Arg(2)->Arg(3)
    ->ArgName("scale")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

}  // namespace
