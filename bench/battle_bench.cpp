// One battle between two computer armies of 20000, fought at once as the computer's war decisions
// fight it (from StartBtl to its outcome and settlement, its news answered), in the real program;
// beside it, the copy of one 632 x 425 frame of 32-bit pixels as the physical reference.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "battle/battle_machine.h"
#include "game_session.h"
#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "platform/rnd.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "ui/ui_modes.h"

namespace {

constexpr int kFrameBytes = 632 * 425 * 4;

void BM_FrameCopy(benchmark::State& state) {
  std::vector<std::uint8_t> from(kFrameBytes, 0x5A);
  std::vector<std::uint8_t> to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

// Warlord 2's army marches on warlord 3's camp city, led by each side's ruler and chancellor, as
// the campaign set-up leaves it.
void SetUpComputerBattle() {
  BtlState = TBtlState{};
  ClearBtl();
  BtlState.TurnMax = 4;
  BtlState.AtkSide = 0;
  BtlState.DefSide = 1;
  BtlState.SrcTosi = static_cast<std::uint8_t>(Gun[2].CampTosi);
  BtlState.TgtTosi = static_cast<std::uint8_t>(Gun[3].CampTosi);
  BtlState.RouteKind = 10;
  BtlState.DefenceType = 1;
  for (int s = 0; s <= 1; ++s) {
    const TGun& g = Gun[2 + s];
    TBtlSide& side = BtlSide[s];
    side = TBtlSide{};
    side.SideGun = static_cast<std::uint8_t>(2 + s);
    side.SideTosi = 0;
    side.SideKind = static_cast<std::uint8_t>(s + 1);
    side.Vanguard = g.Ruler;
    side.Staff = g.Chancellor != g.Ruler ? g.Chancellor : 0;
    side.SideTroops = 20000;
    side.SideFood = 20000;
  }
}

void BM_ComputerBattle(benchmark::State& state) {
  bench::StartGame(1, false);  // the real program, at the player's first prompt
  ActGun = 2;
  // Each battle is fought in the same world and with the same draws: the one before it took a
  // city, moved persons and perhaps a weapon into a store.
  const auto tosi = Tosi;
  const auto gun = Gun;
  const auto syou = Syou;
  const auto store = TreasureStore;
  const auto stored = TreasureCount;
  for (auto _ : state) {
    state.PauseTiming();
    Tosi = tosi;
    Gun = gun;
    Syou = syou;
    TreasureStore = store;
    TreasureCount = stored;
    platform::SeedRandom(193);
    SetUpComputerBattle();
    platform::GetTranscript().Clear();  // the log of shown lines would grow over thousands of battles
    state.ResumeTiming();
    StartBtl();
    benchmark::DoNotOptimize(BtlState.Scene);
  }
  state.counters["outcome"] = BtlState.Scene;
  UiMode = UiIdle;
}
BENCHMARK(BM_ComputerBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
