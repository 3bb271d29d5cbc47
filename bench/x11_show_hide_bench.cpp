// The person window coming and going on a real X server (the display DISPLAY names, for instance a
// virtual one without a window manager), as it does at every line a person speaks: shown with its
// frame presented, then hidden, in the game at the player's first prompt. The time is the CPU of
// the game and of the X server, the server done with the window. Read beside
// BM_PersonWindowFrameMemcpy, a copy of one frame of the window's size at the same factor, in the
// same run; without an X display they stop with an error.
#include <benchmark/benchmark.h>

#include <optional>

#include "frame_copy.h"
#include "game_session.h"
#include "platform/application.h"
#include "sdl_screen.h"
#include "ui/person_window.h"
#include "x_server_cpu.h"

namespace {

void BM_X11PersonWindowShowAndHide(benchmark::State& state) {
  bench::StartGame(1, false);
  if (!bench::UseX11Screen(state, static_cast<int>(state.range(0)))) return;
  const std::optional<bench::XServer> server = bench::XServer::OfDisplay();
  if (!server) {
    state.SkipWithError("the X server of DISPLAY is not a local process whose CPU can be read");
    return;
  }
  bench::DrawingCpu cpu(&*server);
  const std::int64_t frames = platform::App().FramesShown();
  for (auto _ : state) {
    cpu.Start();
    Form2->Show();
    platform::App().ProcessMessages();
    Form2->Hide();
    platform::App().ProcessMessages();
    state.SetIterationTime(cpu.Stop() / 1e3);
  }
  if (cpu.CheckServerMoved(state)) {
    bench::CountFrames(state, frames);
    state.counters["x_server_cpu_ms"] = benchmark::Counter(cpu.ServerMs(), benchmark::Counter::kAvgIterations);
  }
  bench::LeaveSdlScreen();
}
BENCHMARK(BM_X11PersonWindowShowAndHide)->Arg(1)->Arg(2)->ArgName("scale")->Unit(benchmark::kMicrosecond)->UseManualTime();

// One frame of the person window's pixels at the factor, copied.
void BM_PersonWindowFrameMemcpy(benchmark::State& state) {
  const auto scale = static_cast<std::size_t>(state.range(0));
  bench::CopyFrameEachIteration(state, static_cast<std::size_t>(kPersonWindowBounds.Width()) *
                                           static_cast<std::size_t>(kPersonWindowBounds.Height()) * scale * scale);
}
BENCHMARK(BM_PersonWindowFrameMemcpy)->Arg(1)->Arg(2)->ArgName("scale")->Unit(benchmark::kMicrosecond);

}  // namespace
