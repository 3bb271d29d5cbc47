// The duel of the vanguards: the challenge, two exchanges at most in a battle turn, the flight of a
// weakened fighter (perhaps into an ambush), the rescue by his staff officer, and the result scene
// of a fighter captured or killed.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/balloons.h"
#include "battle/battle_codes.h"
#include "battle/battle_sides.h"
#include "battle/battle_sound.h"
#include "battle/captives.h"
#include "battle/clash_scene_steps.h"
#include "battle/engagement.h"
#include "battle/scene_speech.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/developer_panel.h"
#include "ui/draw_commanders.h"
#include "ui/main_window.h"

namespace {

using btl::Act;
using btl::Gunbai;
using btl::SlotSays;
using btl::Staff;
using btl::Tgt;
using btl::Vanguard;
using btl::Valour;

// Ties in the choice of a technique are drawn again; after this many draws the strike is taken.
constexpr int kMaxTechniqueDraws = 100;

int Health(int p) { return Syou[p].Health; }
int Technique() { return BtlState.DuelState % 10; }
int TechniqueTile() { return 3 + Technique(); }

void DrawVanguards() {
  DrawBtlCommanders(0, 0);
  DrawBtlCommanders(1, 0);
}
void DrawAllCommanders() {
  for (int s = 0; s <= 1; ++s) {
    DrawBtlCommanders(s, 0);
    DrawBtlCommanders(s, 1);
  }
}
void AddMorale(int s, int d) { BtlSide[s].Morale = static_cast<std::int16_t>(BtlSide[s].Morale + d); }

// The fighter's name over the scene picture.
void WriteFighterName(int p) {
  if (!btl::Shown()) return;
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  const int length = static_cast<int>(Syou[p].Name.Length());
  form->imgHaikei.PictureCanvas().TextOut((6 - length) / 2 * 6 + 186, 110, FormatText("[%s]", Syou[p].Name.Str().c_str()));
}

// The technique the fighter chooses: the skill that, with a draw of 0..4, beats both others.
int ChooseTechnique(int p) {
  const TSyou& s = Syou[p];
  for (int i = 0; i < kMaxTechniqueDraws; ++i) {
    const int c = rnd(5) + s.Kyouda;
    const int d = rnd(5) + s.Kensei;
    const int e = rnd(5) + s.Kyuujutu;
    if (c > d && c > e) return 1;
    if (d > c && d > e) return 2;
    if (e > c && e > d) return 3;
  }
  return 1;
}

// A fighter captured (3) or killed (4) in the exchange.
void Decide(int j, int result) {
  TBtlSide& side = BtlSide[j];
  side.Morale = 0;
  side.LastDamage = result == 3 ? 0 : -Health(side.Vanguard);
  side.CmdStatus[0] = static_cast<std::int8_t>(result == 3 ? CmdCaptured : CmdKilled);
  BtlState.DuelResult = static_cast<std::int8_t>(result);
  BtlState.DuelSyou = side.Vanguard;
  BtlState.DuelFlee = static_cast<std::int8_t>(1 - j);
  BtlState.DuelChase = static_cast<std::int8_t>(j);
}

// Kind 1, the duel itself.
int DuelStep(int step) {
  const int a = Act();
  const int t = Tgt();
  switch (step) {
    case 0:
      PlayBtlSound(SoundDuel);
      BtlState.DuelResult = -1;
      SlotSays(a, 0, 1, Vanguard(a));
      return 1;
    case 4: return 2;
    case 5: {
      const int r = rnd(10);
      if (Valour(Vanguard(a)) >= Valour(Vanguard(t)) + 30 + r) {
        SlotSays(t, 0, 19, Vanguard(a));
      } else {
        SlotSays(t, 0, 2, Vanguard(t));
      }
      return 0;
    }
    case 8:
      DrawBtlMsg(0, 0, 0);
      BtlState.DuelState = -1;
      Ikkiuti_1();
      return TechniqueTile();
    case 9: Ikkiuti_2(0, 0); return 0;
    case 10: DrawVanguards(); return 0;
    case 11: btl::DrawPanels(); return 0;
    case 12: F_IKKIUTI3(); return 0;
    case 13: Ikkiuti_1(); return TechniqueTile();
    case 14: Ikkiuti_2(0, 0); return 0;
    case 15: SlotSays(a, 0, Health(Vanguard(a)) < 15 && Health(Vanguard(t)) > 20 ? 8 : 3); return 0;
    case 16: DrawVanguards(); return 0;
    case 17: btl::DrawPanels(); return 0;
    case 18: SlotSays(t, 0, Health(Vanguard(t)) < 15 && Health(Vanguard(a)) > 20 ? 8 : 4); return 0;
    case 20: return 12;
    case 21: return kClashEndHide;
    default: return 0;
  }
}

// Kind 2, a weakened fighter flees and the other gives chase.
int FlightStep(int step) {
  const int f = BtlState.DuelFlee;
  const int c = BtlState.DuelChase;
  switch (step) {
    case 13: return 21;
    case 14: SlotSays(c, 0, 16, Vanguard(f)); return 0;
    case 16: {
      const int r1 = rnd(40);
      if (r1 + 15 < Gunbai(f)) {
        const int r2 = rnd(20);
        if (r2 + Gunbai(c) < Gunbai(f)) {  // he leads the chaser into an ambush
          BtlState.EngageKind = EngAmbush;
          BtlState.SceneStep = 0;
          BtlState.ActSide = static_cast<std::int8_t>(f);
          BtlState.TgtSide = static_cast<std::int8_t>(c);
        }
      }
      return 0;
    }
    case 17: SlotSays(c, 0, 17); return 0;
    case 18:
      Ikkiuti_1();
      if (c == 0) {
        Ikkiuti_2(15, 0);
      } else {
        Ikkiuti_2(0, 15);
      }
      return TechniqueTile();
    case 19: SlotSays(f, 0, Health(Vanguard(f)) < 10 ? 747 : 8); return 0;
    case 20: DrawVanguards(); return 0;
    case 21: btl::DrawPanels(); return 0;
    case 23: SlotSays(c, 0, 18); return 0;
    case 25: return 12;
    case 26: return kClashEndHide;
    default: return 0;
  }
}

// Kind 3, the staff officer rides out to rescue his vanguard and fights on in his place.
int RescueStep(int step) {
  const int r = BtlState.DuelFlee;
  const int c = BtlState.DuelChase;
  switch (step) {
    case 13: return 3;
    case 14: SlotSays(r, 1, 5, Vanguard(r)); return 0;
    case 17: SlotSays(r, 0, 6, Staff(r)); return 0;
    case 20: {
      DrawBtlMsg(0, 0, 0);
      TBtlSide& side = BtlSide[r];
      std::swap(side.Vanguard, side.Staff);
      DrawAllCommanders();
      return 0;
    }
    case 22: SlotSays(c, 0, 7); return 0;
    case 24: Ikkiuti_1(); return TechniqueTile();
    case 25: Ikkiuti_2(0, 0); return 0;
    case 26: SlotSays(r, 0, 8); return 0;
    case 27: DrawVanguards(); return 0;
    case 28: btl::DrawPanels(); return 0;
    case 29: SlotSays(c, 0, 9); return 0;
    case 32: return 12;
    case 33: return kClashEndHide;
    default: return 0;
  }
}

// The staff officer who speaks when both vanguards fell: side `first`'s, else side `second`'s.
void StaffOfEither(int first, int second, int number) {
  if (Staff(first) != 0) {
    SlotSays(first, 1, number);
  } else if (Staff(second) != 0) {
    SlotSays(second, 1, number);
  }
}

// Kind 4, the result of a decided duel, entered at step kDuelResultEntry.
int ResultStep(int step) {
  const int w = BtlState.DuelFlee;
  const int l = BtlState.DuelChase;
  const int result = BtlState.DuelResult;
  const int k = BtlState.Scene;
  switch (step) {
    case 41:
      PlayBtlSound(SoundSlain);
      if (result == 3) SlotSays(l, 0, 10);
      if (result == 4) SlotSays(l, 0, 11);
      if (result == 5) StaffOfEither(0, 1, 12);
      if (result == 100) SlotSays(Act(), k, 11);
      if (result == 102) SlotSays(Tgt(), k, 154);
      return 0;
    case 42: DrawAllCommanders(); return 0;
    case 43: btl::DrawPanels(); return 0;
    case 44:
      if (result == 3 || result == 4) {
        int merit = result == 3 ? 50 : 40;
        AddSyouMerit(Vanguard(w), merit);
      }
      if (result == 4) SeizeWeapon(Vanguard(w), Vanguard(l), BtlSide[w].SideGun);
      return 0;
    case 45:
      if (result == 3) SlotSays(w, 0, 13, BtlState.DuelSyou);
      if (result == 4) SlotSays(w, 0, 14, BtlState.DuelSyou);
      if (result == 5) StaffOfEither(1, 0, 15);
      if (result == 100) btl::StaffSays(Tgt(), 106, btl::Commander(Act(), k));
      if (result == 102) btl::StaffSays(Act(), 155, btl::Commander(Tgt(), k));
      return 0;
    case 48: return 12;
    case 49: return kClashEndHide;
    default: return 0;
  }
}

}  // namespace

