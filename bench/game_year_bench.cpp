// One game year of the real program, the player only ending turns: headless as the tests run it,
// and with every changed window composed as the SDL game does. Start-up is not timed.
#include <benchmark/benchmark.h>

#include "game_session.h"
#include "platform/application.h"

namespace {

void PlayYears(benchmark::State& state, bool composing) {
  const int scenario = static_cast<int>(state.range(0));
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::StartGame(scenario, composing);
    const std::int64_t start_frames = platform::App().FramesShown();
    state.ResumeTiming();
    const bool played = bench::PlayOneYear();
    state.PauseTiming();
    frames += platform::App().FramesShown() - start_frames;
    if (!played) {
      state.SkipWithError("the year did not end at the player's prompt");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["frames_per_year"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_GameYearHeadless(benchmark::State& state) { PlayYears(state, false); }
BENCHMARK(BM_GameYearHeadless)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_GameYearComposed(benchmark::State& state) { PlayYears(state, true); }
BENCHMARK(BM_GameYearComposed)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
