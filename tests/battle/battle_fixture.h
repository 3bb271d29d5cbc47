#pragma once
// A battle set up by hand on the headless backend: the main window and the person window over a
// reset world, two warlords with one vassal each as vanguard, the battle records filled directly,
// and a random source that hands out draws by their bound.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../ui/dialogue_fixture.h"
#include "../ui/patient_answers.h"
#include "battle/aftermath.h"
#include "battle/battle_codes.h"
#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "platform/rnd.h"
#include "platform/scripted_random.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "ui/command_panel.h"
#include "ui/options.h"
#include "ui/other_windows.h"
#include "ui/ui_modes.h"

namespace battle_test {

// Draws by bound: each bound cycles through its own values; a bound without values gives 0. Every
// bound asked is counted.
class BoundRandom final : public platform::RandomSource {
 public:
  void Cycle(int bound, std::vector<int> values) { values_[bound] = std::move(values); }
  int Draw(int n) override {
    ++asked_[n];
    const auto it = values_.find(n);
    if (it == values_.end() || it->second.empty()) return 0;
    const std::vector<int>& v = it->second;
    return v[static_cast<std::size_t>(asked_[n] - 1) % v.size()];
  }
  void Seed(std::uint32_t) override {}
  int Asked(int n) const {
    const auto it = asked_.find(n);
    return it == asked_.end() ? 0 : it->second;
  }

 private:
  std::map<int, std::vector<int>> values_;
  std::map<int, int> asked_;
};

class BattleTest : public dialogue_test::DialogueTest {
 protected:
  static constexpr int kPlayer = 1;
  static constexpr int kEnemy = 2;
  static constexpr int kTarget = 5;
  static constexpr int kSource = 4;

  void SetUp() override {
    DialogueTest::SetUp();
    AttachCommandPanel(*main_);
    CreateOtherWindows();
    OpSpeed = 2;
    platform::SetTimeReseeding(false);
    platform::SeedRandom(1);
    PlayerGun = kPlayer;
    ActGun = kPlayer;
    ShownGun = kPlayer;
    UiMode = UiMarching;
    TurnLuck = 3;
    Year = 10;
    const char8_t* names[] = {u8"曹操", u8"劉備", u8"孫権"};
    for (int w = 1; w <= 3; ++w) {
      Gun[w].Rank = RankKing;  // the court has no say over kings
      Gun[w].Name = Sjis(names[w - 1]);
    }
    MakeCity(kTarget, Sjis(u8"洛陽"));
    MakeCity(kSource, Sjis(u8"許昌"));
    Tosi[kTarget].Owner = kEnemy;
    Tosi[kSource].Owner = kPlayer;
    MakeCommander(11, kPlayer, Sjis(u8"夏侯惇"));
    MakeCommander(21, kEnemy, Sjis(u8"張飛"));
    SetUpBattle(kPlayer, kEnemy, 0);
  }
  void TearDown() override {
    platform::SetRandomSource(nullptr);
    BtlState = TBtlState{};
    UiMode = UiIdle;
    DialogueTest::TearDown();
  }

  static void MakeCommander(int p, int w, const std::string& name) {
    MakePerson(p, name, w);
    TSyou& s = Syou[p];
    for (int k = 0; k < SkillCount; ++k) s.Skill(k) = 30;
    s.Health = 60;
    s.HealthMax = 60;
    s.Loyalty = 5;
    s.Fidelity = 5;
  }

  // Warlord `atk` on side 0 attacks warlord `def`'s city; DefenceType as given. Each side has its
  // warlord's vassal (11 or 21) as vanguard, 10000 troops and food for many turns.
  // A battle not shown runs on through its settlement: the draws past the end of the script give
  // 0, and the settlement's lines are answered as a patient player would.
  void LetTheSettlementRun(platform::ScriptedRandom& script) {
    script.ThenDrawFrom(&settlement_draws_);
    OtherwiseWhenIdle(ui_test::AnswerPatiently);
  }

  static void SetUpBattle(int atk, int def, int defence_type) {
    BtlState = TBtlState{};
    ClearBtl();
    BtlState.TurnMax = 4;
    BtlState.AtkSide = 0;
    BtlState.DefSide = 1;
    BtlState.SrcTosi = kSource;
    BtlState.TgtTosi = kTarget;
    BtlState.RouteKind = 10;
    BtlState.DefenceType = static_cast<std::int8_t>(defence_type);
    const int gun[2] = {atk, def};
    for (int s = 0; s <= 1; ++s) {
      TBtlSide& side = BtlSide[s];
      side = TBtlSide{};
      side.SideGun = static_cast<std::uint8_t>(gun[s]);
      side.SideKind = static_cast<std::uint8_t>(s == 0 ? SideInvading : SideIntercepting);
      side.SideTosi = static_cast<std::int8_t>(s == 0 ? 0 : kTarget);
      side.Vanguard = static_cast<std::uint8_t>(s == 0 ? 11 : 21);
      side.SideTroops = 10000;
      side.SideFood = 100000;
      Syou[side.Vanguard].SyouGun = static_cast<std::uint8_t>(gun[s]);
    }
  }

  // The status lines written since the transcript was cleared that read `text`.
  static int StatusCount(const std::string& text) {
    int n = 0;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == "status" && e.text == text) ++n;
    }
    return n;
  }
  
  BoundRandom settlement_draws_;
};

}  // namespace battle_test
