// The idle program on the SDL backend on a real X server at scale 2, as a player leaves it: the
// share of a core it takes while it waits for input at the title and at the player's prompt, and
// how often it wakes, beside the X server's CPU meanwhile. Each iteration waits a second, until a
// timer of the benchmark's own rings.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "game_session.h"
#include "platform/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/timer.h"
#include "sdl_screen.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "x_server_cpu.h"

namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long Sleeps() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw;
}

// Waits on the message loop for a second an iteration; reports the CPU time per second of wall time
// in percent of one core, the times per second the program gave up the processor (besides the
// benchmark's own alarm), the frames it showed, and the X server's CPU in percent of a core.
void MeasureIdle(benchmark::State& state) {
  if (!bench::UseX11Screen(state, 2)) return;
  const std::optional<bench::XServer> server = bench::XServer::OfDisplay();
  if (!server) {
    state.SkipWithError("the X server of DISPLAY is not a local process whose CPU can be read");
    return;
  }
  // The frames of the change of screen are the server's before the waiting starts.
  platform::App().ProcessMessages();
  server->AwaitIdle();
  platform::Timer alarm;
  alarm.SetInterval(1000);
  bool rang = false;
  alarm.OnTimer = [&rang](platform::Timer& timer) {
    rang = true;
    timer.SetEnabled(false);
  };
  const std::int64_t frames_start = platform::App().FramesShown();
  const double wall_start = Seconds(CLOCK_MONOTONIC);
  const double cpu_start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  const long sleeps_start = Sleeps();
  const double server_start = server->CpuMs();
  for (auto _ : state) {
    rang = false;
    alarm.SetEnabled(true);
    while (!rang) {
      platform::App().WaitForInput();
      platform::App().ProcessMessages();
    }
  }
  const double wall = Seconds(CLOCK_MONOTONIC) - wall_start;
  state.counters["cpu_percent_of_core"] = 100.0 * (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_start) / wall;
  // The wake at each iteration's end is the benchmark's own alarm.
  const double sleeps = static_cast<double>(Sleeps() - sleeps_start) - static_cast<double>(state.iterations());
  state.counters["wakeups_per_s"] = sleeps / wall;
  state.counters["frames_per_s"] = static_cast<double>(platform::App().FramesShown() - frames_start) / wall;
  state.counters["x_server_cpu_percent_of_core"] = 100.0 * (server->CpuMs() - server_start) / 1e3 / wall;
  bench::LeaveSdlScreen();
}

void BM_IdleAtTitle(benchmark::State& state) {
  bench::UseScratchFolders();
  platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
  platform::App().ClearTerminated();
  StartProgram();
  Form1->Show();
  MeasureIdle(state);
}
BENCHMARK(BM_IdleAtTitle)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IdleAtPrompt(benchmark::State& state) {
  bench::StartGame(1, false);
  MeasureIdle(state);
}
BENCHMARK(BM_IdleAtPrompt)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
