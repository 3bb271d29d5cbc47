// The clash of the armies: the assault with the choice of ground and the melee, the routs of a side
// outdone in tactics or valour, and the storming of a besieged castle.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/battle_codes.h"
#include "battle/battle_sides.h"
#include "battle/battle_sound.h"
#include "battle/clash_balloons.h"
#include "battle/clash_scene_steps.h"
#include "battle/engagement.h"
#include "battle/scene_speech.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/main_window.h"
#include "ui/picture_tiles.h"

namespace {

using btl::Act;
using btl::Atk;
using btl::Def;
using btl::Gunbai;
using btl::Says;
using btl::StaffSays;
using btl::Tgt;
using btl::Vanguard;
using btl::Valour;

constexpr int kSiegeScale = 2000;
constexpr int kValleyScale = 5000;
constexpr int kHillsScale = 30000;
constexpr int kPlainScale = 60000;

// The ways of luring a besieged garrison out, kept in TBtlState.Scene as the attacker's order.
constexpr int kStormTaunt = kBlnCowardsBehindWalls;
constexpr int kStormFeast = kBlnDrinkingParty;
constexpr int kStormWithdrawal = kBlnFeignWithdrawal;

// The steps at which the scenes act; the steps between them only let the balloons stand.
enum AssaultSteps : int {
  kAssaultOpens = 0,
  kAssaultGround = 1,
  kAssaultMelee = 2,
  kAssaultPanels = 3,
  kAssaultRoutTest = 4,
  kAssaultRoutShout = 5,
  kAssaultRoutLament = 9,
  kAssaultBackdrop = 13,
  kAssaultEnds = 14,
};
enum StormSteps : int {
  kStormPicture = 1,
  kStormWallTest = 2,
  kStormMethod = 3,
  kStormOrder = 4,
  kStormLure = 8,
  kStormAnswer = 12,
  kStormGround = 15,
  kStormMelee = 16,
  kStormPanels = 18,
  kStormRoutTest = 19,
  kStormRoutShout = 21,
  kStormRoutLament = 25,
  kStormSeenThrough = 27,  // where the scene goes on when the garrison saw through the lure
  kStormBackdrop = 29,
  kStormEnds = 30,
};

// The ground's label under the scene picture (shown battles only).
void WriteGround(const char* label) {
  if (!btl::Shown()) return;
  if (TForm1* form = MainWindow()) form->imgHaikei.PictureCanvas().TextOut(175, 123, label);
}

int Power(int s) { return Valour(Vanguard(s)) * 150 + BtlSide[s].SideTroops; }

void AddMorale(int s, int d) { BtlSide[s].Morale = static_cast<std::int16_t>(BtlSide[s].Morale + d); }

// Troops take their last change, no side below 0 troops or 0 morale.
void SettleLosses() {
  for (int s = 0; s <= 1; ++s) {
    TBtlSide& side = BtlSide[s];
    side.LastDamage = std::max(side.LastDamage, -side.SideTroops);
    side.SideTroops += side.LastDamage;
    side.Morale = static_cast<std::int16_t>(std::max<int>(0, side.Morale));
  }
}

// A rout of loser l by winner w: the loser's losses and morale as the test gives them.
void Rout(int w, int loss, int morale_after) {
  const int l = 1 - w;
  BtlSide[w].LastDamage = 0;
  BtlSide[l].LastDamage = loss;
  BtlSide[l].Morale = static_cast<std::int16_t>(morale_after);
  SettleLosses();
  BtlState.StratResult = static_cast<std::int8_t>(w);
}

// The winner of a rout test on values x (attacker) and y (defender) with a draw of 0..range-1 and
// a margin; -1 none.
int RoutWinner(int x, int y, int range, int margin) {
  int w = -1;
  const int r1 = rnd(range);
  if (x - r1 > y + margin) w = Atk();
  const int r2 = rnd(range);
  if (y - r2 > x + margin) w = Def();
  return w;
}

// The rout tests after a melee: by tactics, else by valour.
void TestRouts() {
  RoutByTactics();
  if (BtlState.StratResult == -1) RoutByValour();
}

// After the melee: no rout ends the scene; a rout is shouted by the winner.
int RoutShout() {
  const int w = BtlState.StratResult;
  if (w == -1) return kClashEnd;
  PlayBtlSound(SoundCharge);
  if (BtlState.Scene == BtlRoutByTactics) {
    StaffSays(w, kBlnFlankTurned);
    return TileFlankAttack;
  }
  Says(w, kBlnChargeThem);
  return TileBreakthrough;
}

void RoutLament() {
  const int w = BtlState.StratResult;
  if (w == -1) return;
  if (BtlState.Scene == BtlRoutByTactics) {
    StaffSays(1 - w, kBlnFormationBroken);
  } else {
    Says(1 - w, kBlnOverwhelmingCharge, Vanguard(w));
  }
}

// The besieged side's commanders who see the stormers coming: 2 when nobody does.
void TestWall() {
  const int a = Act();
  const int t = Tgt();
  BtlState.StratResult = 2;
  const int bar = Gunbai(a) / 2 + BtlState.SiegeRounds * 15;
  for (int k = 0; k <= 1; ++k) {
    const int p = btl::Commander(t, k);
    if (p == 0) continue;
    const int r = rnd(30);
    if (r + Syou[p].Heihou > bar) BtlState.StratResult = static_cast<std::int8_t>(k);
  }
  if (BtlState.StratResult == 2) BtlState.SiegeSide = -1;
  BtlState.SiegeRounds = 0;
}

}  // namespace

