// The end scene of a battle: the last words of both sides, then the settlement.
#include "battle/aftermath.h"
#include "battle/balloons.h"
#include "battle/battle_machine.h"
#include "battle/battle_state.h"
#include "battle/clash_balloons.h"
#include "battle/outcome_balloons.h"
#include "battle/scene_speech.h"
#include "battle/scene_steps.h"
#include "ui/battle_display.h"
#include "ui/picture_tiles.h"

namespace {

using btl::StaffSays;

// The steps at which the scene acts; the steps between them only let the balloons stand.
enum OutcomeSteps : int {
  kOutcomeOpens = 0,
  kOutcomeFirstWords = 1,
  kOutcomeAnswer = 4,
  kOutcomeEnds = 8,
};

void FirstWords() {
  const int atk = BtlState.AtkSide;
  const int def = BtlState.DefSide;
  // StartBtlRound raises TurnNo before it looks for an outcome, so with a TurnMax of 10 this
  // becomes true at 11, once turn 10 has been played.
  const bool turns_out = BtlState.TurnNo > BtlState.TurnMax;
  switch (BtlState.Scene) {
    case BtlAtkFailed:
      // The first reason that holds is spoken: food comes before a battle never joined, and the
      // time limit is blamed only while the attacker's morale is still 16 or more.
      if (BtlState.FoodRetreat == 1) {
        StaffSays(atk, kBlnFoodRunningOut);
      } else if (BtlState.Engaged == 0) {
        StaffSays(atk, kBlnRetreatUnfought);
      } else if (turns_out && BtlSide[atk].Morale >= 16) {
        StaffSays(atk, kBlnOutOfTime);
      } else {
        StaffSays(atk, kBlnRetreatForNow);
      }
      break;
    case BtlDefBeaten: StaffSays(def, kBlnMissedRetreat); break;
    case BtlDefRetreated: StaffSays(def, BtlState.FoodRetreat == 1 ? kBlnFoodRunningOut : kBlnRetreatForNow); break;
    // Here the winner speaks first and the beaten side answers, the reverse of a beaten defender.
    case BtlAtkBeaten: StaffSays(def, kBlnEnemyRouted); break;
    case BtlTalksAtk:
    case BtlTalksDef: StaffSays(BtlState.TgtSide, kBlnWeSurrender); break;
    default: break;
  }
}

void Answer() {
  const int atk = BtlState.AtkSide;
  const int def = BtlState.DefSide;
  switch (BtlState.Scene) {
    case BtlAtkFailed:
      if (BtlState.Engaged == 0) {
        StaffSays(def, kBlnKeptThemOut);
      } else if (BtlSide[def].Morale >= 16 && BtlSide[atk].Morale <= 9) {
        StaffSays(def, kBlnEscapedUs);
      } else if (BtlSide[def].Morale < 8) {
        StaffSays(def, kBlnCloseCall);
      } else {
        StaffSays(def, kBlnAttackRepelled);
      }
      break;
    case BtlDefBeaten: StaffSays(atk, kBlnCastleTaken); break;
    case BtlDefRetreated: StaffSays(atk, kBlnCastleAbandoned); break;
    case BtlAtkBeaten: StaffSays(atk, kBlnJustGetAway); break;
    case BtlTalksAtk:
    case BtlTalksDef: StaffSays(BtlState.ActSide, kBlnWonThemOver); break;
    default: break;
  }
}

}  // namespace

bool StepBtlEnd() {
  if (BtlState.SceneStep >= kOutcomeEnds) {
    ShowBtlDamage(0);
    // The settlement waits for the last words, since SettleBtl closes with EndBtl while FirstWords
    // and Answer still read BtlState and BtlSide.
    return EndBtlScene(SettleBtl);
  }
  switch (BtlState.SceneStep) {
    // The opening sets its own picture and leaves; falling through would call NextBtlStep twice in
    // one step.
    case kOutcomeOpens: NextBtlStep(TileAfterBattle); return true;
    case kOutcomeFirstWords: FirstWords(); break;
    case kOutcomeAnswer: Answer(); break;
    default: break;
  }
  NextBtlStep(kPictureStays);
  return true;
}
