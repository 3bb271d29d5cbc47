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
#include "battle/clash_balloons.h"
#include "battle/clash_scene_steps.h"
#include "battle/engagement.h"
#include "battle/march_balloons.h"
#include "battle/scene_speech.h"
#include "battle/stratagem_balloons.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/developer_panel.h"
#include "ui/draw_commanders.h"
#include "ui/main_window.h"
#include "ui/picture_tiles.h"

namespace {

using btl::Act;
using btl::Gunbai;
using btl::SlotSays;
using btl::Staff;
using btl::Tgt;
using btl::Vanguard;
using btl::Valour;

// The steps at which the scenes act; the steps between them only let the balloons stand. The
// flight and the rescue go on after the duel's step kDuelTroubleTest, the result after
// kDuelResultEntry.
enum DuelSteps : int {
  kDuelOpens = 0,
  kDuelFacing = 4,
  kDuelAnswered = 5,
  kDuelFirstExchange = 8,
  kDuelFirstBlows = 9,
  kDuelFirstPortraits = 10,
  kDuelFirstPanels = 11,
  kDuelTroubleTest = 12,
  kDuelSecondExchange = 13,
  kDuelSecondBlows = 14,
  kDuelActorRemark = 15,
  kDuelSecondPortraits = 16,
  kDuelSecondPanels = 17,
  kDuelTargetRemark = 18,
  kDuelBackdrop = 20,
  kDuelEnds = 21,
};
// These numbers overlap with the duel's second exchange and with the rescue; EngageKind decides
// which table reads them. F_IKKIUTI3 changes the kind without touching SceneStep, so both scenes
// must start right after kDuelTroubleTest.
enum FlightSteps : int {
  kFlightPicture = 13,
  kFlightCalledBack = 14,
  kFlightLureTest = 16,
  kFlightStrike = 17,
  kFlightExchange = 18,
  kFlightFleeingCry = 19,
  kFlightPortraits = 20,
  kFlightPanels = 21,
  kFlightLament = 23,
  kFlightBackdrop = 25,
  kFlightEnds = 26,
};
enum RescueSteps : int {
  kRescuePicture = 13,
  kRescueRidesOut = 14,
  kRescueThanks = 17,
  kRescueSwap = 20,
  kRescueChallenge = 22,
  kRescueExchange = 24,
  kRescueBlows = 25,
  kRescueRelief = 26,
  kRescuePortraits = 27,
  kRescuePanels = 28,
  kRescueRemark = 29,
  kRescueBackdrop = 32,
  kRescueEnds = 33,
};
enum ResultSteps : int {
  kResultCry = 41,
  kResultPortraits = 42,
  kResultPanels = 43,
  kResultMerit = 44,
  kResultVerdict = 45,
  kResultBackdrop = 48,
  kResultEnds = 49,
};

// Ties in the choice of a technique are drawn again; after this many draws the strike is taken.
constexpr int kMaxTechniqueDraws = 100;

int Health(int p) { return Syou[p].Health; }
// DuelState packs two values: the tens digit is the side that strikes, the ones digit its
// technique. 12 is side 1 with technique 2, and 3 is side 0 with technique 3.
int Technique() { return BtlState.DuelState % 10; }
// The techniques 1..3 (mighty blow, feint, archery) have their tiles in that order.
int TechniqueTile() { return TileMightyBlow + Technique() - 1; }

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
  // A skill 5 or more above both others always wins, since its lowest sum beats their highest (20
  // + 0 against 15 + 4). One that trails the best by 4 or more cannot win a draw.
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

// A fighter captured (kDuelCaptured) or killed (kDuelKilled) in the exchange.
void Decide(int j, int result) {
  TBtlSide& side = BtlSide[j];
  side.Morale = 0;
  // The loss is rewritten to fit the result: a captive keeps his health, and a dead man loses
  // exactly what he has, so that Ikkiuti_2 brings him to 0 and not below.
  side.LastDamage = result == kDuelCaptured ? 0 : -Health(side.Vanguard);
  side.CmdStatus[0] = static_cast<std::int8_t>(result == kDuelCaptured ? CmdCaptured : CmdKilled);
  BtlState.DuelResult = static_cast<std::int8_t>(result);
  BtlState.DuelSyou = side.Vanguard;
  // In a decided duel DuelFlee holds the winner's side and DuelChase the loser's, unlike in the
  // flight, where DuelFlee is the weakened fighter. ResultStep relies on this.
  BtlState.DuelFlee = static_cast<std::int8_t>(1 - j);
  BtlState.DuelChase = static_cast<std::int8_t>(j);
}

// Kind 1, the duel itself.
int DuelStep(int step) {
  const int a = Act();
  const int t = Tgt();
  switch (step) {
    case kDuelOpens:
      PlayBtlSound(SoundDuel);
      // Ikkiuti_2 takes a result of 0 or more as decided, so a value left from an earlier duel
      // would end this one at the first blows.
      BtlState.DuelResult = -1;
      SlotSays(a, 0, kBlnChallenge, Vanguard(a));
      return TileRallyingCommander;
    case kDuelFacing: return TileDuelCharge;
    case kDuelAnswered: {
      const int r = rnd(10);
      // The challenger must be ahead by 30 to 39 points, by the draw: against 50, a valour of 80
      // is dreaded only when r is 0, and 89 or more always.
      if (Valour(Vanguard(a)) >= Valour(Vanguard(t)) + 30 + r) {
        SlotSays(t, 0, kBlnDreadedFoe, Vanguard(a));
      } else {
        SlotSays(t, 0, kBlnAcceptChallenge, Vanguard(t));
      }
      return kPictureStays;
    }
    case kDuelFirstExchange:
      DrawBtlMsg(0, kBlnClear, 0);
      // The -1 makes Ikkiuti_1 roll for the first striker. The second exchange does not reset it,
      // so there the other side strikes.
      BtlState.DuelState = -1;
      Ikkiuti_1();
      return TechniqueTile();
    // If a fighter falls here, Ikkiuti_2 moves the scene to the result, and the trouble test and
    // second exchange are not played.
    case kDuelFirstBlows: Ikkiuti_2(0, 0); return kPictureStays;
    case kDuelFirstPortraits: DrawVanguards(); return kPictureStays;
    case kDuelFirstPanels: btl::DrawPanels(); return kPictureStays;
    case kDuelTroubleTest: F_IKKIUTI3(); return kPictureStays;
    case kDuelSecondExchange: Ikkiuti_1(); return TechniqueTile();
    case kDuelSecondBlows: Ikkiuti_2(0, 0); return kPictureStays;
    case kDuelActorRemark:
      SlotSays(a, 0, Health(Vanguard(a)) < 15 && Health(Vanguard(t)) > 20 ? kBlnCloseCall : kBlnUndecided);
      return kPictureStays;
    case kDuelSecondPortraits: DrawVanguards(); return kPictureStays;
    case kDuelSecondPanels: btl::DrawPanels(); return kPictureStays;
    case kDuelTargetRemark:
      SlotSays(t, 0, Health(Vanguard(t)) < 15 && Health(Vanguard(a)) > 20 ? kBlnCloseCall : kBlnSizingUp);
      return kPictureStays;
    case kDuelBackdrop: return TileBackdrop;
    case kDuelEnds: return kClashEndHide;
    default: return kPictureStays;
  }
}

// Kind 2, a weakened fighter flees and the other gives chase.
int FlightStep(int step) {
  const int f = BtlState.DuelFlee;
  const int c = BtlState.DuelChase;
  switch (step) {
    case kFlightPicture: return TileChase;
    case kFlightCalledBack: SlotSays(c, 0, kBlnStopRunning, Vanguard(f)); return kPictureStays;
    case kFlightLureTest: {
      const int r1 = rnd(40);
      // Gunbai must exceed 15 + r1, which is impossible at 15 or less and certain from 55; then it
      // must beat the chaser's by more than r2, certain when 20 ahead. The draws are fresh, so a
      // fighter who fled out of weakness may set the ambush too.
      if (r1 + 15 < Gunbai(f)) {
        const int r2 = rnd(20);
        if (r2 + Gunbai(c) < Gunbai(f)) {  // he leads the chaser into an ambush
          BtlState.EngageKind = EngAmbush;
          BtlState.SceneStep = 0;
          BtlState.ActSide = static_cast<std::int8_t>(f);
          BtlState.TgtSide = static_cast<std::int8_t>(c);
        }
      }
      return kPictureStays;
    }
    case kFlightStrike: SlotSays(c, 0, kBlnTakeThis); return kPictureStays;
    case kFlightExchange:
      Ikkiuti_1();
      // The bonus of 15 goes to the chaser; being above zero, it also opens the extra draw in
      // Ikkiuti_2 by which the blow may do no damage.
      if (c == 0) {
        Ikkiuti_2(15, 0);
      } else {
        Ikkiuti_2(0, 15);
      }
      return TechniqueTile();
    case kFlightFleeingCry:
      SlotSays(f, 0, Health(Vanguard(f)) < 10 ? kBlnBarelySurvived : kBlnCloseCall);
      return kPictureStays;
    case kFlightPortraits: DrawVanguards(); return kPictureStays;
    case kFlightPanels: btl::DrawPanels(); return kPictureStays;
    case kFlightLament: SlotSays(c, 0, kBlnGotAway); return kPictureStays;
    case kFlightBackdrop: return TileBackdrop;
    case kFlightEnds: return kClashEndHide;
    default: return kPictureStays;
  }
}

// Kind 3, the staff officer rides out to rescue his vanguard and fights on in his place.
int RescueStep(int step) {
  const int r = BtlState.DuelFlee;
  const int c = BtlState.DuelChase;
  switch (step) {
    case kRescuePicture: return TileVanguardRideOut;
    case kRescueRidesOut: SlotSays(r, 1, kBlnToTheRescue, Vanguard(r)); return kPictureStays;
    case kRescueThanks: SlotSays(r, 0, kBlnLeaveItToYou, Staff(r)); return kPictureStays;
    case kRescueSwap: {
      DrawBtlMsg(0, kBlnClear, 0);
      TBtlSide& side = BtlSide[r];
      // From here on slot 0 is the rescuer and the weakened man sits in the staff post. Both
      // Ikkiuti functions work on the vanguards, so without the swap he would go on fighting
      // himself.
      std::swap(side.Vanguard, side.Staff);
      DrawAllCommanders();
      return kPictureStays;
    }
    case kRescueChallenge: SlotSays(c, 0, kBlnNowFaceMe); return kPictureStays;
    case kRescueExchange: Ikkiuti_1(); return TechniqueTile();
    case kRescueBlows: Ikkiuti_2(0, 0); return kPictureStays;
    case kRescueRelief: SlotSays(r, 0, kBlnCloseCall); return kPictureStays;
    case kRescuePortraits: DrawVanguards(); return kPictureStays;
    case kRescuePanels: btl::DrawPanels(); return kPictureStays;
    case kRescueRemark: SlotSays(c, 0, kBlnFineTeamwork); return kPictureStays;
    case kRescueBackdrop: return TileBackdrop;
    case kRescueEnds: return kClashEndHide;
    default: return kPictureStays;
  }
}

// The staff officer who speaks when both vanguards fell: side `first`'s, else side `second`'s.
void StaffOfEither(int first, int second, int number) {
  // The cry and the verdict pass the sides in opposite orders, so two officers speak one line
  // each, while a lone officer speaks both. With neither present nothing is said.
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
    case kResultCry:
      PlayBtlSound(SoundSlain);
      if (result == kDuelCaptured) SlotSays(l, 0, kBlnCryOfSurprise);
      if (result == kDuelKilled) SlotSays(l, 0, kBlnUndone);
      if (result == kDuelBothFell) StaffOfEither(0, 1, kBlnKilledEachOther);
      if (result == kDuelFeignerKilled) SlotSays(Act(), k, kBlnUndone);
      if (result == kDuelTargetKilled) SlotSays(Tgt(), k, stratagem::kBlnCaughtOffGuard);
      return kPictureStays;
    case kResultPortraits: DrawAllCommanders(); return kPictureStays;
    case kResultPanels: btl::DrawPanels(); return kPictureStays;
    case kResultMerit:
      if (result == kDuelCaptured || result == kDuelKilled) {
        int merit = result == kDuelCaptured ? 50 : 40;
        AddSyouMerit(Vanguard(w), merit);
      }
      // Only a kill passes on the weapon at this step. Vanguard(l) must still name the dead man,
      // so his post cannot be cleared earlier in the scene.
      if (result == kDuelKilled) SeizeWeapon(Vanguard(w), Vanguard(l), BtlSide[w].SideGun);
      return kPictureStays;
    case kResultVerdict:
      if (result == kDuelCaptured) SlotSays(w, 0, kBlnFoeCaptured, BtlState.DuelSyou);
      if (result == kDuelKilled) SlotSays(w, 0, kBlnFoeSlain, BtlState.DuelSyou);
      if (result == kDuelBothFell) StaffOfEither(1, 0, kBlnThisIsBad);
      if (result == kDuelFeignerKilled) btl::StaffSays(Tgt(), stratagem::kBlnGallantDeath, btl::Commander(Act(), k));
      if (result == kDuelTargetKilled) btl::StaffSays(Act(), stratagem::kBlnHeIsSlain, btl::Commander(Tgt(), k));
      return kPictureStays;
    case kResultBackdrop: return TileBackdrop;
    case kResultEnds: return kClashEndHide;
    default: return kPictureStays;
  }
}

}  // namespace

