// The program's memory over a long session: 200 steady years of war games played in one process,
// a new game started where one ends or reaches its last year, as a player who plays game after
// game: the program started afresh and the game begun through its title menu, each click delivered
// to the window as the player's input comes. The game runs headless (the dummy video driver's SDL would keep every window event in its
// queue, which nothing here polls), nothing reading back the texts it shows, as in the real game. The counters are the resident
// size after the first ten years and after all of them, and the growth between: a session whose
// caches are warm after its first years should hold it near zero. Read beside BM_FrameMemcpy of
// the same run for the speed of the machine.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "game_session.h"

namespace {

constexpr int kYears = 200;
constexpr int kFirstYears = 10;
// A game's years before a new one is started, the first of them played as its start-up.
constexpr int kYearsPerGame = 18;

// The resident size of this process in megabytes; 0 when it cannot be read.
double ResidentMb() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return 0;
  unsigned long long total = 0;
  unsigned long long resident = 0;
  const bool read = std::fscanf(file, "%llu %llu", &total, &resident) == 2;
  std::fclose(file);
  if (!read) return 0;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_GameYearsResidentSize(benchmark::State& state) {
  const int scenario = static_cast<int>(state.range(0));
  for (auto _ : state) {
    double after_first = 0;
    int in_game = kYearsPerGame;
    int games = 0;
    int played = 0;  // the years that ended with the game going on
    for (int year = 1; year <= kYears; ++year) {
      if (in_game == kYearsPerGame) {
        std::string error;
        if (!bench::StartGame(scenario, bench::Screen::kNone, 1, &error)) {
          state.SkipWithError(error.c_str());
          return;
        }
        in_game = 0;
        ++games;
      }
      ++in_game;
      if (bench::PlayOneYear()) {
        ++played;
      } else {
        in_game = kYearsPerGame;  // game over: the next year is a new game's
      }
      if (year == kFirstYears) after_first = ResidentMb();
    }
    const double at_end = ResidentMb();
    state.counters["rss_after_10_years_mb"] = after_first;
    state.counters["rss_after_200_years_mb"] = at_end;
    state.counters["rss_growth_mb"] = at_end - after_first;
    state.counters["games"] = games;
    state.counters["years_played"] = played;
  }
}
BENCHMARK(BM_GameYearsResidentSize)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
