// The army marker of a battle that is not shown, moved to a city in view, hopping and shaking
// there: every frame of it goes to the screen through the SDL backend. Read beside BM_FrameMemcpy
// of the same run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "battle/battle_state.h"
#include "game_session.h"
#include "platform/application.h"
#include "state/tables.h"
#include "ui/anim_marker.h"
#include "ui/draw_mmap.h"
#include "ui/main_window.h"
#include "ui/refresh.h"

namespace {

void BM_ArmyMarkerAnimation(benchmark::State& state) {
  if (!bench::StartGame(1, true)) {
    state.SkipWithError("no SDL video here");
    return;
  }
  const int city = static_cast<int>(state.range(0));
  ActGun = 2;
  BtlState.TgtTosi = static_cast<std::uint8_t>(city);
  // The map view shows the target city, as when the player watches the computer's battle there.
  ScrollMMapTo(Tosi[city].MapX + kTosiAreaWidth / 2, Tosi[city].MapY + kTosiAreaHeight / 2, 100);
  GunMarkerOf(ActGun)->Show();
  const std::int64_t frames = platform::App().FramesShown();
  for (auto _ : state) {
    AnimGunMarker(AnimMove);
    AnimGunMarker(AnimHop);
    AnimGunMarker(AnimShake);
  }
  state.counters["frames_per_iteration"] = benchmark::Counter(
      static_cast<double>(platform::App().FramesShown() - frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArmyMarkerAnimation)->Arg(1)->Arg(17)->Unit(benchmark::kMicrosecond);

}  // namespace
