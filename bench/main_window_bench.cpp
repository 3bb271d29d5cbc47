// The real main window in a game: RefreshAll and its way onto the screen through the SDL backend
// (on the dummy video driver unless SDL_VIDEODRIVER names another), the composition of the whole
// window, and the idle program at the title. Read beside BM_FrameMemcpy of the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "game_session.h"
#include "platform/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/timer.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/refresh.h"

namespace {

// Moves the running program onto the SDL backend; false when SDL has no video here.
bool UseSdl(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::string error;
  auto backend = platform::OpenSdlBackend(&error, 1);
  if (!backend) {
    state.SkipWithError(("SDL has no video here: " + error).c_str());
    return false;
  }
  platform::App().SetBackend(std::move(backend));
  platform::App().ProcessMessages();  // the first frame of every window
  return true;
}

void LeaveSdl() { platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>()); }

void BM_MainWindowRefreshAllPresent(benchmark::State& state) {
  bench::StartGame(static_cast<int>(state.range(0)), false);
  if (!UseSdl(state)) return;
  const std::int64_t frames = platform::App().FramesShown();
  for (auto _ : state) RefreshAll(SketchAlways);
  state.counters["frames_per_refresh"] = benchmark::Counter(
      static_cast<double>(platform::App().FramesShown() - frames), benchmark::Counter::kAvgIterations);
  LeaveSdl();
}
BENCHMARK(BM_MainWindowRefreshAllPresent)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MainWindowCompose(benchmark::State& state) {
  bench::StartGame(1, false);
  for (auto _ : state) {
    Form1->MarkDirty();
    benchmark::DoNotOptimize(Form1->Render().Row(0));
  }
}
BENCHMARK(BM_MainWindowCompose)->Unit(benchmark::kMicrosecond);

// The program at its title, waiting on the SDL backend for 100 ms: the CPU time it spends.
void BM_IdleAtTitle(benchmark::State& state) {
  bench::UseScratchFolders();
  platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
  platform::App().ClearTerminated();
  StartProgram();
  Form1->Show();
  if (!UseSdl(state)) return;
  platform::Timer alarm;
  alarm.SetInterval(100);
  bool rang = false;
  alarm.OnTimer = [&rang](platform::Timer& timer) {
    rang = true;
    timer.SetEnabled(false);
  };
  std::int64_t wakeups = 0;
  for (auto _ : state) {
    rang = false;
    alarm.SetEnabled(true);
    while (!rang) {
      platform::App().WaitForInput();
      platform::App().ProcessMessages();
      ++wakeups;
    }
  }
  state.counters["wakeups_per_100ms"] = benchmark::Counter(static_cast<double>(wakeups), benchmark::Counter::kAvgIterations);
  LeaveSdl();
}
BENCHMARK(BM_IdleAtTitle)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
