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

// What a year costs: the CPU of the game (less the benchmark's own counting of changed pixels) and,
// on a real X server, of the server too, read once the server has finished the year's frames;
// the pages of memory the game touched for the first time (its minor page faults: once its caches
// are warm, a steady year should need no new memory); and on screen the pixels sent to the display
// beside the pixels that changed on it.
struct YearMeter {
  std::optional<bench::XServer> server;
  double game_ms = 0;
  double server_ms = 0;
  double counting_ms = 0;
  long page_faults = 0;
  std::int64_t sent = 0;
  std::int64_t changed = 0;

  void Read() {
    if (server) server->AwaitIdle();
    game_ms = bench::OwnCpuMs();
    if (server) server_ms = server->CpuMs();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    page_faults = usage.ru_minflt;
    if (bench::ScreenBackend* screen = bench::CurrentScreenBackend()) {
      counting_ms = screen->CountingMs();
      sent = screen->PixelsSent();
      changed = screen->PixelsChanged();
    }
  }
};

// Whether the main window on the X server shows what the game presented, once the server has
// done its part and the events it sent are answered.
bool ShowsWhatWasSent(const bench::XServer& server) {
  bench::ScreenBackend* screen = bench::CurrentScreenBackend();
  if (screen == nullptr) return false;
  for (int round = 0; round < 3; ++round) {
    server.AwaitIdle();
    platform::App().ProcessMessages();
  }
  server.AwaitIdle();
  return screen->ScreenShows(*Form1);
}

void PlaySteadyYears(benchmark::State& state, Place place) {
  const int scenario = static_cast<int>(state.range(0));
  std::string error;
  if (!StartSteadyGame(scenario, place, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  YearMeter meter;
  if (place.screen == bench::Screen::kX11) {
    meter.server = bench::XServer::OfDisplay();
    if (!meter.server) {
      state.SkipWithError("the X server of DISPLAY is not a local process whose CPU can be read");
      return;
    }
  }
  int timed = 0;
  std::int64_t frames = 0;
  double worst = 0;
  double game_cpu = 0;
  double server_cpu = 0;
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
    YearMeter before = meter;
    before.Read();
    const bool going = bench::PlayOneYear();
    meter.Read();
    frames += platform::App().FramesShown() - start_frames;
    const double game = meter.game_ms - before.game_ms - (meter.counting_ms - before.counting_ms);
    const double server = meter.server_ms - before.server_ms;
    game_cpu += game;
    server_cpu += server;
    page_faults += meter.page_faults - before.page_faults;
    sent += meter.sent - before.sent;
    changed += meter.changed - before.changed;
    worst = std::max(worst, game + server);
    state.SetIterationTime((game + server) / 1e3);
    ++timed;
    if (!going) timed = kTimedYears;  // game over: the next year is a new game's
  }
  if (meter.server && server_cpu <= 0) {
    state.SkipWithError("the X server's CPU did not move: nothing was drawn on it");
    return;
  }
  if (meter.server && !ShowsWhatWasSent(*meter.server)) {
    state.SkipWithError("the X server's screen does not show in the main window what the game presented");
    return;
  }
  auto per_year = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["worst_year_ms"] = worst;
  state.counters["frames_per_year"] = per_year(static_cast<double>(frames));
  state.counters["page_faults_per_year"] = per_year(static_cast<double>(page_faults));
  state.counters["game_cpu_ms"] = per_year(game_cpu);
  if (meter.server) state.counters["x_server_cpu_ms"] = per_year(server_cpu);
  if (place.screen != bench::Screen::kNone) {
    state.counters["kpixel_sent_per_year"] = per_year(static_cast<double>(sent) / 1e3);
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
