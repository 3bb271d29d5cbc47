// The army marker of a battle that is not shown, moved to a city in view, hopping and shaking
// there: every frame of it goes to the screen through the SDL backend, on the dummy video driver
// and on a real X server at scale 2. Read beside BM_FrameMemcpy of the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "battle/battle_state.h"
#include "game_session.h"
#include "platform/application.h"
#include "screen_backend.h"
#include "state/tables.h"
#include "ui/anim_marker.h"
#include "ui/draw_mmap.h"
#include "ui/main_window.h"
#include "ui/refresh.h"
#include "x_server_cpu.h"

namespace {

// The game on `screen`, the army marker of warlord 2 at `city` in view; false, with the benchmark
// stopped, when the screen cannot be opened.
bool MarkerAt(benchmark::State& state, int city, bench::Screen screen, int scale) {
  std::string error;
  if (!bench::StartGame(1, screen, scale, &error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  ActGun = 2;
  BtlState.TgtTosi = static_cast<std::uint8_t>(city);
  // The map view shows the target city, as when the player watches the computer's battle there.
  ScrollMMapTo(Tosi[city].MapX + kTosiAreaWidth / 2, Tosi[city].MapY + kTosiAreaHeight / 2, 100);
  GunMarkerOf(ActGun)->Show();
  return true;
}

// The animation played once an iteration, the time the CPU of the game (and of the server,
// once done); the benchmark's own counting of changed pixels left out.
void AnimateEachIteration(benchmark::State& state, const bench::XServer* server) {
  bench::ScreenBackend* screen = bench::CurrentScreenBackend();
  bench::DrawingCpu cpu(server);
  const std::int64_t frames = platform::App().FramesShown();
  const std::int64_t sent = screen->PixelsSent();
  for (auto _ : state) {
    cpu.Start();
    const double counting = screen->CountingMs();
    AnimGunMarker(AnimMove);
    AnimGunMarker(AnimHop);
    AnimGunMarker(AnimShake);
    state.SetIterationTime(cpu.Stop(screen->CountingMs() - counting) / 1e3);
  }
  if (server != nullptr && !cpu.CheckServerMoved(state)) return;
  bench::CountFrames(state, frames);
  state.counters["kpixel_sent"] =
      benchmark::Counter(static_cast<double>(screen->PixelsSent() - sent) / 1e3, benchmark::Counter::kAvgIterations);
}

// On the dummy video driver at scale 1.
void BM_ArmyMarkerAnimation(benchmark::State& state) {
  if (MarkerAt(state, static_cast<int>(state.range(0)), bench::Screen::kDummy, 1)) AnimateEachIteration(state, nullptr);
}
BENCHMARK(BM_ArmyMarkerAnimation)->Arg(1)->Arg(17)->UseManualTime()->Unit(benchmark::kMicrosecond);

// On a real X server at scale 2.
void BM_ArmyMarkerAnimationOnX11Scale2(benchmark::State& state) {
  if (!MarkerAt(state, static_cast<int>(state.range(0)), bench::Screen::kX11, 2)) return;
  const std::optional<bench::XServer> server = bench::XServer::OfDisplay();
  if (!server) {
    state.SkipWithError("the X server of DISPLAY is not a local process whose CPU can be read");
    return;
  }
  AnimateEachIteration(state, &*server);
}
BENCHMARK(BM_ArmyMarkerAnimationOnX11Scale2)->Arg(1)->Arg(17)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
