// The steady years of a war game in the real program, the player ending his turns and answering
// every window as a patient player (the attacks on him left to his garrisons, the battles brought
// to him fought): headless as the tests run it, on screen with every frame presented through the
// SDL backend on the dummy video driver, and on a real X server (the one DISPLAY names, for
// instance Xvfb) at the scale of a player's desktop, the X server's CPU counted with the game's.
// The first years of a game (the start-up, the first partial year, the glyphs first drawn) are
// played untimed; a game that ends, or reaches its last benchmarked year, is followed by a new
// one. Besides the mean year, the worst year of the run is counted, and the CPU a year costs the
// game (and the X server): the X server's year is read beside the same year on the dummy driver.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include <optional>
#include <string>

#include "game_session.h"
#include "platform/application.h"
#include "x_server_cpu.h"

namespace {

// Milliseconds on the monotonic clock (<chrono> cannot be compiled to the game's character set).
double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Years played before the timed ones, and the timed years of one game.
constexpr int kWarmUpYears = 2;
constexpr int kTimedYears = 16;

// Where a benchmark's years are played.
struct Place {
  bench::Screen screen;
  int scale;
};

// Starts a game and plays its first years; false when it cannot be started or ends in them (then
// `error` says why).
bool StartSteadyGame(int scenario, Place place, std::string& error) {
  if (!bench::StartGame(scenario, place.screen, place.scale, &error)) return false;
  for (int y = 0; y < kWarmUpYears; ++y) {
    if (!bench::PlayOneYear()) {
      error = "the game ended in its first years";
      return false;
    }
  }
  return true;
}

// The CPU used so far by the game and, on a real X server, by the server too.
// And the pages of memory the game has touched for the first time (its minor page faults): once
// its caches are warm, a steady year should need no new memory.
struct CpuClock {
  std::optional<pid_t> server;
  double game_ms = 0;
  double server_ms = 0;
  long page_faults = 0;

  void Read() {
    game_ms = bench::OwnCpuMs();
    if (server) server_ms = bench::ProcessCpuMs(*server).value_or(server_ms);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    page_faults = usage.ru_minflt;
  }
};

void PlaySteadyYears(benchmark::State& state, Place place) {
  const int scenario = static_cast<int>(state.range(0));
  std::string error;
  if (!StartSteadyGame(scenario, place, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  CpuClock clock;
  if (place.screen == bench::Screen::kX11) {
    clock.server = bench::XServerPid();
    if (!clock.server) {
      state.SkipWithError("the X server of DISPLAY is not a local process");
      return;
    }
  }
  int timed = 0;
  std::int64_t frames = 0;
  double worst = 0;
  double game_cpu = 0;
  double server_cpu = 0;
  long page_faults = 0;
  for (auto _ : state) {
    if (timed == kTimedYears) {
      state.PauseTiming();
      const bool started = StartSteadyGame(scenario, place, error);
      state.ResumeTiming();
      if (!started) {
        state.SkipWithError(("the next game: " + error).c_str());
        break;
      }
      timed = 0;
    }
    const std::int64_t start_frames = platform::App().FramesShown();
    CpuClock before = clock;
    before.Read();
    const double start = NowMs();
    const bool going = bench::PlayOneYear();
    const double took = NowMs() - start;
    clock.Read();
    worst = std::max(worst, took);
    frames += platform::App().FramesShown() - start_frames;
    game_cpu += clock.game_ms - before.game_ms;
    server_cpu += clock.server_ms - before.server_ms;
    page_faults += clock.page_faults - before.page_faults;
    // On a real X server a year costs what the game and the server spend on it together.
    if (clock.server) state.SetIterationTime((clock.game_ms - before.game_ms + clock.server_ms - before.server_ms) / 1e3);
    ++timed;
    if (!going) timed = kTimedYears;  // game over: the next year is a new game's
  }
  state.counters["worst_year_ms"] = worst;
  state.counters["frames_per_year"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["page_faults_per_year"] =
      benchmark::Counter(static_cast<double>(page_faults), benchmark::Counter::kAvgIterations);
  state.counters["game_cpu_ms"] = benchmark::Counter(game_cpu, benchmark::Counter::kAvgIterations);
  if (clock.server) state.counters["x_server_cpu_ms"] = benchmark::Counter(server_cpu, benchmark::Counter::kAvgIterations);
}

// Each run times the same years: three games' worth.
constexpr int kYearsPerRun = 3 * kTimedYears;

void BM_GameYearHeadless(benchmark::State& state) { PlaySteadyYears(state, {bench::Screen::kNone, 1}); }
BENCHMARK(BM_GameYearHeadless)->Arg(1)->Arg(2)->Iterations(kYearsPerRun)->Unit(benchmark::kMillisecond);

void BM_GameYearOnScreen(benchmark::State& state) { PlaySteadyYears(state, {bench::Screen::kDummy, 1}); }
BENCHMARK(BM_GameYearOnScreen)->Arg(1)->Arg(2)->Iterations(kYearsPerRun)->Unit(benchmark::kMillisecond);

// The time of each year is the CPU of the game and of the X server together; read it beside
// BM_GameYearOnScreen's game_cpu_ms of the same scenario.
void BM_GameYearOnX11Scale2(benchmark::State& state) { PlaySteadyYears(state, {bench::Screen::kX11, 2}); }
BENCHMARK(BM_GameYearOnX11Scale2)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(kYearsPerRun)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
