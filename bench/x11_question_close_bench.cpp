// A question window closed over the main window on a real X server at scale 2: the player asks to
// close the game at his prompt and answers Cancel. Counted are the screen pixels the SDL backend
// sends from the answer until the game and the server are done (the main window's uncovered part
// and what the game draws after the answer), beside the screen pixels that changed meanwhile and
// the question window's own area.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "game_session.h"
#include "platform/application.h"
#include "platform/events.h"
#include "platform/form.h"
#include "screen_backend.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "x_server_cpu.h"

namespace {

constexpr int kScale = 2;

// Lets the X server and the game finish what a change brought: the server done, its events read
// and the frames they call for presented, until two rounds in a row send nothing.
void Settle(const bench::XServer& server, bench::ScreenBackend& screen) {
  int quiet = 0;
  for (int round = 0; round < 50 && quiet < 2; ++round) {
    server.AwaitIdle();
    const std::int64_t sent = screen.PixelsSent();
    platform::App().ProcessMessages();
    quiet = screen.PixelsSent() == sent ? quiet + 1 : 0;
  }
}

void BM_X11QuestionCloseOverMainWindow(benchmark::State& state) {
  std::string error;
  if (!bench::StartGame(1, bench::Screen::kX11, kScale, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::optional<bench::XServer> server = bench::XServer::OfDisplay();
  bench::ScreenBackend* screen = bench::CurrentScreenBackend();
  if (!server || screen == nullptr) {
    state.SkipWithError("the X server of DISPLAY is not a local process whose CPU can be read");
    return;
  }
  Settle(*server, *screen);
  std::int64_t sent = 0;
  std::int64_t changed = 0;
  double question_area = 0;
  const double server_start = server->CpuMs();
  for (auto _ : state) {
    std::int64_t sent_before = -1;
    std::int64_t changed_before = 0;
    bench::LineUp([&] {
      platform::Form* question = platform::App().ActiveModalForm();
      if (question == nullptr) return;
      Settle(*server, *screen);  // the question on screen, its own exposure answered
      sent_before = screen->PixelsSent();
      changed_before = screen->PixelsChanged();
      question_area = static_cast<double>(question->Width() * question->Height() * kScale * kScale);
      question->SetModalResult(platform::mrCancel);
    });
    platform::App().DeliverCloseRequest(*Form1);
    Settle(*server, *screen);
    if (sent_before < 0) {
      state.SkipWithError("closing the main window at the prompt asked no question");
      return;
    }
    sent += screen->PixelsSent() - sent_before;
    changed += screen->PixelsChanged() - changed_before;
  }
  if (server->CpuMs() == server_start) {
    state.SkipWithError("the X server's CPU did not move: nothing was drawn on it");
    return;
  }
  state.counters["kpixel_sent"] = benchmark::Counter(static_cast<double>(sent) / 1e3, benchmark::Counter::kAvgIterations);
  state.counters["kpixel_changed"] =
      benchmark::Counter(static_cast<double>(changed) / 1e3, benchmark::Counter::kAvgIterations);
  state.counters["kpixel_question"] = question_area / 1e3;
}
BENCHMARK(BM_X11QuestionCloseOverMainWindow)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
