// The ambush with its follow-up trap, and the night raid with its second wave.
#include "battle/stratagem_loss.h"
#include "battle/stratagem_steps.h"
#include "platform/rnd.h"
#include "state/tables.h"

namespace stratagem {
namespace {

constexpr int kSoundAmbush = 2;
constexpr int kSoundNightRaid = 4;
constexpr int kSoundFire = 5;
constexpr int kSoundRocks = 9;
constexpr int kTrapFire = 23;
constexpr int kTrapRocks = 25;

// A commander under siege watches more closely.
int DetectionBonus() { return BtlState.SiegeSide != -1 ? 10 : 0; }
int Heihou(int s, int k) { return Syou[Cmd(s, k)].Heihou; }

// The lucky stratagem goes further (a follow-up trap, a second wave) unless the planner's tactics
// fall short of the draw.
void TestFollowUp() {
  const int draw = rnd(60);
  if (draw + 20 >= BtlSide[A()].Gunbai) BtlState.StratResult = 0;
}

}  // namespace

StepDone AmbushStep(int step) {
  const int a = A();
  const int t = T();
  const int gunbai = BtlSide[a].Gunbai;
  switch (step) {
    case 0: return {2};
    case 2: {
      const int b = DetectionBonus();
      BtlState.StratResult = kSucceeded;
      if (Has(t, 0)) {
        const int draw = rnd(30);
        if (draw + Heihou(t, 0) + b > gunbai / 9 + 30) BtlState.StratResult = 0;
      }
      if (Has(t, 1)) {
        const int draw = rnd(20);
        if (draw + Heihou(t, 1) + b - 30 > gunbai) BtlState.StratResult = 1;
      }
      return {21};
    }
    case 3:
      if (Succeeded()) {
        PlayBtlSound(kSoundAmbush);
        Says(t, 31);
      } else {
        SlotSays(t, BtlState.StratResult, 32);
      }
      return {};
    case 5: return {Succeeded() ? 22 : 1};
    case 6: ApplyStratagemLoss(0); return {};
    case 7:
      if (Succeeded()) {
        StaffSays(a, 33);
      } else {
        Says(a, 34);
      }
      return {};
    case 8: {
      if (!Succeeded()) return {};
      Panels();
      TestFollowUp();
      return {27};
    }
    case 9: return {Succeeded() ? 0 : 12};
    case 10: {
      if (!Succeeded()) return {0, Flow::End};
      const int draw = rnd(5);
      if (draw < 2) {
        PlayBtlSound(kSoundRocks);
        BtlState.FollowUpTrap = kTrapRocks;
      } else {
        PlayBtlSound(kSoundFire);
        BtlState.FollowUpTrap = kTrapFire;
      }
      return {BtlState.FollowUpTrap};
    }
    case 11:
      ApplyStratagemLoss(10);
      Says(t, BtlState.FollowUpTrap == kTrapFire ? 35 : 36);
      return {};
    case 12: GainMerit(Adviser(a), 30); return {};
    case 13: Panels(); return {};
    case 15: return {12};
    case 16: return {0, Flow::End};
    default: return {};
  }
}

StepDone NightRaidStep(int step) {
  const int a = A();
  const int t = T();
  const int gunbai = BtlSide[a].Gunbai;
  switch (step) {
    case 0:
      PlayBtlSound(kSoundNightRaid);
      StaffSays(a, 41);
      return {12};
    case 2: {
      const int b = DetectionBonus();
      BtlState.StratResult = kSucceeded;
      if (Has(t, 1)) {
        const int draw = rnd(20);
        if (draw + Heihou(t, 1) + b > gunbai) BtlState.StratResult = 1;
      }
      if (Has(t, 0)) {
        const int draw = rnd(20);
        if (draw + Heihou(t, 0) + b > gunbai) BtlState.StratResult = 0;
      }
      return {};
    }
    case 4:
      if (Succeeded()) {
        Says(t, 43);
        return {24};
      }
      PlayBtlSound(kSoundAmbush);
      SlotSays(t, BtlState.StratResult, 42);
      return {22};
    case 6: ApplyStratagemLoss(1); return {};
    case 8:
      if (Succeeded()) {
        Says(a, 44);
      } else {
        StaffSays(a, 45);
      }
      return {};
    case 9: Panels(); return {27};
    case 10:
      if (Succeeded()) TestFollowUp();
      return {};
    case 11: return {12};
    case 12:
      if (!Succeeded()) return {0, Flow::End};
      PlayBtlSound(kSoundFire);
      return {23};
    case 13:
      ApplyStratagemLoss(11);
      StaffSays(t, 46);
      return {};
    case 14: GainMerit(Adviser(a), 30); return {};
    case 15: Panels(); return {};
    case 17: return {12};
    case 18: return {0, Flow::End};
    default: return {};
  }
}

}  // namespace stratagem
