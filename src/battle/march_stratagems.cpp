// The defender's march stratagems: the surprise attack, the false rumour of an ambush, the empty
// castle, the pitfall and the ill omen with its ambush on a side road; and the scene of a
// commander they slay.
#include <algorithm>
#include <cstdint>

#include "battle/battle_codes.h"
#include "battle/battle_sides.h"
#include "battle/battle_sound.h"
#include "battle/march_scene_steps.h"
#include "battle/scene_speech.h"
#include "battle/stratagem_loss.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "ui/battle_display.h"
#include "ui/draw_commanders.h"

namespace {

using btl::Act;
using btl::Commander;
using btl::Gunbai;
using btl::Says;
using btl::SlotSays;
using btl::StaffSays;
using btl::Tgt;

bool Success() { return BtlState.StratResult == 2; }
int SeeingCommander() { return BtlState.StratResult; }

// Whether the target's officers see through the stratagem: the staff officer, then the vanguard,
// whose finding wins.
void TestSeeingThrough() {
  BtlState.StratResult = 2;
  const int t = Tgt();
  const int staff = btl::Staff(t);
  if (staff != 0) {
    const int r = rnd(20);
    if (Syou[staff].Heihou - r > Gunbai(Act())) BtlState.StratResult = 1;
  }
  const int vanguard = btl::Vanguard(t);
  if (vanguard != 0) {
    const int r = rnd(20);
    if (Syou[vanguard].Heihou - r > Gunbai(Act())) BtlState.StratResult = 0;
  }
}

// The target's answer: caught (Tgt says `caught`), or its seeing commander says `seen`.
void TargetAnswers(int caught, int seen) {
  if (Success()) {
    Says(Tgt(), caught);
  } else {
    SlotSays(Tgt(), SeeingCommander(), seen);
  }
}

int SurpriseAttack(int step) {
  switch (step) {
    case 0: return 12;
    case 1: StaffSays(Act(), 711); TestSeeingThrough(); return 0;
    case 3: return 18;
    case 4: PlayBtlSound(SoundNightRaid); return 0;
    case 5: TargetAnswers(712, 713); return 0;
    case 7: ApplyStratagemLoss(5); return 0;
    case 9:
      Says(Act(), Success() ? 714 : 715);
      return Success() ? 27 : 21;
    case 10: btl::DrawPanels(); return 0;
    case 13: return 12;
    case 14: return kSceneEnd;
    default: return 0;
  }
}

int FalseRumour(int step) {
  switch (step) {
    case 0: return 12;
    case 1: StaffSays(Act(), 721); TestSeeingThrough(); return 0;
    case 3: PlayBtlSound(SoundAmbush); return 22;
    case 5: TargetAnswers(712, 713); return 0;
    case 7: ApplyStratagemLoss(6); return 0;
    case 9:
      TargetAnswers(722, 723);
      return Success() ? 27 : 22;
    case 10: btl::DrawPanels(); return 0;
    case 13: StaffSays(Act(), Success() ? 724 : 725); return 0;
    case 16: return 12;
    case 17: return kSceneEnd;
    default: return 0;
  }
}

// The opening both castle stratagems share: the defender's lines and the attacker's doubts.
int CastleOpening(int step, int third_line) {
  switch (step) {
    case 0: return 12;
    case 1: StaffSays(Act(), 731); TestSeeingThrough(); return 0;
    case 6: StaffSays(Act(), 732); return 0;
    case 10: StaffSays(Act(), third_line); return 0;
    case 13: return 24;
    case 16: StaffSays(Tgt(), 734); return 0;
    default: return 0;
  }
}

int EmptyCastle(int step) {
  if (step <= 16) return CastleOpening(step, 733);
  switch (step) {
    case 22: StaffSays(Tgt(), Success() ? 735 : 736); return 0;
    case 24: return Success() ? 8 : 12;
    case 28: StaffSays(Tgt(), Success() ? 737 : 738); return 0;
    case 33: StaffSays(Act(), Success() ? 743 : 744); return 0;
    case 36: return 12;
    case 37: return kSceneEnd;
    default: return 0;
  }
}

// Commander k of the target is hit for `damage` (negative, no more than his health): slain when
// his health or his lifespan runs out, the scene then going on as scene 99; else a year of his
// life is lost.
void Wound(int k, int damage, std::int8_t stratagem) {
  const int t = Tgt();
  TSyou& c = Syou[Commander(t, k)];
  damage = std::max(damage, -static_cast<int>(c.Health));
  BtlSide[Act()].LastDamage = 0;
  if (stratagem == BtlMarchStrat74) BtlSide[t].LastDamage = damage;
  c.Health = static_cast<std::int8_t>(c.Health + damage);
  if (c.Health <= 0 || c.Life <= 1) {
    BtlSide[t].CmdStatus[k] = CmdKilled;
    BtlSide[t].Morale = 0;
    BtlState.DuelResult = stratagem;
    BtlState.Scene = BtlCmdSlain;
    btl::JumpToStep(1);
    return;
  }
  int d = -1;
  AddSyouLife(Commander(t, k), d);
}

// The wounded commander's cry: still fit, or badly hurt.
int Cry(int p) { return Syou[p].Health > 9 ? 8 : 747; }

int Pitfall(int step) {
  if (step <= 16) return CastleOpening(step, 741);
  const int t = Tgt();
  switch (step) {
    case 22: StaffSays(t, Success() ? 736 : 735); return 0;
    case 24: return Success() ? 12 : 8;
    case 27:
      if (Success()) {
        Says(t, 742);
      } else {
        StaffSays(t, 738);
      }
      return 0;
    case 31:
      StaffSays(Act(), Success() ? 743 : 744);
      return Success() ? 24 : 0;
    case 35: return Success() ? 0 : kSceneEnd;
    case 36: Says(t, 745); return 0;
    case 39: ApplyStratagemLoss(7); return 0;
    case 40: StaffSays(Act(), 746); return 0;
    case 42: btl::DrawPanels(); return 0;
    case 43: {
      const int v = btl::Vanguard(t);
      if (v == 0) return 0;
      const int r = rnd(6);
      int damage = -99;
      if (!(r + 2 >= Syou[v].Life)) {
        const int r2 = rnd(40);
        damage = -(r2 + 18);
      }
      Wound(0, damage, BtlMarchStrat74);
      return 0;
    }
    case 45: StaffSays(Act(), 107); return 0;
    case 49: Says(t, Cry(btl::Vanguard(t))); return 0;
    case 50: DrawBtlCommanders(t, 0); return 0;
    case 52: return 12;
    case 53: return kSceneEnd;
    default: return 0;
  }
}

// Which of the target's commanders the ambush on the side road finds: a draw, and a second one
// when the first post is empty; -2 when neither draw finds anybody.
void ChooseAmbushed() {
  int k = rnd(2);
  if (Commander(Tgt(), k) == 0) k = rnd(2);
  BtlState.StratResult = static_cast<std::int8_t>(Commander(Tgt(), k) == 0 ? -2 : k);
}

int IllOmen(int step) {
  const int t = Tgt();
  const int k = BtlState.StratResult;
  const bool heeded = k == -1;
  switch (step) {
    case 0: return 12;
    case 1: {
      StaffSays(t, 751);
      BtlState.StratResult = -1;
      const int r = rnd(40);
      if (Gunbai(t) - r - 5 < Gunbai(Act())) ChooseAmbushed();
      return 0;
    }
    case 6: StaffSays(t, 753); return 0;
    case 9:
      if (k == -2) btl::JumpToStep(28);
      return 0;
    case 10:
      if (heeded) {
        StaffSays(t, 754);
      } else {
        SlotSays(t, k, 755);
      }
      return 0;
    case 14:
      if (heeded) {
        StaffSays(t, 756);
      } else {
        Says(Act(), 757);
      }
      return 0;
    case 16: return heeded ? 8 : 22;
    case 18:
      if (!heeded) PlayBtlSound(SoundNightRaid);
      Says(Act(), heeded ? 757 : 759);
      return 0;
    case 22:
      if (heeded) return 12;
      ApplyStratagemLoss(8);
      btl::DrawPanels();
      return 0;
    case 23: {
      if (heeded) return kSceneEnd;
      const int r = rnd(4);
      int damage = -99;
      if (!(Syou[Commander(t, k)].Life < r + 2)) {
        const int r2 = rnd(40);
        damage = -(r2 + 18);
      }
      Wound(k, damage, BtlMarchStrat75);
      return 0;
    }
    case 24: SlotSays(t, k, Cry(Commander(t, k))); return 0;
    case 25: DrawBtlCommanders(t, k); return 0;
    case 29:
      if (k >= 0) SlotSays(t, k, 760);
      return 0;
    case 31: return 12;
    case 32: return kSceneEnd;
    default: return 0;
  }
}

}  // namespace

int PlayStratagemStep(int step) {
  switch (BtlState.Scene) {
    case BtlMarchStrat71: return SurpriseAttack(step);
    case BtlMarchStrat72: return FalseRumour(step);
    case BtlMarchStrat73: return EmptyCastle(step);
    case BtlMarchStrat74: return Pitfall(step);
    default: return IllOmen(step);
  }
}

int PlaySlainStep(int step) {
  const int t = Tgt();
  const bool pitfall = BtlState.DuelResult == BtlMarchStrat74;
  const int k = pitfall ? 0 : BtlState.StratResult;
  switch (step) {
    case 1:
      PlayBtlSound(SoundSlain);
      SlotSays(t, k, pitfall ? 11 : 10);
      return 0;
    case 2:
      for (int s = 0; s <= 1; ++s) {
        for (int c = 0; c <= 1; ++c) DrawBtlCommanders(s, c);
      }
      return 0;
    case 3: btl::DrawPanels(); return 0;
    case 5: StaffSays(Act(), 748, Commander(t, k)); return 0;
    case 8: return 12;
    case 9: ShowBtlDamage(0); return kSceneEnd;
    default: return 0;
  }
}
