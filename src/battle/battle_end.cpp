// The end scene of a battle: the last words of both sides, then the settlement.
#include "battle/aftermath.h"
#include "battle/balloons.h"
#include "battle/battle_machine.h"
#include "battle/battle_state.h"
#include "battle/scene_steps.h"
#include "ui/battle_display.h"
#include "ui/picture_tiles.h"

namespace {

constexpr int kLastStep = 8;

// Side s speaks, the staff officer tried first.
void Says(int s, int number) { DrawBtlSideMsg(true, s, number, 0); }

void FirstWords() {
  const int atk = BtlState.AtkSide;
  const int def = BtlState.DefSide;
  const bool turns_out = BtlState.TurnNo > BtlState.TurnMax;
  switch (BtlState.Scene) {
    case BtlAtkFailed:
      if (BtlState.FoodRetreat == 1) {
        Says(atk, 914);
      } else if (BtlState.Engaged == 0) {
        Says(atk, 913);
      } else if (turns_out && BtlSide[atk].Morale >= 16) {
        Says(atk, 909);
      } else {
        Says(atk, 902);
      }
      break;
    case BtlDefBeaten: Says(def, 901); break;
    case BtlDefRetreated: Says(def, BtlState.FoodRetreat == 1 ? 914 : 902); break;
    case BtlAtkBeaten: Says(def, 906); break;
    case BtlTalksAtk:
    case BtlTalksDef: Says(BtlState.TgtSide, 910); break;
    default: break;
  }
}

void Answer() {
  const int atk = BtlState.AtkSide;
  const int def = BtlState.DefSide;
  switch (BtlState.Scene) {
    case BtlAtkFailed:
      if (BtlState.Engaged == 0) {
        Says(def, 912);
      } else if (BtlSide[def].Morale >= 16 && BtlSide[atk].Morale <= 9) {
        Says(def, 908);
      } else if (BtlSide[def].Morale < 8) {
        Says(def, 8);
      } else {
        Says(def, 904);
      }
      break;
    case BtlDefBeaten: Says(atk, 903); break;
    case BtlDefRetreated: Says(atk, 905); break;
    case BtlAtkBeaten: Says(atk, 907); break;
    case BtlTalksAtk:
    case BtlTalksDef: Says(BtlState.ActSide, 911); break;
    default: break;
  }
}

}  // namespace

bool StepBtlEnd() {
  if (BtlState.SceneStep >= kLastStep) {
    ShowBtlDamage(0);
    return EndBtlScene(SettleBtl);
  }
  switch (BtlState.SceneStep) {
    case 0: NextBtlStep(TileAfterBattle); return true;
    case 1: FirstWords(); break;
    case 4: Answer(); break;
    default: break;
  }
  NextBtlStep(0);
  return true;
}
