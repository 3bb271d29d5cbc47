// The program's start on a real X server as a player meets it: the game (build/normal/vantrel) run
// as a fresh process on the display DISPLAY names, at scale 2, until its window shows the painted
// title, read back from outside; in turn with the least SDL program that opens a window of the
// title's size on the same display and presents it once (vantrel-bench-window), until its window
// shows its colour. The time of each is the CPU of the process and of the X server from the start
// to the picture on screen; the benchmark's time is the game's, its counters say the reference's
// and the ratio. A start that never shows its picture, or an X server whose CPU did not move,
// stops it with an error.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_session.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/headless/headless_backend.h"
#include "platform/form.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "x_server_cpu.h"
#include "x_window_watch.h"

extern char** environ;

namespace {

constexpr int kScale = 2;
// The colour the bare window program fills its window with.
constexpr std::uint32_t kWindowColour = 0x336699;
// How long a start may take to show its picture.
constexpr double kPatienceMs = 20000;

double MonotonicMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What the screen should show once a start is done: its window's size and pixels (0xRRGGBB).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The title as the game paints it, rendered in this process at factor 1 and widened to kScale.
Picture TitlePicture() {
  bench::UseScratchFolders();
  platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
  platform::App().ClearTerminated();
  StartProgram();
  Form1->Show();
  const platform::Bitmap& title = Form1->Render();
  Picture p{title.Width() * kScale, title.Height() * kScale, {}};
  p.pixels.reserve(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const platform::Color c = title.Pixel(x / kScale, y / kScale);  // 0xBBGGRR
      p.pixels.push_back(((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu));
    }
  }
  return p;
}

Picture FilledPicture(int width, int height) {
  return Picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWindowColour)};
}

struct Start {
  double process_ms = 0;
  double server_ms = 0;
  int readbacks = 0;
};

// Runs `argv` as a fresh process, its output dropped, until its window shows `picture`; the CPU
// of the process and of the server until then. None, with `error` saying why, when it ends or
// never shows it.
std::optional<Start> RunToPicture(const std::vector<std::string>& argv, const Picture& picture,
                                  const bench::XServer& server, bench::XWindowWatch& watch, std::string& error) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  server.AwaitIdle();
  const double server_start = server.CpuMs();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    error = "cannot start " + argv[0];
    return std::nullopt;
  }
  std::optional<Start> start;
  Start seen;
  // Once the process has been asleep with its clock still for a few milliseconds, its window is
  // read back; a picture not yet shown is looked for again after the next such rest.
  const double until = MonotonicMs() + kPatienceMs;
  double last_cpu = -1;
  double still_since = MonotonicMs();
  while (MonotonicMs() < until) {
    const timespec pause{0, 1000000};
    ::nanosleep(&pause, nullptr);
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      error = argv[0] + " ended before its window showed its picture";
      return std::nullopt;
    }
    const std::optional<double> cpu = bench::ProcessCpuMs(pid);
    if (!cpu) continue;
    if (*cpu != last_cpu || !bench::ProcessSleeps(pid)) {
      last_cpu = *cpu;
      still_since = MonotonicMs();
      continue;
    }
    if (MonotonicMs() - still_since < 3) continue;
    still_since = MonotonicMs();
    const unsigned long window = watch.FindWindow(pid, picture.width, picture.height);
    if (window == 0) continue;
    server.AwaitIdle();
    seen.process_ms = bench::ProcessCpuMs(pid).value_or(*cpu);
    seen.server_ms = server.CpuMs() - server_start;
    ++seen.readbacks;
    if (watch.Shows(window, picture.pixels, picture.width, picture.height)) {
      start = seen;
      break;
    }
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  if (!start) error = argv[0] + " did not show its picture within " + std::to_string(kPatienceMs / 1000) + " s";
  return start;
}

void BM_StartToTitleOnX11(benchmark::State& state) {
  const std::optional<bench::XServer> server = bench::XServer::OfDisplay();
  std::unique_ptr<bench::XWindowWatch> watch = bench::XWindowWatch::Open();
  if (!server || !watch) {
    state.SkipWithError("no local X server on DISPLAY whose CPU can be read");
    return;
  }
  const Picture title = TitlePicture();
  const Picture filled = FilledPicture(title.width, title.height);
  // The game at the player's scale on the display, in a working directory and settings of its own.
  ::setenv("VANTREL_SCALE", std::to_string(kScale).c_str(), 1);
  ::unsetenv("SDL_VIDEODRIVER");
  const std::vector<std::string> game = {VANTREL_GAME_BIN};
  const std::vector<std::string> window = {VANTREL_WINDOW_BIN, std::to_string(filled.width),
                                           std::to_string(filled.height), "336699"};
  double game_ms = 0;
  double game_server_ms = 0;
  double window_ms = 0;
  double window_server_ms = 0;
  int readbacks = 0;
  std::string error;
  for (auto _ : state) {
    const std::optional<Start> started = RunToPicture(game, title, *server, *watch, error);
    const std::optional<Start> reference = started ? RunToPicture(window, filled, *server, *watch, error) : std::nullopt;
    if (!started || !reference) {
      state.SkipWithError(error.c_str());
      break;
    }
    game_ms += started->process_ms;
    game_server_ms += started->server_ms;
    window_ms += reference->process_ms;
    window_server_ms += reference->server_ms;
    readbacks += started->readbacks + reference->readbacks;
    state.SetIterationTime((started->process_ms + started->server_ms) / 1e3);
  }
  ::unsetenv("VANTREL_SCALE");
  if (!error.empty()) return;
  if (game_server_ms <= 0 || window_server_ms <= 0) {
    state.SkipWithError("the X server's CPU did not move: nothing was drawn on it");
    return;
  }
  auto per_start = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["game_cpu_ms"] = per_start(game_ms);
  state.counters["game_x_server_cpu_ms"] = per_start(game_server_ms);
  state.counters["window_cpu_ms"] = per_start(window_ms);
  state.counters["window_x_server_cpu_ms"] = per_start(window_server_ms);
  state.counters["readbacks"] = per_start(readbacks);
  state.counters["game_over_window"] = (game_ms + game_server_ms) / (window_ms + window_server_ms);
}
BENCHMARK(BM_StartToTitleOnX11)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
