// The recruiting of a hidden talent whose star was found: the free seat, the score and the
// recruitment itself, for the player (with every line) and for the computer (in silence).
#include "turn/talent_stars.h"

#include "platform/rnd.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "turn/turns.h"
#include "ui/draw_mmap.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/map_sel.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/refresh.h"

namespace {

bool IsWarlord(int w) { return w >= GunFirst && w <= GunKan; }

TMapSel& CurrentPick() { return MapSel[MapSelIdx]; }

// The hidden talent of the picked city, 0 when the city holds none (he has vanished, moved or
// been taken meanwhile) or the picked seat is not free.
int PickedTalent(int w) {
  const TMapSel& pick = CurrentPick();
  // The tests run in this order because each guards a later index: the city before Tosi, the
  // person before Syou, the warlord and slot before Seat.
  if (!IsCity(pick.HitTosi) || !IsWarlord(w)) return 0;
  const int s = Tosi[pick.HitTosi].StarSyou;
  if (s <= 0 || Syou[s].Place != PlaceHidden) return 0;
  if (pick.HitSlot < 1 || pick.HitSlot >= SeatCount || Gun[w].Seat[pick.HitSlot] != 0) return 0;
  return s;
}

// The digit of the talent's affinity towards warlords 1, 2 and 3.
int AffinityTowards(const TSyou& s, int w) {
  // Affinity packs three decimal digits: 352 gives 3 towards warlord 1, 5 towards 2 and 2 towards
  // 3.
  switch (w) {
    case 1: return s.Affinity / 100;
    case 2: return s.Affinity % 100 / 10;
    case 3: return s.Affinity % 10;
    default: return 0;
  }
}

// Fills both ends of the link, the person's Place and Slot and the warlord's Seat, which must
// agree.
void Join(int s, int w) {
  TSyou& p = Syou[s];
  TGun& g = Gun[w];
  const int slot = CurrentPick().HitSlot;
  p.SyouGun = static_cast<std::uint8_t>(w);
  p.Place = PlaceHQ;
  p.Slot = static_cast<std::int8_t>(slot);
  const int base = rnd(3);
  const int extra = rnd(2);
  p.Loyalty = static_cast<std::int8_t>(base + extra + 1);
  p.Status = StNormal;
  p.Health = p.HealthMax;
  ++g.SyouCount;
  g.Seat[slot] = static_cast<std::uint8_t>(s);
  DrawSyouUnit(s, -1);
}

void SayNamed(int speaker, int named, const char* text) {
  Form2->SWMsg(SWMsgNamed, speaker, named, SWBtnOk, text);
}

}  // namespace

// Leaves its result in the current pick, which PickedTalent, CalcRecruitScore and Join read later.
// The city is stored even on failure, then with slot -1. Seat 0 is never offered.
int FindFreeSeat(int c, int w) {
  TMapSel& pick = CurrentPick();
  pick.HitTosi = static_cast<std::int16_t>(c);
  pick.HitSlot = -1;
  if (IsWarlord(w)) {
    for (int i = 1; i < SeatCount; ++i) {
      if (Gun[w].Seat[i] == 0) {
        pick.HitSlot = static_cast<std::int16_t>(i);
        break;
      }
    }
  }
  return IsCity(c) && pick.HitSlot >= 0 ? 0 : -1;
}

// Nothing here is random, and the caller takes 0 or more as success. With skills adding up to 12,
// luck 4, affinity digit 3 and fame 400, a try without a visit gives 50 + 400 + 50 * 4 * 4 - 1200
// = 50.
int CalcRecruitScore(int mode, int w) {
  const int c = CurrentPick().HitTosi;
  const TSyou& s = Syou[IsCity(c) ? Tosi[c].StarSyou : 0];
  const int luck = TurnLuck;
  const int a = AffinityTowards(s, w);
  int g = s.Bu + s.Chi + s.Sei;
  if (s.SyouType == 18 || s.SyouType == 19) ++g;
  int bonus = a != 0 ? 50 : 0;
  if (Beginner == 1 && w == PlayerGun) bonus += 100;
  int m = a + 1;
  if (mode == RecruitByVisit) {
    // A visit adds 50 for a modest talent. For a stronger one it takes 50 but raises m, worth 50 *
    // luck, so at luck 4 it gains 150 on balance.
    if (luck / 2 + 5 > g) {
      bonus += 50;
    } else {
      bonus -= 50;
      ++m;
    }
  }
  const int fame = IsWarlord(w) ? Gun[w].Fame + Gun[w].FameBonus : 0;
  return bonus + fame + 50 * luck * m - 100 * g;
}

void RecruitSyouStar(int mode, int w) {
  const bool player = w == PlayerGun;
  const int s = PickedTalent(w);
  if (s == 0) {
    if (player) FinishPlayerAction(-1);
    return;
  }
  TGun& g = Gun[w];
  // The chancellor pays for the visit before the outcome is known, so a refusal costs the same
  // health.
  if (mode == RecruitByVisit) {
    int cost = player ? -4 : -3;
    AddSyouHealth(g.Chancellor, cost);
  }
  const int c = CurrentPick().HitTosi;
  // Has to come before StarSyou is cleared, since the score finds the talent through it.
  const int score = CalcRecruitScore(mode, w);
  if (score >= 0) {
    if (player) {
      UWMsg(3, s, "を登用しました。");
      SayNamed(g.Chancellor, s, "を登用しました。");
    }
    Join(s, w);
    TakeSyouStarOffMap(c);
    Tosi[c].StarSyou = 0;
    --SyouStarCount;
    SyouDirty = 1;
    if (player) {
      DrawMMapTosi(MMapQuiet, c);
      RefreshSketch(SketchOwnerChange);
      SayNamed(s, s, "と申します。よろしくお願い致します。");
    }
  } else if (player) {
    UWMsg(3, s, "の登用に失敗しました。");
    SayNamed(g.Chancellor, s, "の登用に失敗しました。");
    // Only the star on the map goes: StarSyou and SyouStarCount are kept here, so the city still
    // holds the talent after a refusal.
    TakeSyouStarOffMap(c);
    DrawMMapTosi(MMapQuiet, c);
    RefreshSketch(SketchOwnerChange);
  }
  if (!player) return;
  CalcGunAdmin(w);
  SetGunAide(w);
  DrawUGaku(UGakuMain, w);
  FinishPlayerAction(0);
}
