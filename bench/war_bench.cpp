// The computer's war: one warlord's evaluation and attack decision in a game under way, and a whole
// game year of computer turns with their wars on the real main window, the player ending each of
// his turns at once. Read beside BM_FrameMemcpy of the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "../tests/ui/patient_answers.h"
#include "battle/campaign.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/rnd.h"
#include "state/scenario.h"
#include "state/tables.h"
#include "ui/title_screen.h"
#include "turn/camp.h"
#include "turn/clock.h"
#include "turn/evaluation.h"
#include "turn/phases.h"
#include "turn/rank.h"
#include "ui/main_window.h"
#include "ui/person_window.h"
#include "ui/program.h"

namespace {

// The real program on the headless backend, every question answered as a patient player would.
class PlayedProgram {
 public:
  PlayedProgram() {
    auto backend = std::make_unique<platform::HeadlessBackend>();
    backend->SetIdleHandler(ui_test::AnswerPatiently);
    platform::App().SetBackend(std::move(backend));
    platform::SetTimeReseeding(false);
    platform::SeedRandom(5);
    StartProgram();
    Form1->Show();
    // Scenario 1 as warlord 1, no beginner settings: the clock runs to the player's first prompt.
    Click(Form1->bbnMdlOk);
    platform::App().ClickControl(Form1->imgHaikei, platform::MouseButton::Left, {GunSelectX(1) + 50, GunSelectY(1) + 60});
    Click(Form1->bbnMdlOk);
  }

  // A fresh game of scenario 1 as the confirmation of the ruler leaves it, the player's army
  // dispersed so that his cities defend themselves.
  static void NewGame(std::uint32_t seed) {
    platform::SeedRandom(seed);
    Scenario = 1;
    InitScenario();
    PlayerGun = 1;
    for (int w = GunFirst; w <= GunActorLast; ++w) {
      SetGunCamp(w, Gun[w].CampTosi);
      UpdateGunRank(w);
      ChooseGunCamp(w);
    }
    for (int c = TosiFirst; c <= TosiLast; ++c) HarvestTosi(c);
    SetGunCamp(PlayerGun, 0);
    GamePhase = PhaseGame;
    YearTick = 0;
  }

  // Runs the clock until the next game year has begun, the player ending his turns at once.
  static void PlayYear() {
    const int next = Year + 1;
    for (int run = 0; Year < next && UiMode != 7000 && run < 100; ++run) {
      Busy = 1;
      ProceedTime();
    }
  }

 private:
  static void Click(platform::Control& c) {
    platform::App().ClickControl(c, platform::MouseButton::Left, {c.Width() / 2, c.Height() / 2});
  }
};

PlayedProgram& Program() {
  static PlayedProgram program;
  return program;
}

void BM_WarDecisionOfOneWarlord(benchmark::State& state) {
  Program();
  PlayedProgram::NewGame(1);
  PlayedProgram::PlayYear();  // a year into the game
  // Each decision starts from the same world: the campaign it may launch changes armies and cities.
  const auto gun = Gun;
  const auto tosi = Tosi;
  const auto syou = Syou;
  for (auto _ : state) {
    state.PauseTiming();
    Gun = gun;
    Tosi = tosi;
    Syou = syou;
    ActGun = 5;  // the largest army of scenario 1
    TurnStep = TurnWarDone;
    state.ResumeTiming();
    CalcTosiPower();
    CalcAttackScores(ActGun);
    benchmark::DoNotOptimize(DecideAiAttack());
  }
}
BENCHMARK(BM_WarDecisionOfOneWarlord)->Unit(benchmark::kMicrosecond);

void BM_GameYearOfComputerTurns(benchmark::State& state) {
  Program();
  std::uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    PlayedProgram::NewGame(seed++);
    state.ResumeTiming();
    PlayedProgram::PlayYear();
  }
}
BENCHMARK(BM_GameYearOfComputerTurns)->Unit(benchmark::kMillisecond);

}  // namespace