void Ikkiuti_1() {
  if (BtlState.DuelState == -1) {
    const int a = rnd(50) + Syou[Vanguard(0)].Heihou;
    const int b = rnd(50) + Syou[Vanguard(1)].Heihou;
    BtlState.DuelState = static_cast<std::int8_t>(a >= b ? 0 : 10);
  } else {
    BtlState.DuelState = static_cast<std::int8_t>(BtlState.DuelState / 10 == 1 ? 0 : 10);
  }
  PlayBtlSound(SoundDuel2);
  const int fighter = Vanguard(BtlState.DuelState / 10);
  BtlState.DuelState = static_cast<std::int8_t>(BtlState.DuelState + ChooseTechnique(fighter));
  WriteFighterName(fighter);
}

void Ikkiuti_2(int bonus0, int bonus1) {
  const int skill = Technique() - 1;
  int roll[2];
  for (int s = 0; s <= 1; ++s) {
    TSyou& fighter = Syou[Vanguard(s)];
    roll[s] = rnd(30) + fighter.Skill(skill);
    fighter.KnownSkill[skill] = fighter.Skill(skill);
  }
  if (bonus0 > 0 || bonus1 > 0) {
    switch (rnd(3)) {
      case 0: roll[0] = roll[1] = 0; break;
      case 1:
        roll[0] = (roll[0] + bonus0) / 3;
        roll[1] = (roll[1] + bonus1) / 3;
        break;
      default: break;
    }
  }
  const int r0 = roll[0];
  const int r1 = roll[1];
  TBtlSide& s0 = BtlSide[0];
  TBtlSide& s1 = BtlSide[1];
  if (r0 > r1) {
    s0.LastDamage = -3;
    s1.LastDamage = r1 - r0 - 3;
    AddMorale(0, 2 + rnd(6));
    AddMorale(1, -2 - rnd(6) - (r0 - r1));
  } else if (r1 > r0) {
    s1.LastDamage = -3;
    s0.LastDamage = r0 - r1 - 3;
    AddMorale(0, -2 - rnd(6) - (r1 - r0));
    AddMorale(1, 2 + rnd(6));
  } else if (r0 != 0) {
    s0.LastDamage = -6;
    s1.LastDamage = -6;
    AddMorale(0, rnd(6));
    AddMorale(1, rnd(6));
  } else {
    s0.LastDamage = 0;
    s1.LastDamage = 0;
    AddMorale(0, -bonus1);
    AddMorale(1, -bonus0);
  }
  for (int j = 0; j <= 1; ++j) {
    TBtlSide& side = BtlSide[j];
    const int h = Health(side.Vanguard);
    const int d = side.LastDamage;
    if (h + d < -12 && Health(Vanguard(1 - j)) + d > 0) {
      Decide(j, 3);
    } else if (h + d <= 0) {
      Decide(j, 4);
    }
    TSyou& fighter = Syou[side.Vanguard];
    fighter.Health = static_cast<std::int8_t>(fighter.Health + side.LastDamage);
    side.Morale = static_cast<std::int16_t>(std::max<int>(0, side.Morale));
  }
  if (Health(Vanguard(0)) == 0 && Health(Vanguard(1)) == 0) BtlState.DuelResult = 5;
  if (BtlState.DuelResult >= 0) {
    BtlState.SceneStep = kDuelResultEntry;
    BtlState.EngageKind = EngDuelEnd;
  }
  ShowDeveloperLine(FormatText("Ikkiuti_2:(%d)(%d) %d, %d  (%d, %d)", BtlState.EngageKind, BtlState.DuelResult,
                               BtlState.DuelFlee, BtlState.DuelChase, r0, r1));
  ShowBtlDamage(1);
}

