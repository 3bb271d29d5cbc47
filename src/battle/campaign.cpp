/*
 * Prepares a campaign in the shared battle record: the record is cleared, then filled with the
 * attacker, the target city and the route, and for a computer attacker with troops, food and
 * commanders. InitBtl has to run before SendAiSortie, which takes its warlord and target from that
 * record. The size of a computer's sortie follows from the city's defence, raised for hard routes
 * and then compared with the men at hand. What is sent is taken from the warlord's own stock, and
 * the player is told last.
 */
#include "battle/campaign.h"

#include "battle/battle_state.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/tables.h"
#include "turn/evaluation.h"
#include "turn/routes.h"
#include "turn/selection.h"
#include "ui/anim_marker.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/refresh.h"

std::int8_t LastRouteAdvice = AdviceNone;

namespace {

// Battle turns count from 0, so a battle lasts at most five turns.
constexpr int LastBtlTurn = 4;

// The computer sizes its sortie by the target's defence, raised by how hard the route is.
std::int64_t RaiseDefenceForRoute(std::int64_t e, int k) {
  // A defence of 5000 counts as 15000 for kinds 24 to 26 and for kinds 27 to 29, but as 20000 for
  // kinds 34 to 36. Kinds outside the listed ranges leave it unchanged.
  if (k >= 24 && k <= 26) return e + 10000;
  if (k >= 27 && k <= 29) return 2 * e + 5000;
  if (k >= 34 && k <= 36) return 2 * e + 10000;
  if (k >= 37 && k <= 39) return 2 * e + 20000;
  if (k >= 44 && k <= 49) return 2 * e + 3000;
  return e;
}

// The player hears of every computer attack: the map scrolls there and the aide reports it.
void AnnounceAiAttack() {
  const int c = BtlState.TgtTosi;
  RefreshAll(1);
  ScrollMMapTo(Tosi[c].MapX + 48, Tosi[c].MapY + 48, 100);
  UWMsg(1300 + c, 0, "で戦闘が発生しました!!");
  AnimGunMarker(AnimMove);
  Form2->SWMsg(SWMsgArmyAtCity + c, Gun[PlayerGun].Aide, GetBtlLeader(BtlState.AtkSide), SWBtnOk, "攻め込みました!!");
}

}  // namespace

std::int32_t SortieShare(std::int32_t x, const TShareSteps& steps) {
  // The steps are tested from the highest down, so they must not increase from threeQuarters to
  // quarter. With steps 12000, 6000 and 4000, 13000 men send 3250, 7000 send 3500, 4000 send 3000
  // and 3999 send all. The remainder of the division goes along with the share.
  const std::int32_t q = x / 4;
  if (x >= steps.threeQuarters) return x - 3 * q;
  if (x >= steps.half) return x - 2 * q;
  if (x >= steps.quarter) return x - q;
  return x;
}

// Not everything is reset: AtkSide, the two cities and SideKind, among others, keep their old
// values until InitBtl writes them.
void ClearBtl() {
  BtlState.TurnNo = -1;
  BtlState.ActSide = -1;
  BtlState.TgtSide = -1;
  BtlState.StratResult = -1;
  BtlState.EngageKind = 0;
  BtlState.Engaged = 0;
  BtlState.DefenceType = 0;
  BtlState.SiegeRounds = 0;
  BtlState.UseCount = 0;
  // A city given up without a battle must not read the last battle's display, scene or results.
  BtlState.BtlDisplay = 0;
  BtlState.Scene = 0;
  BtlState.SceneStep = 0;
  BtlState.FoodRetreat = 0;
  BtlState.DuelResult = -1;
  for (int s = 0; s <= 1; ++s) {
    TBtlSide& side = BtlSide[s];
    side.SideGun = 0;
    side.SideTosi = -1;
    side.Vanguard = 0;
    side.Staff = 0;
    side.CmdStatus.Fill(0);
    side.SideTroops = 0;
    side.SideFood = 0;
    side.Morale = 0;
    side.Gunbai = 0;
    side.StratSum = 0;
    side.LastDamage = 0;
  }
}

void InitBtl(int atkSide, int w, int c) {
  ClearBtl();
  // Checked after the clearing, so bad arguments leave an empty record and not the previous
  // battle's.
  if ((atkSide != 0 && atkSide != 1) || w < GunFirst || w > GunLast || c < TosiFirst || c > TosiLast) return;
  const int defSide = 1 - atkSide;
  BtlState.SrcTosi = static_cast<std::uint8_t>(Gun[w].CampTosi);
  BtlState.TgtTosi = static_cast<std::uint8_t>(c);
  BtlState.AtkSide = static_cast<std::int8_t>(atkSide);
  BtlState.DefSide = static_cast<std::int8_t>(defSide);
  BtlState.TurnMax = LastBtlTurn;
  TBtlSide& atk = BtlSide[atkSide];
  atk.SideGun = static_cast<std::uint8_t>(w);
  atk.SideTosi = 0;
  atk.SideKind = 1;
  // The defender's SideTosi stays -1 here, because whether the field army or the garrison fights
  // is not settled yet.
  TBtlSide& def = BtlSide[defSide];
  def.SideGun = Tosi[c].Owner;
  def.SideKind = 2;
  // A wandering army rising in its own camp city has no link to cross.
  BtlState.RouteKind = static_cast<std::int8_t>(GetRouteKind(0, BtlState.SrcTosi, c));
}

void SendAiSortie(int v, int st) {
  TBtlSide& side = BtlSide[BtlState.AtkSide];
  const int w = side.SideGun;
  const int c = BtlState.TgtTosi;
  const int k = GetRouteKind(0, Gun[w].CampTosi, c);
  const std::int64_t e = RaiseDefenceForRoute(GetTosiDefence(c), k);
  // The multiples apply to the raised defence: with e at 15000, a quarter stays behind from 60000
  // usable men on, half from 90000 and three quarters from 180000.
  const std::int32_t t = SortieShare(GetUsableTroops(w, 0), {12 * e, 6 * e, 4 * e});
  side.SideTroops = t;
  side.SideFood = t;
  // Troops and food move from the warlord to the side in equal amounts; leaving out either
  // subtraction would count them twice.
  Gun[w].Troops -= t;
  Gun[w].Food -= t;
  DiluteFarmRate(w, t / 10);
  side.Vanguard = static_cast<std::uint8_t>(v);
  // One person named for both posts is entered as vanguard only, so he is not counted twice.
  side.Staff = static_cast<std::uint8_t>(st == v ? 0 : st);
  AnnounceAiAttack();
}
