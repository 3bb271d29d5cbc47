// The talks: the demand of surrender, inducing betrayal, the surrender offer and the defection
// envoy.
#include "battle/relocation.h"
#include "battle/stratagem_loss.h"
#include "battle/stratagem_scenes.h"
#include "battle/stratagem_steps.h"
#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/tables.h"

namespace stratagem {
namespace {

constexpr int kSoundAmbush = 2;
constexpr int kSoundTalks = 6;

// The stronger side cannot settle an offer when chance outweighs its tactics.
void TestSettlement() {
  BtlState.StratResult = kSucceeded;
  const int plus = rnd(30);
  const int minus = rnd(30);
  if (plus - minus >= BtlSide[A()].Gunbai) BtlState.StratResult = kFailed;
}

// T's commander k goes over to A's warlord, and his side loses heart.
void GoesOver(int code, int k) {
  const int t = T();
  ApplyStratagemLoss(code);
  BtlSide[t].Morale = 0;
  BtlSide[t].CmdStatus[k] = kCmdDefected;
  ChangeSyouGun(0, BtlSide[A()].SideGun, Cmd(t, k));
}

}  // namespace

StepDone SurrenderDemandStep(int step) {
  const int a = A();
  const int t = T();
  const int refuser = BtlState.StratResult;
  switch (step) {
    case 0:
      PlayBtlSound(kSoundTalks);
      StaffSays(a, 61);
      return {12};
    case 4: StaffSays(a, 62); return {};
    case 5: return {28};
    case 6: {
      BtlState.StratResult = kSucceeded;
      if (Cmd(t, 0) != 0 && RefusesPersuasion(Cmd(t, 0))) BtlState.StratResult = 0;
      if (Cmd(t, 1) != 0 && RefusesPersuasion(Cmd(t, 1))) BtlState.StratResult = 1;
      if (Cmd(t, 0) == 0 && Cmd(t, 1) == 0) {
        const int r = DivAtLeastOne(BtlSide[a].SideTroops + 1, BtlSide[t].SideTroops + 1);
        const int draw = rnd(3);
        if (draw + 3 > r) BtlState.StratResult = kFailed;
      }
      return {};
    }
    case 8:
      if (Succeeded()) {
        StaffSays(t, 63, Adviser(a));
      } else if (refuser == 0 || refuser == 1) {
        SlotSays(t, refuser, 64, Adviser(a));
      }
      return {};
    case 12:
      if (refuser == kFailed) {
        StaffSays(a, 67);
      } else if (Succeeded()) {
        StaffSays(t, 65);
      } else {
        SlotSays(t, refuser, 66);
      }
      return {};
    case 16: StaffSays(a, Succeeded() ? 68 : 69); return {};
    case 19: return {12};
    case 20: return {0, Flow::End};
    default: return {};
  }
}

StepDone BetrayalStep(int step) {
  const int a = A();
  const int t = T();
  const int k = K();
  const int other = Cmd(t, 1 - k);
  switch (step) {
    case 0:
      PlayBtlSound(kSoundTalks);
      StaffSays(a, 71, Cmd(t, k));
      return {12};
    case 4: StaffSays(a, 62); return {};
    case 5: return {28};
    case 6:
      BtlState.StratResult = kSucceeded;
      if (Cmd(t, k) != 0 && RefusesPersuasion(Cmd(t, k))) BtlState.StratResult = static_cast<std::int8_t>(k);
      return {};
    case 8: SlotSays(t, k, Succeeded() ? 63 : 64, Adviser(a)); return {};
    case 10:
      if (Succeeded()) GainMerit(Adviser(a), 30);
      return {};
    case 12:
      if (Succeeded()) {
        SlotSays(t, k, 72, other);
        return {24};
      }
      SlotSays(t, k, 66);
      return {};
    case 16: SlotSays(t, 1 - k, Succeeded() ? 73 : 74, Cmd(t, k)); return {};
    case 20:
      if (Succeeded()) {
        PlayBtlSound(kSoundAmbush);
        StaffSays(a, 75);
        return {22};
      }
      StaffSays(a, 69);
      return {};
    case 22:
      if (Succeeded()) GoesOver(170, k);
      return {};
    case 24: return {12};
    case 25: return {0, Flow::End};
    default: return {};
  }
}

StepDone SurrenderOfferStep(int step) {
  const int a = A();
  const int t = T();
  switch (step) {
    case 0:
      PlayBtlSound(kSoundTalks);
      StaffSays(t, 81);
      return {12};
    case 4: StaffSays(t, 62); return {};
    case 5: return {28};
    case 8:
      TestSettlement();
      StaffSays(a, 82);
      return {};
    case 12:
      if (Succeeded()) {
        StaffSays(a, 84);
      } else {
        Says(a, 83);
      }
      return {};
    case 17:
      if (Succeeded()) {
        StaffSays(a, 86);
      } else {
        Says(t, 85);
      }
      return {};
    case 20: return {12};
    case 22: return {0, Flow::End};
    default: return {};
  }
}

StepDone DefectionStep(int step) {
  const int a = A();
  const int t = T();
  const int k = K();
  const int other = Cmd(t, 1 - k);
  switch (step) {
    case 0:
      PlayBtlSound(kSoundTalks);
      SlotSays(t, k, 91);
      return {12};
    case 4: SlotSays(t, k, 62); return {};
    case 5: return {28};
    case 8:
      TestSettlement();
      StaffSays(a, 92, Cmd(t, k));
      return {};
    case 12:
      if (Succeeded()) {
        StaffSays(a, 84);
      } else {
        Says(a, 83);
      }
      return {};
    case 16:
      if (Succeeded()) {
        SlotSays(t, k, 72, other);
        return {24};
      }
      SlotSays(t, k, 85);
      return {};
    case 20: SlotSays(t, 1 - k, Succeeded() ? 73 : 93, Cmd(t, k)); return {};
    case 25: StaffSays(a, Succeeded() ? 75 : 94); return {};
    case 26:
      if (!Succeeded()) return {};
      PlayBtlSound(kSoundAmbush);
      GoesOver(180, k);
      return {22};
    case 29: return {12};
    case 30: return {0, Flow::End};
    default: return {};
  }
}

}  // namespace stratagem