int MeleeRatio(int power, int other) {
  const float quotient = static_cast<float>(static_cast<double>(power) / other);
  return std::clamp(static_cast<int>(std::nearbyint(quotient)), 0, 6);
}

int ChooseBtlTerrain(int open) {
  if (BtlState.SiegeSide != -1) {
    BtlState.BtlScale = kSiegeScale;
    return TileBeneathWall;
  }
  BtlState.BtlScale = kHillsScale;
  WriteGround("(丘陵:30000)");
  const int atk = Atk();
  const int def = Def();
  int w = -1;
  const int r1 = rnd(30);
  const int r2 = rnd(30);
  if (r1 + Gunbai(atk) > r2 + Gunbai(def) + 20 - open * 15) w = atk;
  const int r3 = rnd(30);
  const int r4 = rnd(30);
  if (r3 + Gunbai(def) - open * 20 > r4 + Gunbai(atk)) w = def;
  if (w == -1) return TileHillCountry;
  const int u = Power(w);
  const int v = Power(1 - w);
  if (v < u && u > kHillsScale) {
    BtlState.BtlScale = kPlainScale;
    WriteGround("(平原:60000)");
    return TilePlain;
  }
  if (v > u && u < kHillsScale) {
    BtlState.BtlScale = kValleyScale;
    WriteGround(" (谷:5000)  ");
    return TileValley;
  }
  return TileHillCountry;
}

void ResolveMelee() {
  int p[2];
  for (int s = 0; s <= 1; ++s) p[s] = std::max(1, std::min(Power(s), BtlState.BtlScale));
  int q[2];
  for (int s = 0; s <= 1; ++s) {
    q[s] = Valour(Vanguard(s)) / 2 + 12 * MeleeRatio(p[s], p[1 - s]) + BtlSide[s].StratSum / 3;
  }
  q[Atk()] += TurnLuck * 4;
  q[Def()] += (rnd(6) + 1) * 4;
  TBtlSide& s0 = BtlSide[0];
  TBtlSide& s1 = BtlSide[1];
  if (q[0] > q[1] + 5 || q[1] > q[0] + 5) {
    const int w = q[0] > q[1] ? 0 : 1;
    const int l = 1 - w;
    const int margin = q[w] - q[l];
    BtlSide[w].LastDamage = (rnd(4) + 3) * -(p[l] / 2000 + 8);
    BtlSide[l].LastDamage = (rnd(4) + 3 + margin) * -(p[w] / 2000 + 8);
    AddMorale(w, -2 - rnd(6));
    AddMorale(l, -2 - rnd(6) - margin);
  } else {
    s0.LastDamage = (rnd(4) + 10) * -(p[1] / 2000 + 30);
    s1.LastDamage = (rnd(4) + 10) * -(p[0] / 2000 + 30);
    AddMorale(0, -7 - rnd(6));
    AddMorale(1, -7 - rnd(6));
  }
  s0.LastDamage -= rnd(30) + 30;
  s1.LastDamage -= rnd(30) + 30;
  if (BtlState.SiegeSide != -1) {
    const int besieged = BtlState.SiegeSide;
    const int c = BtlState.TgtTosi;
    BtlSide[besieged].LastDamage /= 2;
    BtlSide[1 - besieged].LastDamage -= 3 * Tosi[c].Develop;
    int develop = -(Tosi[c].Develop / 80 + 1);
    AddTosiDevelop(c, develop);
    int support = -2;
    AddTosiSupport(c, support);
  }
  SettleLosses();
  ShowBtlDamage(2);
}

