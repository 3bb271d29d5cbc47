// The defender's march stratagems: the surprise attack, the false rumour of an ambush, the empty
// castle, the pitfall and the ill omen with its ambush on a side road; and the scene of a
// commander they slay.
#include <algorithm>
#include <cstdint>

#include "battle/battle_codes.h"
#include "battle/battle_sides.h"
#include "battle/battle_sound.h"
#include "battle/clash_balloons.h"
#include "battle/march_balloons.h"
#include "battle/march_scene_steps.h"
#include "battle/scene_speech.h"
#include "battle/stratagem_balloons.h"
#include "battle/stratagem_loss.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "ui/battle_display.h"
#include "ui/draw_commanders.h"
#include "ui/picture_tiles.h"

namespace {

using btl::Act;
using btl::Commander;
using btl::Gunbai;
using btl::Says;
using btl::SlotSays;
using btl::StaffSays;
using btl::Tgt;

// The steps at which the scenes act; the steps between them only let the balloons stand.
enum SurpriseAttackSteps : int {
  kSurpriseOpens = 0,
  kSurpriseOrdered = 1,
  kSurpriseRoad = 3,
  kSurpriseStrikes = 4,
  kSurpriseAnswered = 5,
  kSurpriseLoss = 7,
  kSurpriseVerdict = 9,
  kSurprisePanels = 10,
  kSurpriseBackdrop = 13,
  kSurpriseEnds = 14,
};
enum FalseRumourSteps : int {
  kRumourOpens = 0,
  kRumourSpread = 1,
  kRumourAmbushPicture = 3,
  kRumourAnswered = 5,
  kRumourLoss = 7,
  kRumourBraced = 9,
  kRumourPanels = 10,
  kRumourVerdict = 13,
  kRumourBackdrop = 16,
  kRumourEnds = 17,
};
// The opening that the empty castle and the pitfall share, up to kCastleDoubts.
enum CastleOpeningSteps : int {
  kCastleOpens = 0,
  kCastleDespair = 1,
  kCastleNeedAPlan = 6,
  kCastlePlan = 10,
  kCastlePicture = 13,
  kCastleDoubts = 16,
};
// Numbering continues from the shared opening, so these steps must stay above kCastleDoubts (16);
// EmptyCastle hands every step up to 16 to CastleOpening.
enum EmptyCastleSteps : int {
  kEmptyCastleDecision = 22,
  kEmptyCastlePicture = 24,
  kEmptyCastleOrder = 28,
  kEmptyCastleVerdict = 33,
  kEmptyCastleBackdrop = 36,
  kEmptyCastleEnds = 37,
};
// Both outcomes share the steps up to 31. A missed pitfall ends at 35, so everything from
// kPitfallCaught on is played only when the attacker has fallen in.
enum PitfallSteps : int {
  kPitfallDecision = 22,
  kPitfallPicture = 24,
  kPitfallOrder = 27,
  kPitfallSprung = 31,
  kPitfallMissedEnds = 35,
  kPitfallCaught = 36,
  kPitfallLoss = 39,
  kPitfallArchers = 40,
  kPitfallPanels = 42,
  kPitfallWound = 43,
  kPitfallBoast = 45,
  kPitfallWoundedCry = 49,
  kPitfallPortrait = 50,
  kPitfallBackdrop = 52,
  kPitfallEnds = 53,
};
// Three paths run through these numbers. A heeded omen shows the backdrop at 22 and ends at 23, an
// ambush with a victim runs on to 32, and one that found nobody leaves step 9 for 28.
enum IllOmenSteps : int {
  kOmenOpens = 0,
  kOmenSign = 1,
  kOmenPortent = 6,
  kOmenNobodyFound = 9,
  kOmenWeighed = 10,
  kOmenDecision = 14,
  kOmenPicture = 16,
  kOmenAmbushOrder = 18,
  kOmenLoss = 22,
  kOmenWound = 23,
  kOmenWoundedCry = 24,
  kOmenPortrait = 25,
  kOmenAmbushOver = 28,  // where the scene goes on when the ambush found nobody
  kOmenProtest = 29,
  kOmenBackdrop = 31,
  kOmenEnds = 32,
};
// Wound enters this scene at kSlainCry by a jump, which is why no step 0 is named.
enum SlainSteps : int {
  kSlainCry = 1,
  kSlainPortraits = 2,
  kSlainPanels = 3,
  kSlainBoast = 5,
  kSlainBackdrop = 8,
  kSlainEnds = 9,
};

// The ill omen's outcome in TBtlState.StratResult, beside the slot of the commander ambushed.
constexpr int kOmenHeeded = -1;
// Must stay negative and differ from kOmenHeeded: slots are 0 and 1, so k >= 0 means a real
// victim, and MarchDecidedBattle ends the attack on -1 in scene 75 but not on -2.
constexpr int kNobodyAmbushed = -2;

// Holds for scenes 71 to 74 once TestSeeingThrough has run. The ill omen keeps other values in
// StratResult and must not ask this.
bool Success() { return BtlState.StratResult == 2; }
// Only meaningful when Success() is false: the value is then 0 for the vanguard or 1 for the staff
// officer, which serves directly as the slot for SlotSays.
int SeeingCommander() { return BtlState.StratResult; }

// Whether the target's officers see through the stratagem: the staff officer, then the vanguard,
// whose finding wins.
void TestSeeingThrough() {
  // Success is the starting value, so a target with neither officer is always caught.
  BtlState.StratResult = 2;
  const int t = Tgt();
  const int staff = btl::Staff(t);
  if (staff != 0) {
    const int r = rnd(20);
    // A tie favours the stratagem. With Heihou 80 against Gunbai 70, a draw of 5 leaves 75 and
    // sees through it, while a draw of 10 leaves 70 and does not.
    if (Syou[staff].Heihou - r > Gunbai(Act())) BtlState.StratResult = 1;
  }
  const int vanguard = btl::Vanguard(t);
  if (vanguard != 0) {
    const int r = rnd(20);
    // The vanguard has his own draw and is tested last, so his 0 overwrites the staff officer's 1;
    // if he fails, the staff officer's finding stands.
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

// Act is the defender and Tgt the marching attacker, as PlayDefenderStratagem set them. The
// outcome is settled at kSurpriseOrdered, and each later step only reads it, so the test must stay
// ahead of the answer and the verdict.
int SurpriseAttack(int step) {
  switch (step) {
    case kSurpriseOpens: return TileBackdrop;
    case kSurpriseOrdered: StaffSays(Act(), kBlnOrderSurpriseAttack); TestSeeingThrough(); return kPictureStays;
    case kSurpriseRoad: return TileWindingRoad;
    case kSurpriseStrikes: PlayBtlSound(SoundNightRaid); return kPictureStays;
    case kSurpriseAnswered: TargetAnswers(kBlnEnemyFromNowhere, kBlnScoutsWarned); return kPictureStays;
    case kSurpriseLoss: ApplyStratagemLoss(5); return kPictureStays;
    case kSurpriseVerdict:
      Says(Act(), Success() ? kBlnRestIsSafe : kBlnUnderratedThem);
      return Success() ? TileStartled : TileChase;
    case kSurprisePanels: btl::DrawPanels(); return kPictureStays;
    case kSurpriseBackdrop: return TileBackdrop;
    case kSurpriseEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

int FalseRumour(int step) {
  switch (step) {
    case kRumourOpens: return TileBackdrop;
    case kRumourSpread: StaffSays(Act(), kBlnSpreadFalseRumour); TestSeeingThrough(); return kPictureStays;
    case kRumourAmbushPicture: PlayBtlSound(SoundAmbush); return TileAmbush;
    case kRumourAnswered: TargetAnswers(kBlnEnemyFromNowhere, kBlnScoutsWarned); return kPictureStays;
    case kRumourLoss: ApplyStratagemLoss(6); return kPictureStays;
    case kRumourBraced:
      // This second answer reads the same StratResult as the one at kRumourAnswered, so the
      // officer who saw through the rumour is also the one who speaks here.
      TargetAnswers(kBlnBraceForRaid, kBlnDecoyPloy);
      return Success() ? TileStartled : TileAmbush;
    case kRumourPanels: btl::DrawPanels(); return kPictureStays;
    case kRumourVerdict: StaffSays(Act(), Success() ? kBlnItWorked : kBlnSeenThrough); return kPictureStays;
    case kRumourBackdrop: return TileBackdrop;
    case kRumourEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

// The opening both castle stratagems share: the defender's lines and the attacker's doubts.
int CastleOpening(int step, int third_line) {
  switch (step) {
    case kCastleOpens: return TileBackdrop;
    // The outcome is fixed here, but the opening looks the same either way; it first shows at step
    // 22, in the scene that called.
    case kCastleDespair: StaffSays(Act(), kBlnNoChanceAsWeAre); TestSeeingThrough(); return kPictureStays;
    case kCastleNeedAPlan: StaffSays(Act(), kBlnNeedAPlan); return kPictureStays;
    case kCastlePlan: StaffSays(Act(), third_line); return kPictureStays;
    case kCastlePicture: return TileDisorder;
    case kCastleDoubts: StaffSays(Tgt(), kBlnGatesOpen); return kPictureStays;
    default: return kPictureStays;
  }
}

// The result outlives the scene: MarchDecidedBattle takes a 2 left by stratagem 73 as the end of
// the attack, so ChooseMarchScene then picks no further march scene.
int EmptyCastle(int step) {
  if (step <= kCastleDoubts) return CastleOpening(step, kBlnOpenTheGates);
  switch (step) {
    case kEmptyCastleDecision: StaffSays(Tgt(), Success() ? kBlnNotFooled : kBlnAttackTrapOrNot); return kPictureStays;
    case kEmptyCastlePicture: return Success() ? TileAdvance : TileBackdrop;
    case kEmptyCastleOrder:
      StaffSays(Tgt(), Success() ? kBlnSuspiciousFallBack : kBlnBesiegeSlowly);
      return kPictureStays;
    case kEmptyCastleVerdict:
      StaffSays(Act(), Success() ? kBlnTheyFellForIt : kBlnTheyDidNotFall);
      return kPictureStays;
    case kEmptyCastleBackdrop: return TileBackdrop;
    case kEmptyCastleEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

// Commander k of the target is hit for `damage` (negative, no more than his health): slain when
// his health or his lifespan runs out, the scene then going on as scene 99; else a year of his
// life is lost.
void Wound(int k, int damage, std::int8_t stratagem) {
  const int t = Tgt();
  TSyou& c = Syou[Commander(t, k)];
  // Keeps health from going below zero and makes the recorded damage the real loss: with 30
  // health, a hit of -99 becomes -30.
  damage = std::max(damage, -static_cast<int>(c.Health));
  BtlSide[Act()].LastDamage = 0;
  // Only the pitfall records the wound as the target's damage; for the side-road ambush the
  // target's LastDamage is left as it was.
  if (stratagem == BtlMarchStrat74) BtlSide[t].LastDamage = damage;
  c.Health = static_cast<std::int8_t>(c.Health + damage);
  // A lifespan of 1 is fatal even with health left, because the surviving branch would take that
  // last year.
  if (c.Health <= 0 || c.Life <= 1) {
    BtlSide[t].CmdStatus[k] = CmdKilled;
    BtlSide[t].Morale = 0;
    // DuelResult carries the stratagem's number into the slain scene. Scene is about to be
    // overwritten, and PlaySlainStep needs to know which stratagem killed in order to find the
    // victim's slot.
    BtlState.DuelResult = stratagem;
    // From the next step on, PlaySceneStep sends the work to PlaySlainStep, so the remaining steps
    // of the pitfall or the omen are not played for a slain commander.
    BtlState.Scene = BtlCmdSlain;
    btl::JumpToStep(kSlainCry);
    return;
  }
  int d = -1;
  AddSyouLife(Commander(t, k), d);
}

// The wounded commander's cry: still fit, or badly hurt.
int Cry(int p) { return Syou[p].Health > 9 ? kBlnCloseCall : kBlnBarelySurvived; }

int Pitfall(int step) {
  if (step <= kCastleDoubts) return CastleOpening(step, kBlnDigPitfalls);
  const int t = Tgt();
  switch (step) {
    case kPitfallDecision: StaffSays(t, Success() ? kBlnAttackTrapOrNot : kBlnNotFooled); return kPictureStays;
    case kPitfallPicture: return Success() ? TileBackdrop : TileAdvance;
    case kPitfallOrder:
      if (Success()) {
        Says(t, kBlnStormAtOnce);
      } else {
        StaffSays(t, kBlnBesiegeSlowly);
      }
      return kPictureStays;
    case kPitfallSprung:
      StaffSays(Act(), Success() ? kBlnTheyFellForIt : kBlnTheyDidNotFall);
      return Success() ? TileDisorder : kPictureStays;
    // Closes the scene for a target that saw through the trap, before any loss or wound is
    // applied. The steps below can therefore take success for granted.
    case kPitfallMissedEnds: return Success() ? kPictureStays : kSceneEnd;
    case kPitfallCaught: Says(t, kBlnItsATrap); return kPictureStays;
    case kPitfallLoss: ApplyStratagemLoss(7); return kPictureStays;
    case kPitfallArchers: StaffSays(Act(), kBlnArchersLoose); return kPictureStays;
    case kPitfallPanels: btl::DrawPanels(); return kPictureStays;
    case kPitfallWound: {
      const int v = btl::Vanguard(t);
      // Without a vanguard the archers have nobody to hit, and the scene simply goes on.
      if (v == 0) return kPictureStays;
      const int r = rnd(6);
      int damage = -99;
      // A commander near the end of his life is hit fatally: with Life 5, a draw of 3 gives 5 >= 5
      // and keeps -99, which Wound cuts down to his health. A draw of 2 gives 4, and the damage is
      // 18 plus the second draw.
      if (!(r + 2 >= Syou[v].Life)) {
        const int r2 = rnd(40);
        damage = -(r2 + 18);
      }
      // Slot 0 is the vanguard's; PlaySlainStep relies on the same slot for a pitfall.
      Wound(0, damage, BtlMarchStrat74);
      return kPictureStays;
    }
    case kPitfallBoast: StaffSays(Act(), stratagem::kBlnCunningOverStrength); return kPictureStays;
    case kPitfallWoundedCry: Says(t, Cry(btl::Vanguard(t))); return kPictureStays;
    case kPitfallPortrait: DrawBtlCommanders(t, 0); return kPictureStays;
    case kPitfallBackdrop: return TileBackdrop;
    case kPitfallEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

// Which of the target's commanders the ambush on the side road finds: a draw, and a second one
// when the first post is empty; kNobodyAmbushed when neither draw finds anybody.
void ChooseAmbushed() {
  int k = rnd(2);
  // The second draw is independent and may hit the same empty post again, so an army with a single
  // commander can still escape the ambush.
  if (Commander(Tgt(), k) == 0) k = rnd(2);
  BtlState.StratResult = static_cast<std::int8_t>(Commander(Tgt(), k) == 0 ? kNobodyAmbushed : k);
}

int IllOmen(int step) {
  const int t = Tgt();
  // Read on entry, so at kOmenSign it still holds the value from before this omen; only the steps
  // after that one may use k and heeded.
  const int k = BtlState.StratResult;
  const bool heeded = k == kOmenHeeded;
  switch (step) {
    case kOmenOpens: return TileBackdrop;
    case kOmenSign: {
      StaffSays(t, kBlnOmen);
      BtlState.StratResult = kOmenHeeded;
      const int r = rnd(40);
      // Heeding is the default set just above, and a lost comparison replaces it. With Gunbai 90
      // against 70, a draw of 20 leaves 65 and the march goes on into the ambush; a draw of 10
      // leaves 75 and the omen is heeded. A tie is heeded too.
      if (Gunbai(t) - r - 5 < Gunbai(Act())) ChooseAmbushed();
      return kPictureStays;
    }
    case kOmenPortent: StaffSays(t, kBlnPortent); return kPictureStays;
    case kOmenNobodyFound:
      // Jumps over the loss and the wound. The steps between would otherwise use -2 as a commander
      // slot.
      if (k == kNobodyAmbushed) btl::JumpToStep(kOmenAmbushOver);
      return kPictureStays;
    case kOmenWeighed:
      if (heeded) {
        StaffSays(t, kBlnWeighTheOmen);
      } else {
        SlotSays(t, k, kBlnPressOn);
      }
      return kPictureStays;
    case kOmenDecision:
      if (heeded) {
        StaffSays(t, kBlnTurnBack);
      } else {
        Says(Act(), kBlnAmbushSideRoad);
      }
      return kPictureStays;
    case kOmenPicture: return heeded ? TileAdvance : TileAmbush;
    case kOmenAmbushOrder:
      if (!heeded) PlayBtlSound(SoundNightRaid);
      Says(Act(), heeded ? kBlnAmbushSideRoad : kBlnShootTheGeneral);
      return kPictureStays;
    case kOmenLoss:
      // A heeded omen costs no troops. Its -1 stays in StratResult, and MarchDecidedBattle reads
      // it with scene 75 as the end of the attack.
      if (heeded) return TileBackdrop;
      ApplyStratagemLoss(8);
      btl::DrawPanels();
      return kPictureStays;
    case kOmenWound: {
      if (heeded) return kSceneEnd;
      const int r = rnd(4);
      int damage = -99;
      // Slightly milder than the pitfall's test, since equality spares him: with Life 5, a draw of
      // 3 gives 5 < 5, which is false, so he takes 18 plus the second draw. With Life 4 the same
      // draw is fatal.
      if (!(Syou[Commander(t, k)].Life < r + 2)) {
        const int r2 = rnd(40);
        damage = -(r2 + 18);
      }
      Wound(k, damage, BtlMarchStrat75);
      return kPictureStays;
    }
    case kOmenWoundedCry: SlotSays(t, k, Cry(Commander(t, k))); return kPictureStays;
    case kOmenPortrait: DrawBtlCommanders(t, k); return kPictureStays;
    case kOmenProtest:
      // The path that found nobody also arrives here, with k at -2, so the slot has to be checked
      // before anyone speaks.
      if (k >= 0) SlotSays(t, k, kBlnCowardlyTrick);
      return kPictureStays;
    case kOmenBackdrop: return TileBackdrop;
    case kOmenEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

}  // namespace

int PlayStratagemStep(int step) {
  switch (BtlState.Scene) {
    case BtlMarchStrat71: return SurpriseAttack(step);
    case BtlMarchStrat72: return FalseRumour(step);
    case BtlMarchStrat73: return EmptyCastle(step);
    case BtlMarchStrat74: return Pitfall(step);
    // PlaySceneStep calls this only for scenes 71 to 75, so the default is stratagem 75.
    default: return IllOmen(step);
  }
}

int PlaySlainStep(int step) {
  const int t = Tgt();
  const bool pitfall = BtlState.DuelResult == BtlMarchStrat74;
  // After a pitfall StratResult is 2, the mark of success and not a slot, so the vanguard's 0 is
  // given outright. After the side-road ambush it still holds the slot that ChooseAmbushed drew.
  const int k = pitfall ? 0 : BtlState.StratResult;
  switch (step) {
    case kSlainCry:
      PlayBtlSound(SoundSlain);
      SlotSays(t, k, pitfall ? kBlnUndone : kBlnCryOfSurprise);
      return kPictureStays;
    case kSlainPortraits:
      for (int s = 0; s <= 1; ++s) {
        for (int c = 0; c <= 1; ++c) DrawBtlCommanders(s, c);
      }
      return kPictureStays;
    // Drawn after Wound has set the target's morale to 0.
    case kSlainPanels: btl::DrawPanels(); return kPictureStays;
    case kSlainBoast: StaffSays(Act(), kBlnSlainInPitfall, Commander(t, k)); return kPictureStays;
    case kSlainBackdrop: return TileBackdrop;
    case kSlainEnds: ShowBtlDamage(0); return kSceneEnd;
    default: return kPictureStays;
  }
}
