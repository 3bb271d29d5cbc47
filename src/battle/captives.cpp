// What becomes of the beaten side's commanders and of the officers of a fallen city.
#include "battle/aftermath_news.h"
#include "battle/battle_codes.h"
#include "battle/battle_state.h"
#include "battle/captives.h"
#include "battle/relocation.h"
#include "platform/rnd.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/life_cycle.h"

namespace {

// The lower bound keeps out 0, the mark of an empty post; a negative Status means he is no longer
// in play.
bool InPlay(int p) { return p >= SyouFirst && p <= SyouRegularLast && Syou[p].Status >= 0; }

// He held a garrison post of the city the battle was fought for.
bool GuardsBattleCity(int p) { return Syou[p].Place == BtlState.TgtTosi && Syou[p].Place >= TosiFirst; }

// DisposeCaptive counts hearings in UseCount, so it must restart at 0 for each captive or he would
// inherit the last one's count. The loop repeats only after a failed attempt to employ him.
void RunHearings(int mode, int p, int s) {
  BtlState.UseCount = 0;
  while (DisposeCaptive(mode, p, s)) {
  }
}

}  // namespace

// Captured and killed commanders are dealt with in either mode; the others face DecideOfficerFate
// only when mode is 1.
void DecideCommanderFate(int mode, int s) {
  TBtlSide& side = BtlSide[s];
  const int winner_gun = BtlSide[1 - s].SideGun;
  for (int k = 0; k <= 1; ++k) {
    std::uint8_t& slot = k == 0 ? side.Vanguard : side.Staff;
    const int p = slot;
    if (p == 0) continue;
    // Persons beyond the regular range or without a warlord are taken off the post and get no
    // hearing.
    if (p > SyouRegularLast || Syou[p].SyouGun == 0) {
      slot = 0;
      continue;
    }
    if (Syou[p].SyouGun == winner_gun) continue;  // he went over in the battle
    if (side.CmdStatus[k] == CmdCaptured) {
      // Mode 2 is added to the captive's employment rolls: against fidelity 5 he yields on 4 to 6,
      // where mode 0 needs a 6.
      RunHearings(2, p, s);
    } else if (side.CmdStatus[k] == CmdKilled) {
      if (InPlay(p)) {
        AideAnnounces(p, "は戦死しました。");
        SetSyouDead(slot);
      }
    } else if (mode == 1) {
      DecideOfficerFate(slot, s);
    }
  }
}

// Settles one officer in order: death, escape from the enemy's wits, escape at the cost of life,
// then capture. A surviving guard of the fallen city who gets away is relocated.
void DecideOfficerFate(std::uint8_t& slot, int s) {
  const int p = slot;
  if (!InPlay(p)) return;
  TSyou& person = Syou[p];
  const bool guard = s == BtlState.DefSide && GuardsBattleCity(p);
  bool mortal = false;
  if (person.Life >= 2) {
    int d = -1;
    AddSyouLife(p, d);
  } else {
    mortal = true;
  }
  // An officer with Life below 2 dies without a roll; the others, already one point poorer, die
  // one time in 20.
  if (mortal || rnd(20) == 4) {
    AideAnnounces(p, "は戦死しました。");
    SetSyouDead(slot);
    return;
  }
  const int w = 1 - s;
  // All three rolls must go against him. Heihou of 79 or valour of 79 is enough to escape for
  // certain, and an enemy StratSum of 50 or more always wins the middle roll.
  const bool outwitted = rnd(80) > person.Heihou && rnd(80) < BtlSide[w].StratSum + 30 &&
                         GetSyouValour(p) < rnd(80);
  if (!outwitted) {
    if (guard) RelocateSyou(0, 0, p);
    return;
  }
  // With fidelity 0 or 6 he may still slip away for 1 or 2 points of Life: never at Life 1, half
  // the time at 3, always at 5 or more.
  if ((person.Fidelity == 0 || person.Fidelity == 6) && rnd(4) + 1 < person.Life) {
    int d = -(rnd(2) + 1);
    AddSyouLife(p, d);
    // InPlay is asked again because the loss of Life may have ended him, and a dead man must not
    // be relocated.
    if (guard && InPlay(p)) RelocateSyou(0, 0, p);
    return;
  }
  AideAnnounces(p, BtlSide[w].SideGun == PlayerGun ? "を捕獲しました。" : "が捕獲されました。");
  RunHearings(0, p, s);
}
