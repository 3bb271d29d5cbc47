// The attrition of a march: stragglers of the attacking side go back to where it came from (the
// field army or its garrison), barbarians raid the remote roads, the defender fights at a pass and,
// against warlord 2, on the river; the road wears the army's spirit down.
#include <algorithm>
#include <cstdint>

#include "battle/battle_sides.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/tables.h"
#include "ui/battle_display.h"

namespace {

using btl::LoseTroops;
using btl::Atk;
using btl::Def;

constexpr int kRiverHome = 1;

// The tactics of both commanders of side s together, no more than 100.
int StratSum(int s) { return BtlSide[s].StratSum; }

// H: the tactics of the attacker's vanguard, 0 without one.
int VanguardHeihou() {
  const int v = BtlSide[Atk()].Vanguard;
  return v != 0 ? Syou[v].Heihou : 0;
}

// Stragglers: up to `troops` soldiers and `food` food go back home, and the side loses what got
// there.
void SendBack(int troops, int food) {
  TBtlSide& side = BtlSide[Atk()];
  int t = std::clamp(troops, 0, side.SideTroops);
  AddTroops(side.SideTosi, side.SideGun, t);
  side.SideTroops -= t;
  int f = std::clamp(food, 0, side.SideFood);
  AddFood(side.SideTosi, side.SideGun, f);
  side.SideFood -= f;
}


void SetMorale(int s, int morale) { BtlSide[s].Morale = static_cast<std::int16_t>(std::max(0, morale)); }

void RemoteRoad(int u, int second) {
  const int a = Atk();
  TBtlSide& side = BtlSide[a];
  const int r1 = rnd(15);
  const int troops = (r1 + 130 - StratSum(a)) * (side.SideTroops / (400 - 25 * u));
  const int r2 = rnd(15);
  const int food = (r2 + 130 - StratSum(a)) * (side.SideFood / (400 - 25 * u));
  SendBack(troops, food);
  if (u > 0) {
    const int r = rnd(10);
    if (r + 4 * (u + 6 - TurnLuck) > StratSum(a)) {
      const int r3 = rnd(100);
      LoseTroops(a, -u * (r3 + side.SideTroops / (StratSum(a) + 120)));
      SetMorale(a, side.Morale - (2 * u + 8 - TurnLuck));
      BtlSide[Def()].LastDamage = 0;
      ShowBtlDamage(2);
    }
  }
  const int h = VanguardHeihou();
  if (second == 0) {
    SetMorale(a, side.Morale - (u + 16 - TurnLuck) + h / 4);
  } else {
    SetMorale(a, side.Morale - (u + 6 - TurnLuck) + h / 6);
  }
}

void MountainRoad(int u, int second) {
  const int a = Atk();
  const int d = Def();
  TBtlSide& side = BtlSide[a];
  if (second == 0) {
    if (u == 0) return;
    const int toll = 130 - StratSum(a) - TurnLuck;
    SendBack(side.SideTroops / (550 - 25 * u) * toll, side.SideFood / (300 - 25 * u) * toll);
  } else {
    const int r1 = rnd(20);
    LoseTroops(a, -(r1 + 150 - StratSum(a)) * (15 - TurnLuck + 2 * u) - side.SideTroops / (StratSum(a) + 150));
    const int r2 = rnd(20);
    const int r3 = rnd(100);
    LoseTroops(d, -2 * (r2 + 105 - StratSum(d)) - r3);
    ShowBtlDamage(2);
  }
  SetMorale(a, side.Morale - (u + 18 - TurnLuck) + VanguardHeihou() / 4);
}

void River(int u) {
  const int a = Atk();
  const int d = Def();
  TBtlSide& side = BtlSide[a];
  if (u > 0) {
    const int toll = 110 - StratSum(a) - TurnLuck;
    SendBack(side.SideTroops / (400 - 25 * u) * toll, side.SideFood / (400 - 25 * u) * toll);
  }
  if (Tosi[BtlState.TgtTosi].Owner == GunOverTheRiver) {
    const int r1 = rnd(15);
    LoseTroops(a, -(r1 + 120 - StratSum(a)) * (12 - TurnLuck + u) - side.SideTroops / (StratSum(a) + 70));
    const int r2 = rnd(10);
    LoseTroops(d, -2 * (r2 + 105 - StratSum(d)) - BtlSide[d].SideTroops / (StratSum(d) + 300));
    ShowBtlDamage(2);
  }
  const int home = Tosi[BtlState.SrcTosi].Owner;
  int morale = side.Morale;
  if (home == kRiverHome) morale -= 10;
  morale = morale / (u + 12) * (home == GunOverTheRiver ? 10 : 7);
  SetMorale(a, morale - 2 + VanguardHeihou() / 4);
}

}  // namespace

void ApplyMarchLoss(int second) {
  const int kind = BtlState.Scene;
  const int u = kind % 10;
  switch (RouteClassOf(kind)) {
    case RouteClassRemote: RemoteRoad(u, second); break;
    case RouteClassMountain: MountainRoad(u, second); break;
    case RouteClassRiver: River(u); break;
    default: break;
  }
}
