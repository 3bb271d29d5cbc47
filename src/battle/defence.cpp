// The defender's answer to an attack: its field army intercepts, or the city's garrison defends.
#include <algorithm>
#include <string>

#include "battle/battle_machine.h"
#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "battle/forecast.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/evaluation.h"
#include "turn/selection.h"
#include "turn/talent_stars.h"
#include "ui/message_box.h"
#include "ui/person_window.h"

namespace {

constexpr int FitHealth = 12;  // below this a commander is in poor health

int Bu(int p) { return Syou.Contains(p) ? Syou[p].Bu : 0; }
int Chi(int p) { return Syou.Contains(p) ? Syou[p].Chi : 0; }
int Health(int p) { return Syou.Contains(p) ? Syou[p].Health : 0; }

struct TDefenders {
  int vanguard;
  int staff;
};

// The player's chancellor tells of the attack on city c and asks (or, with the army in the city
// itself, announces) the interception; true when the field army answers.
bool PlayerIntercepts() {
  const int c = BtlState.TgtTosi;
  const int enemy = GetBtlLeader(1);
  const std::string attack = FormatText("に%s兵力[%d]で攻めて参りました!!", "\r\n", BtlSide[1].SideTroops);
  UWMsg(SWMsgPersonToCity + c, enemy, attack);
  const int chancellor = Gun[PlayerGun].Chancellor;
  if (BtlState.DefenceType == DefCampArmy) {
    Form2->SWMsg(SWMsgPersonToCity + c, chancellor, enemy, SWBtnOk, attack + "\r\n中央軍で迎撃します。");
    return true;
  }
  Form2->SWMsg(SWMsgPersonToCity + c, chancellor, enemy, SWBtnYesNo, attack + "\r\n中央軍で迎撃しますか?");
  return Form2->ModalResult() == SWAnswerYes;
}

// Intercepting with one commander: a capable vanguard alone, else a strong one, else the staff
// officer alone; false when none of them will do.
bool KeepOneCommander(TDefenders& d) {
  if (d.vanguard > 0) {
    const int need = rnd(2) + 1;
    if (Bu(d.vanguard) >= need && Chi(d.vanguard) >= 2) {
      d.staff = 0;
      return true;
    }
    const int strong = rnd(3) + 3;
    if (Bu(d.vanguard) >= strong) {
      d.staff = 0;
      return true;
    }
  }
  if (d.staff > 0) {
    const int need = rnd(3) + 3;
    if (Chi(d.staff) >= need) {
      d.vanguard = 0;
      return true;
    }
  }
  return false;
}

// A computer defender weighs the forecast against its field army (A) and its food; the result is
// positive when the army intercepts.
int ComputerDecision(int w, const TBtlForecast& f, TDefenders& d) {
  const int s = f.score;
  const int a = f.armyScore;
  const std::int64_t ratio = DivAtLeastOne(static_cast<std::int64_t>(Gun[w].Food) * 100, Gun[w].Troops + 1LL);
  const int up = rnd(7);
  const int down = rnd(Gun[w].TurnInterval + 3);
  const int noise = up - down;
  const int m = s + noise;
  const bool armyFavoured = a < -8 && a < s && ratio >= 170 - 2 * s;
  int decision = s;
  if (m <= -16) {
    decision = 0;
  } else if (m <= -12) {
    if (armyFavoured && KeepOneCommander(d)) decision = 1;
  } else if (m <= -4) {
    if (armyFavoured) decision = 1;
  } else {
    const int n = a + noise;
    if (n <= -17) {
      if (KeepOneCommander(d)) decision = 1;
    } else if (n <= 10) {
      decision = 1;
    } else if (n <= 28) {
      if (ratio <= 2 * s + 70) decision = 0;
    } else {
      decision = 0;
    }
  }
  return decision;
}

// An army camped in the attacked city always fights; without a forecast commander it takes its
// ablest fit warrior and strategist, and sends only one of them unless both are worn out.
void ChooseCampDefenders(int w, const TBtlForecast& f, TDefenders& d) {
  if (f.vanguard != 0 || f.staff != 0) return;
  d.vanguard = SyouErabi(ErabiFitWarrior, w, 10);
  d.staff = SyouErabi(ErabiFitStrategist, w, 10);
  if (d.vanguard > 0 && d.staff > 0 && Health(d.vanguard) < FitHealth && Health(d.staff) < FitHealth) {
    const int drop = rnd(2);
    if (drop == 1) {
      d.vanguard = 0;
    } else {
      d.staff = 0;
    }
  } else {
    const int staffDraw = rnd(10);
    if (staffDraw + 10 < Health(d.vanguard)) d.staff = 0;
    const int vanguardDraw = rnd(10);
    if (vanguardDraw + 10 < Health(d.staff)) d.vanguard = 0;
  }
  if (d.staff == d.vanguard) d.staff = 0;  // one person never holds both posts
}

void SendFieldArmy(int w, int side, const TDefenders& d) {
  TBtlSide& def = BtlSide[side];
  const std::int64_t k = BtlSide[BtlState.AtkSide].SideTroops;
  const std::int32_t t = SortieShare(GetUsableTroops(w, 0), {10 * k, 5 * k, 3 * k});
  def.SideTroops = t;
  def.SideFood = t;
  Gun[w].Troops -= t;
  Gun[w].Food -= t;
  DiluteFarmRate(w, t / 10);
  def.Vanguard = static_cast<std::uint8_t>(d.vanguard);
  def.Staff = static_cast<std::uint8_t>(d.staff);
}

// A special person defending a city gets fresh battle values.
void PrepareSpecialDefender(int p) {
  if (p >= SyouLocalPower1 && p <= SyouBandits) InitSyouStats(p);
}

void SendGarrison(int side, bool playerDefends) {
  const int c = BtlState.TgtTosi;
  TTosi& city = Tosi[c];
  if (playerDefends) Form2->SWMsg(SWMsgCity + c, Gun[PlayerGun].Chancellor, 0, SWBtnOk, "を\r\n守備隊で迎撃します。");
  BtlState.DefenceType = DefGarrison;
  TBtlSide& def = BtlSide[side];
  def.SideTosi = static_cast<std::int8_t>(c);
  std::int32_t g = city.Garrison;
  const int owner = city.Owner;
  if (owner >= GunFirst && owner <= GunKan && Gun[owner].CampTosi > 0) g = (g + 1) / 2;
  g = std::min(g, city.TosiFood);
  const std::int64_t k = BtlSide[BtlState.AtkSide].SideTroops;
  const std::int32_t t = SortieShare(g, {9 * k, 5 * k, 3 * k});
  def.SideTroops = t;
  def.SideFood = t;
  city.Garrison -= t;
  city.TosiFood -= t;
  def.Vanguard = city.Officer0;
  def.Staff = city.Officer1;
  PrepareSpecialDefender(def.Vanguard);
  PrepareSpecialDefender(def.Staff);
  if (def.Vanguard == 0 && def.Staff == 0) {
    def.Vanguard = SyouCitySoldiers;
    InitSyouStats(SyouCitySoldiers);
  }
}

}  // namespace

void DecideDefence() {
  const int side = BtlState.DefSide;
  const int w = BtlSide[side].SideGun;
  const bool playerDefends = w == PlayerGun;
  const TBtlForecast f = ForecastBtl();
  TDefenders d{f.vanguard, f.staff};
  if (BtlState.DefenceType != DefGarrison) {
    BtlSide[side].SideTosi = 0;
    if (playerDefends) {
      if (PlayerIntercepts()) {
        TurnStep = TurnSuspended;  // the attacker's turn waits for the player's sortie
        SelectSortieTroops();
        return;
      }
      // A question put again after the troop choice was abandoned keeps the turn suspended, so
      // that the end of the garrison's battle resumes it.
      if (TurnStep != TurnSuspended) TurnStep = TurnWarDone;
    } else {
      int decision = ComputerDecision(w, f, d);
      if (BtlState.DefenceType == DefCampArmy) {
        decision = 1;
        ChooseCampDefenders(w, f, d);
      }
      if (decision > 0) {
        SendFieldArmy(w, side, d);
        StartBtl();
        return;
      }
    }
  }
  SendGarrison(side, playerDefends);
  StartBtl();
}
