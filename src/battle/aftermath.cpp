// The settlement of a battle's outcome and the fall or defence of the battle city.
#include "battle/aftermath.h"

#include "battle/aftermath_news.h"
#include "battle/battle_codes.h"
#include "battle/battle_state.h"
#include "battle/captives.h"
#include "battle/relocation.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/camp.h"
#include "turn/rank.h"
#include "ui/anim_marker.h"
#include "ui/message_box.h"

namespace {

void GiveMerit(int s, int merit) {
  for (const int p : {BtlSide[s].Vanguard, BtlSide[s].Staff}) {
    if (p == 0) continue;
    int d = merit;
    AddSyouMerit(p, d);
  }
}

// Merit by outcome: the winning side's commanders earn 15, the beaten side's 5; a battle without
// a decision gives 8 to everybody.
void GiveBattleMerit(int outcome) {
  const int atk = BtlState.AtkSide;
  const int def = BtlState.DefSide;
  switch (outcome) {
    case BtlAtkFailed:
      GiveMerit(0, 8);
      GiveMerit(1, 8);
      break;
    case BtlDefBeaten:
    case BtlDefRetreated:
    case BtlTalksAtk:
      GiveMerit(atk, 15);
      GiveMerit(def, 5);
      break;
    case BtlAtkBeaten:
    case BtlTalksDef:
      GiveMerit(atk, 5);
      GiveMerit(def, 15);
      break;
    default: break;
  }
}

// Commanders slain in the battle whom the settlement left alone (the two vanguards may fall in
// one exchange, and only the beaten side is settled) die now, so nobody stays in play at no health.
void BuryFallenCommanders() {
  for (int s = 0; s <= 1; ++s) {
    for (int k = 0; k <= 1; ++k) {
      std::uint8_t& slot = k == 0 ? BtlSide[s].Vanguard : BtlSide[s].Staff;
      const int p = slot;
      if (BtlSide[s].CmdStatus[k] != CmdKilled || p < SyouFirst || p > SyouRegularLast) continue;
      if (Syou[p].Status < 0) continue;
      AideAnnounces(p, "は戦死しました。");
      SetSyouDead(slot);
    }
  }
}

// The fame the winner of city c gains; a rebel army or a king gains less.
int ConquestFame(int c, int w) {
  const int power = Tosi[c].LocalPower;
  int amount = 5;
  if (power >= SyouLocalPower1 && power <= SyouLocalPower9) {
    amount = 8;
  } else if (power == SyouRebels || power == SyouBandits) {
    amount = 6;
  }
  if (Gun[w].Rank == RankRebel || Gun[w].Rank == RankKing) amount -= amount / 6 + 1;
  return amount;
}

// An army beaten in the field loses part of its troops as it flees; never more than it has.
void FleeingLosses(TBtlSide& side) {
  const int scatter = rnd(300);
  const int rate = side.SideTosi != 0 ? 12 : 18;
  const int loss = scatter + side.SideTroops / 100 * rate;
  side.SideTroops = side.SideTroops > loss ? side.SideTroops - loss : 0;
}

// City c passes from warlord lg to warlord wg.
void ChangeHands(int c, int wg, int lg) {
  if (BtlState.BtlDisplay == 0) AnimGunMarker(4);
  TTosi& city = Tosi[c];
  city.LocalPower = 0;
  city.Owner = static_cast<std::uint8_t>(wg);
  int troops = 100;
  AddTroops(c, wg, troops);
  int food = 200;
  AddFood(c, wg, food);
  if (Gun[wg].Rank == RankWandering) {
    const int camped = city.CampGun;
    if (camped != 0 && camped != wg) {
      if (Gun[camped].TosiCount < 2) {
        DisplaceGunCamp(wg, camped);
      } else {
        SetGunCamp(camped, 0);
      }
    }
    EstablishGunCamp(wg, c);
  }
  int gained = 1;
  AddGunTosiCount(wg, gained);
  UpdateGunRank(wg);
  int lost = -1;
  AddGunTosiCount(lg, lost);
  if (Gun[lg].TosiCount == 0) Gun[lg].PrevCamp = static_cast<std::int8_t>(c);
  UpdateGunRank(lg);
}

// Both commanders of side s go over to warlord w.
void GoOver(int s, int w) {
  const int vanguard = BtlSide[s].Vanguard;
  const int staff = BtlSide[s].Staff;
  ChangeSyouGun(0, w, vanguard);
  ChangeSyouGun(0, w, staff);
}

// The officers of the fallen city c who did not go over to the winner wg.
void DisplaceOfficers(TosiFall kind, int c, int wg) {
  for (int slot = 0; slot <= 1; ++slot) {
    std::uint8_t& officer = Tosi[c].Officer(slot);
    const int p = officer;
    if (p < SyouFirst || p > SyouRegularLast) continue;
    if (Syou[p].SyouGun == 0) {
      officer = 0;
    } else if (Syou[p].SyouGun != wg) {
      if (kind == FallDefRetreated) {
        RelocateSyou(0, 0, p);
      } else {
        DecideOfficerFate(officer, BtlState.DefSide);
      }
    }
  }
}

}  // namespace

void SettleBtl() {
  UWMsg(0, 0, " 戦後処理");
  const int outcome = BtlState.Scene;
  GiveBattleMerit(outcome);
  switch (outcome) {
    case BtlAtkFailed: DecideCommanderFate(0, BtlState.AtkSide); break;
    case BtlDefBeaten: ResolveTosiFall(FallDefBeaten); break;
    case BtlDefRetreated: ResolveTosiFall(FallDefRetreated); break;
    case BtlTalksAtk: ResolveTosiFall(FallDefSurrendered); break;
    case BtlAtkBeaten: ResolveTosiFall(HoldAtkBeaten); break;
    case BtlTalksDef: ResolveTosiFall(HoldAtkWonOver); break;
    default: break;
  }
  BuryFallenCommanders();
  UWMsg(0, 0, " 合戦が終了しました。");
  EndBtl();
}

void ResolveTosiFall(TosiFall kind) {
  const int c = BtlState.TgtTosi;
  if (kind < FallDefBeaten || kind > HoldAtkWonOver || c < TosiFirst || c > TosiLast) return;
  const bool falls = CityFalls(kind);
  const int l = falls ? BtlState.DefSide : BtlState.AtkSide;
  const int w = 1 - l;
  const int lg = BtlSide[l].SideGun;
  const int wg = BtlSide[w].SideGun;
  UWMsg(0, 0, " 落城処理");
  if (falls) {
    int fame = ConquestFame(c, wg);
    AddGunFame(wg, fame);
  }
  int shame = -3;
  AddGunFame(lg, shame);
  if (BeatenInField(kind)) FleeingLosses(BtlSide[l]);
  if (falls) ChangeHands(c, wg, lg);
  switch (kind) {
    case FallDefBeaten: DecideCommanderFate(1, BtlState.DefSide); break;
    case FallDefSurrendered: GoOver(BtlState.DefSide, wg); break;
    case HoldAtkBeaten: DecideCommanderFate(1, BtlState.AtkSide); break;
    case HoldAtkWonOver: GoOver(BtlState.AtkSide, wg); break;
    case FallDefRetreated: break;
  }
  if (falls) DisplaceOfficers(kind, c, wg);
  if (kind == FallDefRetreated) return;  // a retreat leaves no spoils
  const bool destroyed = BtlSide[l].SideTosi == 0 && Gun[lg].TosiCount == 0;
  TakeBtlSpoils(destroyed, falls ? BtlState.AtkSide : BtlState.DefSide);
}