void RoutByTactics() {
  BtlState.StratResult = -1;
  if (BtlState.SiegeSide != -1) return;
  const int w = RoutWinner(Gunbai(Atk()), Gunbai(Def()), 50, 15);
  if (w != -1) {
    const int l = 1 - w;
    const int diff = Gunbai(w) - Gunbai(l);
    const int r1 = rnd(8);
    const int r2 = rnd(50);
    Rout(w, -(r1 + 30) * diff - r2 - 50, BtlSide[l].Morale - diff);
  }
  BtlState.Scene = BtlRoutByTactics;
  ShowBtlDamage(2);
}

void RoutByValour() {
  BtlState.StratResult = -1;
  if (BtlState.SiegeSide != -1) return;
  const int w = RoutWinner(Valour(Vanguard(Atk())), Valour(Vanguard(Def())), 70, 25);
  if (w != -1) {
    const int l = 1 - w;
    const int diff = Valour(Vanguard(w)) - Valour(Vanguard(l));
    const int r1 = rnd(4);
    const int r2 = rnd(50);
    // The loser's morale falls by half the difference and then rises by 5, as the rule reads.
    Rout(w, -(r1 + 10) * diff - r2 - 50, BtlSide[l].Morale - diff / 2 + 5);
  }
  BtlState.Scene = BtlRoutByValour;
  ShowBtlDamage(2);
}

int PlayAssaultStep(int step) {
  switch (step) {
    case kAssaultOpens: {
      const int besieged = BtlState.SiegeSide;
      if (besieged != -1) Says(besieged, kBlnHoldTheCastle);
      const int r1 = rnd(3);
      const int r2 = rnd(3);
      if (r1 + r2 < BtlState.SiegeRounds && besieged != -1 && Act() == Atk()) {
        BtlState.EngageKind = EngStorm;
        return kClashStay;
      }
      return TileBackdrop;
    }
    case kAssaultGround: return ChooseBtlTerrain(0);
    case kAssaultMelee: ResolveMelee(); return kPictureStays;
    case kAssaultPanels: btl::DrawPanels(); return kPictureStays;
    case kAssaultRoutTest: TestRouts(); return kPictureStays;
    case kAssaultRoutShout: return RoutShout();
    case kAssaultRoutLament: RoutLament(); return kPictureStays;
    case kAssaultBackdrop: return TileBackdrop;
    case kAssaultEnds: return kClashEnd;
    default: return kPictureStays;
  }
}

int PlayStormStep(int step) {
  const int a = Act();
  const int t = Tgt();
  const int method = BtlState.Scene;
  switch (step) {
    case kStormPicture: return TileBeneathWall;
    case kStormWallTest: TestWall(); return kPictureStays;
    case kStormMethod: {
      const int m = rnd(10) + Gunbai(a) / 10;
      BtlState.Scene = static_cast<std::int8_t>(m < 6 ? kStormTaunt : m <= 9 ? kStormFeast : kStormWithdrawal);
      return kPictureStays;
    }
    case kStormOrder:
      PlayBtlSound(SoundLure);
      StaffSays(a, method);  // each way's order is its own balloon
      return TileCastleWall;
    case kStormLure:
      if (method == kStormWithdrawal) {
        StaffSays(t, kBlnEnemyFallsBack);
      } else {
        StaffSays(a, method == kStormTaunt ? kBlnJeer : kBlnNotProvoked);
      }
      return kPictureStays;
    case kStormAnswer:
      if (BtlState.StratResult == 2) {
        if (method == kStormWithdrawal) {
          StaffSays(t, kBlnChaseThemDown);
        } else {
          Says(t, method == kStormTaunt ? kBlnSallyInRage : kBlnLostPatience);
        }
      } else {
        btl::SlotSays(t, BtlState.StratResult, kBlnPloyTooPlain);
        ShowBtlDamage(0);
        btl::JumpToStep(kStormSeenThrough);
      }
      return kPictureStays;
    case kStormGround: return ChooseBtlTerrain(1);
    case kStormMelee:
      ResolveMelee();
      StaffSays(a, kBlnLuredOut);
      return kPictureStays;
    case kStormPanels: btl::DrawPanels(); return kPictureStays;
    case kStormRoutTest: TestRouts(); return kPictureStays;
    case kStormRoutShout: return RoutShout();
    case kStormRoutLament: RoutLament(); return kPictureStays;
    case kStormBackdrop: return TileBackdrop;
    case kStormEnds: return kClashEnd;
    default: return kPictureStays;
  }
}
