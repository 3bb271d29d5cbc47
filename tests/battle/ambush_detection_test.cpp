// Whether the target of an ambush sees it coming, at the edge of each commander's test: the
// vanguard's draw and tactics against the planner's tactics value div 9 + 30, the staff officer's
// less 30 against the whole value, each closer watched under siege. The scene is played from its
// start until the detection has spoken; the draws are scripted.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_codes.h"
#include "battle/stratagem_scenes.h"
#include "battle_world.h"

namespace battle_test {
namespace {

constexpr int kPlanner = 20;
constexpr int kVanguard = 40;
constexpr int kStaff = 41;
constexpr int kNoCommander = -1;  // the post is empty
constexpr int kUnsettled = -1;    // the scene's result before the detection

// Side 0 (warlord 1) lays the ambush against side 1 (warlord 2) in a battle not shown.
class AmbushDetectionTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    MakeWarlord(1, 1, u8"甲");
    MakeWarlord(2, 2, u8"乙");
    Person(kPlanner, 1, PlaceHQ, 2);
    Person(kVanguard, 2, PlaceHQ, 2);
    Person(kStaff, 2, PlaceHQ, 3);
    SetSide(0, 1, 0, kPlanner, 1, 10000);
    SetSide(1, 2, 0, kVanguard, kStaff, 10000);
    BtlState.TurnNo = 3;
  }

  // Plays the ambush from its first step until its detection has settled the result; that result.
  static int PlayUntilDetected() {
    BtlState.EngageKind = EngAmbush;
    BtlState.Scene = 0;
    BtlState.StratResult = kUnsettled;
    for (int step = 0; step < 10 && BtlState.StratResult == kUnsettled; ++step) {
      BtlState.SceneStep = static_cast<std::int8_t>(step);
      PlayStratagemClashStep(step);
    }
    return BtlState.StratResult;
  }
};

TEST_F(AmbushDetectionTest, EachCommanderSeesItOnlyAboveHisBar) {
  struct Case {
    const char* what;
    int gunbai;          // the planner's tactics value
    bool siege;          // the battle is a siege: both commanders watch 10 closer
    int vanguard;        // the vanguard's tactics, or kNoCommander
    int vanguard_draw;   // his rnd(30)
    int staff;           // the staff officer's tactics, or kNoCommander
    int staff_draw;      // his rnd(20)
    int result;          // 2 not seen, 0 seen by the vanguard, 1 by the staff officer
  };
  const Case cases[] = {
      {"the vanguard's sum at 90 div 9 + 30", 90, false, 30, 10, kNoCommander, 0, 2},
      {"the vanguard's sum one above", 90, false, 30, 11, kNoCommander, 0, 0},
      {"98 div 9 drops the remainder: 41 is above", 98, false, 30, 11, kNoCommander, 0, 0},
      {"99 div 9 is 11: 41 is not above", 99, false, 30, 11, kNoCommander, 0, 2},
      {"a vanguard under siege at his bar", 90, true, 20, 10, kNoCommander, 0, 2},
      {"a vanguard under siege one above", 90, true, 20, 11, kNoCommander, 0, 0},
      {"the staff officer's sum less 30 at the tactics value", 10, false, kNoCommander, 0, 40, 0, 2},
      {"the staff officer's one above", 10, false, kNoCommander, 0, 40, 1, 1},
      {"a staff officer under siege at his bar", 10, true, kNoCommander, 0, 30, 0, 2},
      {"a staff officer under siege one above", 10, true, kNoCommander, 0, 30, 1, 1},
      {"both see it: the staff officer is the one who speaks", 10, false, 60, 0, 40, 1, 1},
      {"the vanguard sees it, the staff officer not", 10, false, 60, 0, 40, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BtlSide[0].Gunbai = static_cast<std::int16_t>(c.gunbai);
    BtlState.SiegeSide = static_cast<std::int8_t>(c.siege ? 1 : -1);
    BtlSide[1].Vanguard = static_cast<std::uint8_t>(c.vanguard == kNoCommander ? 0 : kVanguard);
    BtlSide[1].Staff = static_cast<std::uint8_t>(c.staff == kNoCommander ? 0 : kStaff);
    if (c.vanguard != kNoCommander) {
      Syou[kVanguard].Heihou = static_cast<std::int8_t>(c.vanguard);
      Draw(30, c.vanguard_draw);
    }
    if (c.staff != kNoCommander) {
      Syou[kStaff].Heihou = static_cast<std::int8_t>(c.staff);
      Draw(20, c.staff_draw);
    }
    EXPECT_EQ(PlayUntilDetected(), c.result);
    EXPECT_EQ(script_.Report(), "");
    script_ = platform::ScriptedRandom({});
  }
}

TEST_F(AmbushDetectionTest, ACommanderTakenOutOfTheBattleWatchesNothing) {
  BtlSide[0].Gunbai = 0;
  Syou[kVanguard].Heihou = 69;
  Syou[kStaff].Heihou = 69;
  BtlSide[1].CmdStatus[0] = -1;
  BtlSide[1].CmdStatus[1] = -4;
  EXPECT_EQ(PlayUntilDetected(), 2) << "no draw, nobody to see it";
}

}  // namespace
}  // namespace battle_test
