// Battles between two computer armies as they come in real play: a war game of the real program is
// played (the player ending his turns, every window answered as a patient player would), and the
// world is captured each time a battle between two computer warlords starts. Each captured battle
// is then fought again from its world, the windows showing it, from StartBtl to its outcome and settlement, its news
// answered. Read beside BM_FrameMemcpy of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_machine.h"
#include "battle/battle_state.h"
#include "game_session.h"
#include "platform/rnd.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "turn/evaluation.h"
#include "ui/refresh.h"

namespace {

// Everything a battle reads or changes of the world, and the seed its draws start from.
struct World {
  decltype(Gun) gun;
  decltype(Tosi) tosi;
  decltype(Syou) syou;
  decltype(RekiZu) rekizu;
  decltype(TreasureStore) treasure_store;
  std::uint8_t treasure_count;
  TBtlState btl_state;
  decltype(BtlSide) btl_side;
  TTosiTable army_power, def_power, atk_score, threat;
  std::int16_t year, year_tick, turn_luck, ui_mode, mdl_syou, shown_gun;
  std::int8_t act_gun, turn_step, act_count, game_phase, gun_left, star_count;
  std::uint8_t busy, cmd_locked, syou_dirty, syou_sort_dirty, gun_dirty, done_flag;
  std::string msg_text;
  std::uint32_t seed;
};

World Capture(std::uint32_t seed) {
  return World{Gun, Tosi, Syou, RekiZu, TreasureStore, TreasureCount, BtlState, BtlSide,
               TosiArmyPower, TosiDefPower, TosiAtkScore, TosiThreat,
               Year, YearTick, TurnLuck, UiMode, MdlSyou, ShownGun,
               ActGun, TurnStep, ActCount, GamePhase, GunLeft, SyouStarCount,
               Busy, CmdLocked, SyouDirty, SyouSortDirty, GunDirty, DoneFlag, MsgText, seed};
}

void Restore(const World& w) {
  Gun = w.gun;
  Tosi = w.tosi;
  Syou = w.syou;
  RekiZu = w.rekizu;
  TreasureStore = w.treasure_store;
  TreasureCount = w.treasure_count;
  BtlState = w.btl_state;
  BtlSide = w.btl_side;
  TosiArmyPower = w.army_power;
  TosiDefPower = w.def_power;
  TosiAtkScore = w.atk_score;
  TosiThreat = w.threat;
  Year = w.year;
  YearTick = w.year_tick;
  TurnLuck = w.turn_luck;
  UiMode = w.ui_mode;
  MdlSyou = w.mdl_syou;
  ShownGun = w.shown_gun;
  ActGun = w.act_gun;
  TurnStep = w.turn_step;
  ActCount = w.act_count;
  GamePhase = w.game_phase;
  GunLeft = w.gun_left;
  SyouStarCount = w.star_count;
  Busy = w.busy;
  CmdLocked = w.cmd_locked;
  SyouDirty = w.syou_dirty;
  SyouSortDirty = w.syou_sort_dirty;
  GunDirty = w.gun_dirty;
  DoneFlag = w.done_flag;
  MsgText = w.msg_text;
  platform::SeedRandom(w.seed);
}

// The battles captured while a game is recorded.
bool recording = false;
std::vector<World> battles;

bool BetweenComputers() { return BtlSide[0].SideGun != PlayerGun && BtlSide[1].SideGun != PlayerGun; }

}  // namespace

// The benchmark is linked with every call of StartBtl wrapped (the linker's --wrap): while a game is
// recorded, the world of each battle between computers is captured as the battle starts. Its draws
// are reseeded there, so that the battle fought again draws the same numbers.
extern "C" void __real__Z8StartBtlv();
extern "C" void __wrap__Z8StartBtlv() {
  if (recording && BetweenComputers()) {
    const std::uint32_t seed = 1000 + static_cast<std::uint32_t>(battles.size());
    platform::SeedRandom(seed);
    battles.push_back(Capture(seed));
  }
  __real__Z8StartBtlv();
}

namespace {

constexpr int kRecordedYears = 12;

// Plays `kRecordedYears` years of scenario `scenario` (or until the game ends), capturing its
// computer battles.
void RecordBattles(int scenario) {
  battles.clear();
  bench::StartGame(scenario, false);
  recording = true;
  for (int y = 0; y < kRecordedYears && bench::PlayOneYear(); ++y) {
  }
  recording = false;
}

void BM_ComputerBattle(benchmark::State& state) {
  RecordBattles(static_cast<int>(state.range(0)));
  if (battles.empty()) {
    state.SkipWithError("no battle between computers was fought");
    return;
  }
  const World after = Capture(0);
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Restore(battles[next]);
    next = (next + 1) % battles.size();
    RefreshAll(SketchAlways);  // the windows show that world, as they did when the battle began
    platform::GetTranscript().Clear();  // the log of shown lines would grow over thousands of battles
    state.ResumeTiming();
    StartBtl();
    benchmark::DoNotOptimize(BtlState.Scene);
  }
  state.counters["battles"] = static_cast<double>(battles.size());
  Restore(after);
}
BENCHMARK(BM_ComputerBattle)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