void Ikkiuti_1() {
  if (BtlState.DuelState == -1) {
    // Heihou plus 0 to 49 decides who strikes first, and side 0 wins a tie. At 70 against 40, side
    // 1 can still be first, for example on draws of 10 and 45.
    const int a = rnd(50) + Syou[Vanguard(0)].Heihou;
    const int b = rnd(50) + Syou[Vanguard(1)].Heihou;
    BtlState.DuelState = static_cast<std::int8_t>(a >= b ? 0 : 10);
  } else {
    // Writing 0 or 10 passes the strike to the other side and drops the old technique digit, which
    // the sum below needs: 12 becomes 0, then 3 if technique 3 is chosen.
    BtlState.DuelState = static_cast<std::int8_t>(BtlState.DuelState / 10 == 1 ? 0 : 10);
  }
  PlayBtlSound(SoundDuel2);
  const int fighter = Vanguard(BtlState.DuelState / 10);
  BtlState.DuelState = static_cast<std::int8_t>(BtlState.DuelState + ChooseTechnique(fighter));
  WriteFighterName(fighter);
}

void Ikkiuti_2(int bonus0, int bonus1) {
  // Both fighters are rolled in the striker's technique, so the striker gains by choosing a skill
  // in which he is strong.
  const int skill = Technique() - 1;
  int roll[2];
  for (int s = 0; s <= 1; ++s) {
    TSyou& fighter = Syou[Vanguard(s)];
    roll[s] = rnd(30) + fighter.Skill(skill);
    fighter.KnownSkill[skill] = fighter.Skill(skill);
  }
  // Only the chase passes a bonus. One draw zeroes both rolls, one shrinks them, and one leaves
  // them unchanged, without the bonus. Shrinking 30 and 24 with bonus0 at 15 gives 15 and 8, a
  // margin of 7.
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
  // The loser's damage is the margin plus 3: 40 against 33 costs him 10 health and the winner 3.
  // His morale falls by the margin plus 2 to 7, here 9 to 14.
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
    // Each side loses the other's bonus in morale, so in a chase without a hit the fleeing side
    // drops by 15 and the chaser by nothing.
    s0.LastDamage = 0;
    s1.LastDamage = 0;
    AddMorale(0, -bonus1);
    AddMorale(1, -bonus0);
  }
  for (int j = 0; j <= 1; ++j) {
    TBtlSide& side = BtlSide[j];
    const int h = Health(side.Vanguard);
    const int d = side.LastDamage;
    // Capture needs a blow that goes more than 12 past the remaining health: 10 health and a loss
    // of 25 give -15. A loss of 20 gives -10, which is a kill.
    if (h + d < -12 && Health(Vanguard(1 - j)) + d > 0) {
      Decide(j, kDuelCaptured);
    } else if (h + d <= 0) {
      Decide(j, kDuelKilled);
    }
    TSyou& fighter = Syou[side.Vanguard];
    // LastDamage is read again instead of using d, because Decide may have replaced it.
    fighter.Health = static_cast<std::int8_t>(fighter.Health + side.LastDamage);
    side.Morale = static_cast<std::int16_t>(std::max<int>(0, side.Morale));
  }
  // A captive keeps his health, so two zeros mean two deaths. This overrides the result Decide
  // stored for one man, and ResultStep then awards no merit.
  if (Health(Vanguard(0)) == 0 && Health(Vanguard(1)) == 0) BtlState.DuelResult = kDuelBothFell;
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
  // Side 0 is tested first and the first trouble returns, so at most one fighter flees or is
  // rescued. Without trouble the kind stays and the duel goes on to its second exchange.
  for (int i = 0; i <= 1; ++i) {
    const int o = 1 - i;
    const int h = Health(Vanguard(i));
    const int r1 = rnd(20);
    // Health under 10 always passes and 29 or more never does. He must then also be weaker than
    // his opponent by more than r2.
    if (!(h < r1 + 10)) continue;
    const int r2 = rnd(10);
    if (!(h < Health(Vanguard(o)) - r2)) continue;
    const auto trouble = [&](std::int8_t kind) {
      BtlState.EngageKind = kind;
      BtlState.DuelFlee = static_cast<std::int8_t>(i);
      BtlState.DuelChase = static_cast<std::int8_t>(o);
    };
    const int lure = rnd(40);
    // A fighter strong in Gunbai flees before a rescue is considered; whether an ambush follows is
    // decided later, at kFlightLureTest.
    if (lure + 15 < Gunbai(i)) {
      const int r = rnd(20);
      if (r + Gunbai(o) < Gunbai(i)) return trouble(EngFlight);
    }
    const int staff = Staff(i);
    const int r3 = rnd(10);
    if (h < r3 + 10) {
      const int r4 = rnd(20);
      // The rescuer needs health above a limit of 20 to 39, and his Bu may fall short of the
      // opponent's by 1 to 3: against 5, a Bu of 4 is always enough and 2 only when r5 is 2.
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
    // With no rescue, he flees when his health is under a limit of 8 to 17, or when the opponent's
    // Bu plus 0 to 2 exceeds his own.
    if (h < r6 + 8) return trouble(EngFlight);
    const int r7 = rnd(3);
    if (Syou[Vanguard(o)].Bu + r7 > Syou[Vanguard(i)].Bu) return trouble(EngFlight);
  }
}

int PlayDuelStep(int step) {
  // The table is picked once per call, so a step that changes EngageKind takes effect at the next
  // call.
  switch (BtlState.EngageKind) {
    case EngDuel: return DuelStep(step);
    case EngFlight: return FlightStep(step);
    case EngRescue: return RescueStep(step);
    default: return ResultStep(step);
  }
}
