// The end of a battle: the armies go home, the city bears the damage, the emperor's city changes
// hands or holds, and the interrupted turn goes on.
#include <string>

#include "battle/aftermath.h"
#include "battle/aftermath_news.h"
#include "battle/battle_state.h"
#include "battle/relocation.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/camp.h"
#include "turn/endings.h"
#include "turn/life_cycle.h"
#include "turn/policies.h"
#include "turn/selection.h"
#include "turn/turns.h"
#include "ui/draw_mmap.h"
#include "ui/main_window.h"
#include "ui/person_window.h"
#include "ui/refresh.h"
#include "ui/ui_modes.h"

namespace {

bool IsActor(int w) { return w >= GunFirst && w <= GunKan; }
bool CityFell(int outcome) { return outcome == BtlDefBeaten || outcome == BtlDefRetreated || outcome == BtlTalksAtk; }

// The commanders return to their posts, special persons leave play, and the troops and food left go
// back to the garrison or field army they came from.
void SendArmiesHome() {
  const bool player_fought = BtlSide[0].SideGun == PlayerGun;
  for (int s = 0; s <= 1; ++s) {
    TBtlSide& side = BtlSide[s];
    for (const int p : {side.Vanguard, side.Staff}) {
      if (p >= SyouFirst && p <= SyouRegularLast) {
        if (player_fought) RevealSyouSkill(p);
      } else if (p > SyouRegularLast && p <= SyouLast) {
        Syou[p].Status = StNotInPlay;
      }
    }
    int troops = side.SideTroops;
    AddTroops(side.SideTosi, side.SideGun, troops);
    int food = side.SideFood;
    AddFood(side.SideTosi, side.SideGun, food);
  }
}

void DamageCity(int c) {
  int develop = -(Tosi[c].Develop / 40 + BtlState.TurnNo + 2);
  AddTosiDevelop(c, develop);
  int support = -(BtlState.TurnNo + 1);
  AddTosiSupport(c, support);
}

// A person of another warlord left in a garrison slot of the city that held (he went over during the
// battle) leaves for a post of his own warlord before the placement is rebuilt.
void RelocateStrangers(int c) {
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.Status < 0 || s.Place != c || !IsActor(s.SyouGun) || s.SyouGun == Tosi[c].Owner) continue;
    RelocateSyou(1, s.SyouGun, p);
  }
}

void RebuildSides() {
  GunDirty = 1;
  RebuildPlacement();
  for (int s = 0; s <= 1; ++s) {
    const int w = BtlSide[s].SideGun;
    if (!IsActor(w)) continue;
    SetGunAide(w);
    CalcGunAdmin(w);
  }
  CalcGunIncome();
}

// The emperor's thanks to the player who has just taken the imperial capital.
void EmperorThanks() {
  const int chancellor = Gun[PlayerGun].Chancellor;
  const char* words = Gun[PlayerGun].Fame >= 300 ? "...。%sすまぬ。%s朕の力になってくれ。%s.....信じておる。"
                                                 : "。%s漢王室を盛り立てるのに力を貸してくれ......。%s信じておるぞ。";
  Form2->SWMsg(SWMsgNamed, SyouTensi, chancellor, SWBtnOk, WithLineBreaks(words));
  SpeakerSays(chancellor, WithLineBreaks("はっ。%sすべて臣にお任せ下さい。"));
}

// The battle for the emperor's city: the adviser's word to the player, the abdication's phase when
// the city changed hands, and the emperor's thanks when the player took it.
void SettleEmperorCity(int c, int outcome) {
  DoneFlag = 0;
  MsgText.clear();
  const int adviser = SyouErabi(4, PlayerGun, 3);
  const bool player_attacked = BtlState.AtkSide == 0;
  if (CityFell(outcome)) {
    MsgText = player_attacked ? "帝都を攻略いたしました。%s帝は我らがお守りいたします。"
                              : "帝都が陥落し、%s帝を奪われてしまいました...。";
    DoneFlag = 1;
  } else {
    MsgText = player_attacked ? "帝都を落とせないとは...。%s残念です....。" : "帝都の防衛に成功しました。%s";
  }
  const bool player_fought = BtlSide[0].SideGun == PlayerGun;
  if (player_fought) SpeakerSays(adviser, WithLineBreaks(MsgText));
  if (DoneFlag == 0) return;
  // The old phase decides: an abdicating king who takes the city restarts the abdication, any
  // other new holder halts it.
  const int holder = BtlSide[BtlState.AtkSide].SideGun;
  if (GamePhase == PhaseZenjouHalt && Gun[holder].Rank == RankAbdicating) {
    GamePhase = PhaseZenjou;
  } else if (GamePhase == PhaseZenjou) {
    GamePhase = PhaseZenjouHalt;
  }
  if (player_attacked && player_fought) {
    DrawMMapTosi(MMapSingle, c);
    EmperorThanks();
  }
}

// True when the game ended or the player must name a chancellor: the turn waits.
bool CheckSidesAfterBattle(int c) {
  const int g0 = BtlSide[0].SideGun;
  const int g1 = BtlSide[1].SideGun;
  if (CheckGunDestroyed(g0) || CheckGunDestroyed(g1)) return true;
  for (const int w : {g0, g1}) {
    if (IsActor(w) && Gun[w].CampTosi == c && Tosi[c].Owner != w) SetGunCamp(w, 0);
  }
  CheckChancellor(g1);
  return CheckChancellor(g0);
}

}  // namespace

void EndBtl() {
  // The battle is over: no order or scene waits any more. The checks below may still end the game
  // or ask for a chancellor; otherwise the clock goes on, with a save question perhaps, in mode 0.
  UiMode = UiIdle;
  const int c = BtlState.TgtTosi;
  const int outcome = BtlState.Scene;
  if (c < TosiFirst || c > TosiLast) return;
  SendArmiesHome();
  DamageCity(c);
  RelocateStrangers(c);
  RebuildSides();
  TTosi& city = Tosi[c];
  if (city.EventStar >= StarLuck && city.EventStar <= StarRoamingLast) {
    city.EventState = BtlSide[0].SideGun == PlayerGun ? EvShown : EvStruck;
  }
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
  if (c == Gun[GunKan].CampTosi) SettleEmperorCity(c, outcome);
  RefreshAll(1);
  if (CityFell(outcome) && BtlState.BtlDisplay == 0) {
    Form2->SWMsg(SWMsgCity + c, Gun[PlayerGun].Aide, 0, SWBtnOk, WithLineBreaks("が%s陥落しました。"));
  }
  if (CheckSidesAfterBattle(c)) return;
  if (TurnStep == TurnSuspended) ResumeTurn();
}
