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
#include <optional>
#include <string>

#include "game_session.h"
#include "platform/application.h"
#include "screen_backend.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "x_server_cpu.h"

namespace {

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

// What a year brings besides its CPU: the pages of memory the game touched for the first time (its
// minor page faults: once its caches are warm, a steady year should need no new memory), and on
// screen the pixels sent to the display beside the pixels that changed on it, and the CPU the
// benchmark spent counting those.
struct YearCounts {
  long page_faults = 0;
  std::int64_t sent = 0;
  std::int64_t changed = 0;
  double counting_ms = 0;

  static YearCounts Now() {
    YearCounts counts;
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    counts.page_faults = usage.ru_minflt;
    if (bench::ScreenBackend* screen = bench::CurrentScreenBackend()) {
      counts.counting_ms = screen->CountingMs();
      counts.sent = screen->PixelsSent();
      counts.changed = screen->PixelsChanged();
    }
    return counts;
  }
};

// Whether the main window on the X server shows what the game presented, once the server has
// done its part and the events it sent are answered.
bool ShowsWhatWasSent(const bench::XServer& server) {
  bench::ScreenBackend* screen = bench::CurrentScreenBackend();
  if (screen == nullptr) return false;
  bench::Settle(server);
  return screen->ScreenShows(*Form1);
}

void PlaySteadyYears(benchmark::State& state, Place place) {
  const int scenario = static_cast<int>(state.range(0));
  std::string error;
  if (!StartSteadyGame(scenario, place, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::optional<bench::XServer> server;
  if (place.screen == bench::Screen::kX11) {
    server = bench::XServer::OfDisplay();
    if (!server) {
      state.SkipWithError("the X server of DISPLAY is not a local process whose CPU can be read");
      return;
    }
  }
  // A year's CPU is the game's (less the benchmark's own counting) and, on a real X server, the
  // server's too, read once the server has finished the year's frames.
  bench::DrawingCpu cpu(server ? &*server : nullptr);
  int timed = 0;
  std::int64_t frames = 0;
  double worst = 0;
  long page_faults = 0;
  std::int64_t sent = 0;
  std::int64_t changed = 0;
  for (auto _ : state) {
    if (timed == kTimedYears) {
      const bool started = StartSteadyGame(scenario, place, error);
      if (!started) {
        state.SkipWithError(("the next game: " + error).c_str());
        break;
      }
      timed = 0;
    }
    const std::int64_t start_frames = platform::App().FramesShown();
    const YearCounts before = YearCounts::Now();
    cpu.Start();
    const bool going = bench::PlayOneYear();
    const YearCounts after = YearCounts::Now();
    const double year = cpu.Stop(after.counting_ms - before.counting_ms);
    frames += platform::App().FramesShown() - start_frames;
    page_faults += after.page_faults - before.page_faults;
    sent += after.sent - before.sent;
    changed += after.changed - before.changed;
    worst = std::max(worst, year);
    state.SetIterationTime(year / 1e3);
    ++timed;
    if (!going) timed = kTimedYears;  // game over: the next year is a new game's
  }
  if (server && !cpu.CheckServerMoved(state)) return;
  if (server && !ShowsWhatWasSent(*server)) {
    state.SkipWithError("the X server's screen does not show in the main window what the game presented");
    return;
  }
  auto per_year = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["worst_year_ms"] = worst;
  state.counters["frames_per_year"] = per_year(static_cast<double>(frames));
  state.counters["page_faults_per_year"] = per_year(static_cast<double>(page_faults));
  state.counters["game_cpu_ms"] = per_year(cpu.GameMs());
  if (server) state.counters["x_server_cpu_ms"] = per_year(cpu.ServerMs());
  if (place.screen != bench::Screen::kNone) state.counters["kpixel_sent_per_year"] = per_year(static_cast<double>(sent) / 1e3);
  if (server) {
    state.counters["kpixel_changed_per_year"] = per_year(static_cast<double>(changed) / 1e3);
    if (changed > 0) state.counters["sent_over_changed"] = static_cast<double>(sent) / static_cast<double>(changed);
  }
}

// Each run times the same years: three games' worth.
constexpr int kYearsPerRun = 3 * kTimedYears;

// The time of each year is its CPU: the game's, and on a real X server the server's with it.
void BM_GameYearHeadless(benchmark::State& state) { PlaySteadyYears(state, {bench::Screen::kNone, 1}); }
BENCHMARK(BM_GameYearHeadless)->Arg(1)->Arg(2)->Iterations(kYearsPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference of the year on X: the same years at scale 1 on the dummy video driver.
void BM_GameYearOnScreen(benchmark::State& state) { PlaySteadyYears(state, {bench::Screen::kDummy, 1}); }
BENCHMARK(BM_GameYearOnScreen)->Arg(1)->Arg(2)->Iterations(kYearsPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GameYearOnX11Scale2(benchmark::State& state) { PlaySteadyYears(state, {bench::Screen::kX11, 2}); }
BENCHMARK(BM_GameYearOnX11Scale2)->Arg(1)->Arg(2)->Iterations(kYearsPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