void F_IKKIUTI3() {
  BtlState.DuelFlee = -1;
  BtlState.DuelChase = -1;
  for (int i = 0; i <= 1; ++i) {
    const int o = 1 - i;
    const int h = Health(Vanguard(i));
    const int r1 = rnd(20);
    if (!(h < r1 + 10)) continue;
    const int r2 = rnd(10);
    if (!(h < Health(Vanguard(o)) - r2)) continue;
    const auto trouble = [&](std::int8_t kind) {
      BtlState.EngageKind = kind;
      BtlState.DuelFlee = static_cast<std::int8_t>(i);
      BtlState.DuelChase = static_cast<std::int8_t>(o);
    };
    const int lure = rnd(40);
    if (lure + 15 < Gunbai(i)) {
      const int r = rnd(20);
      if (r + Gunbai(o) < Gunbai(i)) return trouble(EngFlight);
    }
    const int staff = Staff(i);
    const int r3 = rnd(10);
    if (h < r3 + 10) {
      const int r4 = rnd(20);
      if (Health(staff) > r4 + 20 && Syou[staff].SyouClass == ClassBukan) {
        const int r5 = rnd(3);
        if (Syou[Vanguard(o)].Bu - 1 - r5 <= Syou[staff].Bu) {
          trouble(EngRescue);
          ShowDeveloperLine(FormatText("F_IKKIUTI3: %d, %d", BtlState.DuelFlee, BtlState.DuelChase));
          return;
        }
      }
    }
    const int r6 = rnd(10);
    if (h < r6 + 8) return trouble(EngFlight);
    const int r7 = rnd(3);
    if (Syou[Vanguard(o)].Bu + r7 > Syou[Vanguard(i)].Bu) return trouble(EngFlight);
  }
}

int PlayDuelStep(int step) {
  switch (BtlState.EngageKind) {
    case EngDuel: return DuelStep(step);
    case EngFlight: return FlightStep(step);
    case EngRescue: return RescueStep(step);
    default: return ResultStep(step);
  }
}
