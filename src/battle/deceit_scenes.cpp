// The false surrender and the beauty trap with the assassination that follows it.
#include <cstdint>

#include "battle/stratagem_balloons.h"
#include "battle/stratagem_loss.h"
#include "battle/stratagem_steps.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/selection.h"
#include "ui/draw_commanders.h"
#include "ui/picture_tiles.h"

namespace stratagem {
namespace {

// The steps at which the scenes act; the steps between them only let the balloons stand.
enum FalseSurrenderSteps : int {
  kFeintOpens = 0,
  kFeintEnvoySent = 5,
  kFeintEnvoyArrives = 6,
  kFeintTest = 8,
  kFeintHeard = 9,
  kFeintVerdict = 13,
  kFeintOath = 18,
  kFeintLoss = 20,
  kFeintOutcome = 23,
  kFeintPanels = 24,
  kFeintWound = 25,
  kFeintBoast = 28,
  kFeintPortrait = 29,
  kFeintBackdrop = 31,
  kFeintLastWord = 33,
  kFeintEnds = 38,
};
enum BeautyTrapSteps : int {
  kBeautyOpens = 0,
  kBeautyTest = 4,
  kBeautyAccepted = 5,
  kBeautyEnvoyArrives = 8,
  kBeautyAsked = 10,
  kBeautyAnswered = 15,
  kBeautyNight = 20,
  kBeautyPlot = 25,
  kBeautyNightAttack = 29,
  kBeautyAssassin = 30,
  kBeautyLoss = 33,
  kBeautyAlarm = 34,
  kBeautyPanels = 36,
  kBeautyShield = 39,
  kBeautyShieldSkipped = 42,  // nobody shields the target: the blow falls at the next step
  kBeautyBlow = 43,
  kBeautyPortraits = 44,
  kBeautyEnds = 45,
};

// The person the beauty trap aims at (T's leader), 0 when T has none.
int Target() { return static_cast<std::uint8_t>(BtlState.SceneSpeaker); }
bool TargetIsChancellor() {
  // Zero is ruled out first: with no target and a Chancellor of 0, the comparison would otherwise
  // pass as a match.
  const int target = Target();
  return target != 0 && target == Gun[BtlSide[Tgt()].SideGun].Chancellor;
}

// A wound of rnd(50) + 20 to commander k of side s, never below 0 health (or, when `spare_one`,
// left at 1 health); the other side loses nothing. True when he is slain.
bool Wound(int s, int k, bool spare_one) {
  const int p = Commander(s, k);
  if (p == 0) return false;
  TSyou& person = Syou[p];
  const int draw = rnd(50);
  // The loss is 20 to 69. With 30 health and a draw of 40 it would be 60, so it is cut to 30 and
  // the health ends at 0; with spare_one, a luck of 1 makes it 29 and leaves 1. A loss exactly
  // equal to the health skips this branch, so it kills even when spare_one is set.
  int damage = -(draw + 20);
  if (person.Health + damage < 0) {
    damage = -person.Health;
    if (spare_one) {
      const int luck = rnd(2);
      if (luck == 1) damage = 1 - person.Health;
    }
  }
  BtlSide[s].LastDamage = damage;
  // Both entries are written so that the other side does not keep the figure of an earlier
  // exchange.
  BtlSide[1 - s].LastDamage = 0;
  person.Health = static_cast<std::int8_t>(person.Health + damage);
  if (person.Health > 0) return false;
  // On a death the callers leave their scene through HandOverToDuelResult, so the steps after the
  // wound are not played.
  BtlSide[s].CmdStatus[k] = CmdKilled;
  BtlSide[s].Morale = 0;
  return true;
}

}  // namespace

StepDone FalseSurrenderStep(int step) {
  const int a = Act();
  const int t = Tgt();
  const int k = SceneSlot();
  const int seer = BtlState.StratResult;  // who saw through it, when it failed
  switch (step) {
    case kFeintOpens:
      PlayBtlSound(SoundTalks);
      SlotSays(a, k, kBlnFeignSurrender);
      return {TileBackdrop};
    case kFeintEnvoySent: SlotSays(a, k, kBlnSendEnvoy); return {};
    case kFeintEnvoyArrives: return {TileEnvoy};
    case kFeintTest:
      // StratResult starts as success and is overwritten by the slot, 0 or 1, of a commander who
      // sees through the ruse. When both do, slot 1 is kept because it is tested last. The later
      // steps branch on this value, so the test must come before them.
      BtlState.StratResult = kSucceeded;
      for (int i = 0; i <= 1; ++i) {
        if (!CommanderPresent(t, i)) continue;
        const int draw = rnd(45);
        // A Heihou of 32 or less never exceeds 76 (32 + 44 = 76) and one of 77 or more always
        // does; 60 needs a draw of 17 or more, which is 28 of the 45 values.
        if (draw + Syou[Commander(t, i)].Heihou > 76) BtlState.StratResult = static_cast<std::int8_t>(i);
      }
      return {};
    case kFeintHeard: StaffSays(t, kBlnDefectionEnvoy, Commander(a, k)); return {};
    case kFeintVerdict:
      if (Succeeded()) {
        StaffSays(t, kBlnWelcomeSurrender);
      } else {
        SlotSays(t, seer, kBlnFeintSeen);
      }
      return {};
    case kFeintOath: SlotSays(a, k, kBlnProveLoyalty); return {TileDisorder};
    case kFeintLoss: ApplyStratagemLoss(20); return {};
    case kFeintOutcome:
      if (Succeeded()) {
        StaffSays(t, kBlnDeceived);
        GainMerit(Commander(a, k), 50);
        return {};
      }
      PlayBtlSound(SoundAmbush);
      SlotSays(a, k, kBlnFightToDeath);
      return {TileAmbush};
    case kFeintPanels: Panels(); return {};
    case kFeintWound:
      // The feigner is wounded only when he was seen through; the test short-circuits, so a
      // successful ruse draws no wound.
      if (!Succeeded() && Wound(a, k, false)) return HandOverToDuelResult(kDuelFeignerKilled);
      return {};
    case kFeintBoast:
      if (Succeeded()) {
        SlotSays(a, k, kBlnCunningOverStrength);
      } else {
        StaffSays(t, kBlnTrapSprung);
      }
      return {};
    case kFeintPortrait:
      if (!Succeeded()) DrawBtlCommanders(a, k);
      return {};
    case kFeintBackdrop: return {TileBackdrop};
    case kFeintLastWord:
      if (Succeeded()) {
        StaffSays(t, kBlnOutwitted);
      } else {
        SlotSays(a, k, kBlnPloyFailed);
      }
      return {};
    case kFeintEnds: return {0, Flow::End};
    default: return {};
  }
}

StepDone BeautyTrapStep(int step) {
  const int a = Act();
  const int t = Tgt();
  const int k = SceneSlot();
  // Read before the switch, so a result written by kBeautyTest counts from the next step on.
  const bool working = Succeeded();
  switch (step) {
    case kBeautyOpens:
      PlayBtlSound(SoundTalks);
      StaffSays(a, kBlnCannotWin);
      return {TileBackdrop};
    case kBeautyTest: {
      BtlState.StratResult = kSucceeded;
      const int target = GetBtlLeader(t);
      // The signed byte can turn a number above 127 negative; Target() undoes this with its cast
      // to uint8_t.
      BtlState.SceneSpeaker = static_cast<std::int8_t>(target);
      // Scene becomes the leader's slot: 0 only if he sits in slot 0 and not in slot 1, otherwise
      // 1.
      BtlState.Scene = Commander(t, 1) != target && Commander(t, 0) == target ? 0 : 1;
      // A side without a leader has nobody to tempt: the trap is resisted.
      if (target == 0) {
        BtlState.StratResult = kFailed;
        return {};
      }
      const int draw = rnd(4);
      // The draw is 0 to 3, so the trap works in three cases of four at Fidelity 0, in two at 1,
      // in one at 2, and from 3 upward it always fails.
      if (draw + Syou[target].Fidelity > 2) BtlState.StratResult = kFailed;
      return {};
    }
    case kBeautyAccepted: SlotSays(t, k, kBlnGladToAccept); return {};
    case kBeautyEnvoyArrives: return {TileEnvoy};
    case kBeautyAsked:
      if (TargetIsChancellor() && working) {
        SlotSays(t, k, kBlnAskForBeauty);
      } else {
        StaffSays(a, kBlnOfferBeauty);
      }
      return {};
    case kBeautyAnswered:
      if (TargetIsChancellor() && working) {
        StaffSays(a, kBlnConsent);
      } else if (working) {
        SlotSays(t, k, kBlnTonight);
      } else {
        SlotSays(t, k, kBlnDoNotMockMe, Commander(t, k));
      }
      return {};
    case kBeautyNight:
      if (working) {
        StaffSays(a, kBlnWaitForNight, Commander(t, k));
        return {TileCastleWall};
      }
      SlotSays(t, k, kBlnTakeByForce);
      return {TileBackdrop};
    case kBeautyPlot:
      if (working) {
        StaffSays(a, kBlnWhisperedPlan);
        return {};
      }
      --BtlState.TurnNo;  // a resisted trap costs no battle turn
      return {0, Flow::End};
    case kBeautyNightAttack: return {TileNightAttack};
    case kBeautyAssassin: StaffSays(a, kBlnPrepareToDie, Commander(t, k)); return {};
    case kBeautyLoss: ApplyStratagemLoss(28); return {};
    case kBeautyAlarm: SlotSays(t, k, kBlnFleeTheCastle); return {};
    case kBeautyPanels: Panels(); return {};
    case kBeautyShield: {
      const int draw = rnd(2);
      // Only a chancellor is shielded, by the other commander and on one draw of two.
      // TargetIsChancellor() still refers to the original target afterwards, because SceneSpeaker
      // is left alone while Scene moves.
      if (draw == 1 && Commander(t, 1 - k) != 0 && TargetIsChancellor()) {
        SlotSays(t, 1 - k, kBlnHoldThemOff, Commander(t, k));
        BtlState.Scene = static_cast<std::int8_t>(1 - k);  // the other commander takes the blow
      } else {
        BtlState.SceneStep = kBeautyShieldSkipped;
      }
      return {};
    }
    case kBeautyBlow:
      // The chance to survive with 1 health depends on the target being chancellor, so a commander
      // who shields him has it too.
      if (Wound(t, k, TargetIsChancellor())) return HandOverToDuelResult(kDuelTargetKilled);
      return {};
    case kBeautyPortraits:
      // Either slot may have taken the blow, so both portraits are drawn again.
      DrawBtlCommanders(t, 0);
      DrawBtlCommanders(t, 1);
      return {TileBackdrop};
    case kBeautyEnds: return {0, Flow::End};
    default: return {};
  }
}

}  // namespace stratagem
