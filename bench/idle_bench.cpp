// The idle program on the SDL backend (dummy video driver, which SDL polls): the share of a core it
// takes while it waits for input at the title and at the player's prompt, and how often it wakes.
// Each iteration waits a second, until a timer of the benchmark's own rings.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <cstdint>
#include <memory>

#include "game_session.h"
#include "platform/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/timer.h"
#include "sdl_screen.h"
#include "ui/main_window.h"
#include "ui/program.h"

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
// in percent of one core, the times per second the program gave up the processor and the frames
// it showed.
void MeasureIdle(benchmark::State& state) {
  if (!bench::UseSdlScreen(state)) return;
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
  state.counters["wakeups_per_s"] = static_cast<double>(Sleeps() - sleeps_start) / wall;
  state.counters["frames_per_s"] = static_cast<double>(platform::App().FramesShown() - frames_start) / wall;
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
