// The false surrender and the beauty trap with the assassination that follows it.
#include <cstdint>

#include "battle/stratagem_loss.h"
#include "battle/stratagem_steps.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/selection.h"
#include "ui/draw_commanders.h"

namespace stratagem {
namespace {

constexpr int kSoundAmbush = 2;
constexpr int kSoundTalks = 6;
constexpr int kFeignerKilled = 100;
constexpr int kTargetKilled = 102;

// The person the beauty trap aims at (T's leader), 0 when T has none.
int Target() { return static_cast<std::uint8_t>(BtlState.SceneSpeaker); }
bool TargetIsChancellor() {
  const int target = Target();
  return target != 0 && target == Gun[BtlSide[T()].SideGun].Chancellor;
}

// A wound of rnd(50) + 20 to commander k of side s, never below 0 health (or, when `spare_one`,
// left at 1 health); the other side loses nothing. True when he is slain.
bool Wound(int s, int k, bool spare_one) {
  const int p = Cmd(s, k);
  if (p == 0) return false;
  TSyou& person = Syou[p];
  const int draw = rnd(50);
  int damage = -(draw + 20);
  if (person.Health + damage < 0) {
    damage = -person.Health;
    if (spare_one) {
      const int luck = rnd(2);
      if (luck == 1) damage = 1 - person.Health;
    }
  }
  BtlSide[s].LastDamage = damage;
  BtlSide[1 - s].LastDamage = 0;
  person.Health = static_cast<std::int8_t>(person.Health + damage);
  if (person.Health > 0) return false;
  BtlSide[s].CmdStatus[k] = kCmdKilled;
  BtlSide[s].Morale = 0;
  return true;
}

}  // namespace

StepDone FalseSurrenderStep(int step) {
  const int a = A();
  const int t = T();
  const int k = K();
  const int seer = BtlState.StratResult;  // who saw through it, when it failed
  switch (step) {
    case 0:
      PlayBtlSound(kSoundTalks);
      SlotSays(a, k, 101);
      return {12};
    case 5: SlotSays(a, k, 62); return {};
    case 6: return {28};
    case 8:
      BtlState.StratResult = kSucceeded;
      for (int i = 0; i <= 1; ++i) {
        if (!Has(t, i)) continue;
        const int draw = rnd(45);
        if (draw + Syou[Cmd(t, i)].Heihou > 76) BtlState.StratResult = static_cast<std::int8_t>(i);
      }
      return {};
    case 9: StaffSays(t, 92, Cmd(a, k)); return {};
    case 13:
      if (Succeeded()) {
        StaffSays(t, 84);
      } else {
        SlotSays(t, seer, 102);
      }
      return {};
    case 18: SlotSays(a, k, 103); return {24};
    case 20: ApplyStratagemLoss(20); return {};
    case 23:
      if (Succeeded()) {
        StaffSays(t, 104);
        GainMerit(Cmd(a, k), 50);
        return {};
      }
      PlayBtlSound(kSoundAmbush);
      SlotSays(a, k, 105);
      return {22};
    case 24: Panels(); return {};
    case 25:
      if (!Succeeded() && Wound(a, k, false)) return HandOverToDuelResult(kFeignerKilled);
      return {};
    case 28:
      if (Succeeded()) {
        SlotSays(a, k, 107);
      } else {
        StaffSays(t, 33);
      }
      return {};
    case 29:
      if (!Succeeded()) DrawBtlCommanders(a, k);
      return {};
    case 31: return {12};
    case 33:
      if (Succeeded()) {
        StaffSays(t, 108);
      } else {
        SlotSays(a, k, 109);
      }
      return {};
    case 38: return {0, Flow::End};
    default: return {};
  }
}

StepDone BeautyTrapStep(int step) {
  const int a = A();
  const int t = T();
  const int k = K();
  const bool working = Succeeded();
  switch (step) {
    case 0:
      PlayBtlSound(kSoundTalks);
      StaffSays(a, 141);
      return {12};
    case 4: {
      BtlState.StratResult = kSucceeded;
      const int target = GetBtlLeader(t);
      BtlState.SceneSpeaker = static_cast<std::int8_t>(target);
      BtlState.Scene = Cmd(t, 1) != target && Cmd(t, 0) == target ? 0 : 1;
      // A side without a leader has nobody to tempt: the trap is resisted.
      if (target == 0) {
        BtlState.StratResult = kFailed;
        return {};
      }
      const int draw = rnd(4);
      if (draw + Syou[target].Fidelity > 2) BtlState.StratResult = kFailed;
      return {};
    }
    case 5: SlotSays(t, k, 142); return {};
    case 8: return {28};
    case 10:
      if (TargetIsChancellor() && working) {
        SlotSays(t, k, 143);
      } else {
        StaffSays(a, 144);
      }
      return {};
    case 15:
      if (TargetIsChancellor() && working) {
        StaffSays(a, 145);
      } else if (working) {
        SlotSays(t, k, 146);
      } else {
        SlotSays(t, k, 147, Cmd(t, k));
      }
      return {};
    case 20:
      if (working) {
        StaffSays(a, 153, Cmd(t, k));
        return {19};
      }
      SlotSays(t, k, 148);
      return {12};
    case 25:
      if (working) {
        StaffSays(a, 149);
        return {};
      }
      --BtlState.TurnNo;  // a resisted trap costs no battle turn
      return {0, Flow::End};
    case 29: return {20};
    case 30: StaffSays(a, 150, Cmd(t, k)); return {};
    case 33: ApplyStratagemLoss(28); return {};
    case 34: SlotSays(t, k, 151); return {};
    case 36: Panels(); return {};
    case 39: {
      const int draw = rnd(2);
      if (draw == 1 && Cmd(t, 1 - k) != 0 && TargetIsChancellor()) {
        SlotSays(t, 1 - k, 152, Cmd(t, k));
        BtlState.Scene = static_cast<std::int8_t>(1 - k);  // the other commander takes the blow
      } else {
        BtlState.SceneStep = 42;
      }
      return {};
    }
    case 43:
      if (Wound(t, k, TargetIsChancellor())) return HandOverToDuelResult(kTargetKilled);
      return {};
    case 44:
      DrawBtlCommanders(t, 0);
      DrawBtlCommanders(t, 1);
      return {12};
    case 45: return {0, Flow::End};
    default: return {};
  }
}

}  // namespace stratagem
