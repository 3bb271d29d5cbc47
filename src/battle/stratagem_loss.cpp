/*
 * Works out what a stratagem costs each side and applies it in two stages. The success or failure
 * branch first writes a signed troop change into LastDamage, negative for a loss, and lowers
 * morale and food directly. Settling then limits those figures and adds LastDamage to the troops
 * of both sides. Every branch must therefore set LastDamage for both sides, or an old value would
 * be applied again.
 */
#include "battle/stratagem_loss.h"

#include "battle/battle_state.h"
#include "platform/rnd.h"
#include "ui/battle_display.h"

namespace {

void Succeeded(TBtlSide& act, TBtlSide& tgt, int code) {
  act.LastDamage = 0;
  const int spread = rnd(60);
  // The base loss is 3 percent plus 50 to 109 men: 5000 troops lose 200 to 259. The cases below
  // add to it or replace it.
  tgt.LastDamage = -(3 * tgt.SideTroops / 100) - spread - 50;
  const int shaken = rnd(10);
  // The code itself is part of the morale loss: code 10 costs 30 to 39, code 170 at least 190.
  // Renumbering a code would change its effect.
  tgt.Morale = static_cast<std::int16_t>(tgt.Morale - (20 + shaken + code));
  switch (code) {
    case 2: {  // the pursuit
      const int extra = rnd(6);
      // With 5000 troops the pursuit adds 625 and then 0 to 2000 in steps of 400.
      tgt.LastDamage -= tgt.SideTroops / 8 + extra * 400;
      break;
    }
    // Assignment drops the base loss, but the morale already taken stays lost.
    case 6: tgt.LastDamage = 0; break;  // a march stratagem costs no troops
    case 10: {  // fire or falling rocks
      const int extra = rnd(6);
      tgt.LastDamage -= tgt.SideTroops / 2 + extra * 400;
      break;
    }
    case 11: {  // the second wave of a night raid
      const int extra = rnd(6);
      tgt.LastDamage -= extra * 200;
      const int burnt = rnd(6);
      // Only a fifth of the food survives, less up to 2000. From 4000 this can reach 800 - 2000 =
      // -1200, which Settle raises to 0.
      tgt.SideFood = tgt.SideFood / 5 - burnt * 400;
      break;
    }
    case 20: {  // the false surrender
      const int extra = rnd(6);
      tgt.LastDamage -= extra * 200;
      const int burnt = rnd(6);
      tgt.SideFood = tgt.SideFood / 2 - burnt * 100;
      break;
    }
    case 170:
    case 180: tgt.LastDamage -= tgt.SideTroops / 9; break;  // betrayal, defection
    default: break;
  }
}

// The cost falls on the acting side here, except for code 8, which can hurt the target instead.
void Failed(TBtlSide& act, TBtlSide& tgt, int code, int result) {
  tgt.LastDamage = 0;
  switch (code) {
    case 2: {
      const int extra = rnd(6);
      act.LastDamage = -(act.SideTroops / 10) - extra * 200;
      break;
    }
    case 5: {
      const int a = rnd(200);
      const int b = rnd(200);
      // Costs 200 to 598 men whatever the army's size; with code 5 the morale loss is 10 to 15.
      act.LastDamage = -200 - a - b;
      const int shaken = rnd(6);
      act.Morale = static_cast<std::int16_t>(act.Morale - (5 + shaken + code));
      break;
    }
    case 6: {
      const int a = rnd(60);
      const int b = rnd(60);
      act.LastDamage = -60 - a - b;
      const int shaken = rnd(6);
      act.Morale = static_cast<std::int16_t>(act.Morale - (shaken + code));
      break;
    }
    case 7:
    case 28: act.LastDamage = 0; break;
    case 8:
      // The acting side's last change belongs to an earlier exchange and is not applied again.
      act.LastDamage = 0;
      if (result != -1) {  // a commander of the target saw through it and struck back
        const int a = rnd(250);
        const int b = rnd(250);
        tgt.LastDamage = -300 - a - b;
      }
      break;
    default: {
      const int spread = rnd(60);
      act.LastDamage = -(3 * act.SideTroops / 100) - spread;
      const int shaken = rnd(10);
      act.Morale = static_cast<std::int16_t>(act.Morale - (20 + shaken + code));
      break;
    }
  }
}

void Settle(TBtlSide& side) {
  // Cutting LastDamage, not just the troops, keeps the reported loss true: 300 men with a change
  // of -500 record -300 and end at 0.
  if (side.SideTroops + side.LastDamage < 0) side.LastDamage = -side.SideTroops;
  side.SideTroops += side.LastDamage;
  if (side.Morale < 0) side.Morale = 0;
  if (side.SideFood < 0) side.SideFood = 0;
}

}  // namespace

void ApplyStratagemLoss(int code) {
  const int a = BtlState.ActSide;
  const int t = BtlState.TgtSide;
  if (a < 0 || a > 1 || t < 0 || t > 1) return;
  TBtlSide& act = BtlSide[a];
  TBtlSide& tgt = BtlSide[t];
  // Any result other than 2 counts as a failure.
  if (BtlState.StratResult == 2) {
    Succeeded(act, tgt, code);
  } else {
    Failed(act, tgt, code, BtlState.StratResult);
  }
  Settle(BtlSide[0]);
  Settle(BtlSide[1]);
  // Comes after settling, so LastDamage already holds the limited figures.
  ShowBtlDamage(2);
}
