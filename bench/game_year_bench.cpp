// The steady years of a war game in the real program, the player ending his turns and answering
// every window as a patient player (the attacks on him left to his garrisons, the battles brought
// to him fought): headless as the tests run it, and on screen with every frame presented through
// the SDL backend. The first years of a game (the start-up, the first partial year, the glyphs
// first drawn) are played untimed; a game that ends, or reaches its last benchmarked year, is
// followed by a new one. Besides the mean year, the worst year of the run is counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "game_session.h"
#include "platform/application.h"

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

// Starts a game and plays its first years; false when it cannot be started or ends in them.
bool StartSteadyGame(int scenario, bool on_screen) {
  if (!bench::StartGame(scenario, on_screen)) return false;
  for (int y = 0; y < kWarmUpYears; ++y) {
    if (!bench::PlayOneYear()) return false;
  }
  return true;
}

void PlaySteadyYears(benchmark::State& state, bool on_screen) {
  const int scenario = static_cast<int>(state.range(0));
  if (!StartSteadyGame(scenario, on_screen)) {
    state.SkipWithError(on_screen ? "no SDL video here, or the game ended in its first years"
                                  : "the game ended in its first years");
    return;
  }
  int timed = 0;
  std::int64_t frames = 0;
  double worst = 0;
  for (auto _ : state) {
    if (timed == kTimedYears) {
      state.PauseTiming();
      const bool started = StartSteadyGame(scenario, on_screen);
      state.ResumeTiming();
      if (!started) {
        state.SkipWithError("the next game ended in its first years");
        break;
      }
      timed = 0;
    }
    const std::int64_t start_frames = platform::App().FramesShown();
    const double start = NowMs();
    const bool going = bench::PlayOneYear();
    worst = std::max(worst, NowMs() - start);
    frames += platform::App().FramesShown() - start_frames;
    ++timed;
    if (!going) timed = kTimedYears;  // game over: the next year is a new game's
  }
  state.counters["worst_year_ms"] = worst;
  state.counters["frames_per_year"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

// Each run times the same years: three games' worth.
constexpr int kYearsPerRun = 3 * kTimedYears;

void BM_GameYearHeadless(benchmark::State& state) { PlaySteadyYears(state, false); }
BENCHMARK(BM_GameYearHeadless)->Arg(1)->Arg(2)->Iterations(kYearsPerRun)->Unit(benchmark::kMillisecond);

void BM_GameYearOnScreen(benchmark::State& state) { PlaySteadyYears(state, true); }
BENCHMARK(BM_GameYearOnScreen)->Arg(1)->Arg(2)->Iterations(kYearsPerRun)->Unit(benchmark::kMillisecond);

}  // namespace
