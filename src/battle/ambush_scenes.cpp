// The ambush with its follow-up trap, and the night raid with its second wave.
#include "battle/stratagem_balloons.h"
#include "battle/stratagem_loss.h"
#include "battle/stratagem_steps.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "ui/picture_tiles.h"

namespace stratagem {
namespace {

// The steps at which the scenes act; the steps between them only let the balloons stand.
enum AmbushSteps : int {
  kAmbushOpens = 0,
  kAmbushDetection = 2,
  kAmbushSprung = 3,
  kAmbushPicture = 5,
  kAmbushLoss = 6,
  kAmbushPlannerSpeaks = 7,
  kAmbushFollowUpTest = 8,
  kAmbushFollowUpPicture = 9,
  kAmbushTrap = 10,
  kAmbushTrapLoss = 11,
  kAmbushMerit = 12,
  kAmbushPanels = 13,
  kAmbushBackdrop = 15,
  kAmbushEnds = 16,
};
enum NightRaidSteps : int {
  kRaidOpens = 0,
  kRaidDetection = 2,
  kRaidStrikes = 4,
  kRaidLoss = 6,
  kRaidPlannerSpeaks = 8,
  kRaidPanels = 9,
  kRaidSecondWaveTest = 10,
  kRaidBackdrop = 11,
  kRaidSecondWave = 12,
  kRaidSecondWaveLoss = 13,
  kRaidMerit = 14,
  kRaidSecondWavePanels = 15,
  kRaidLastBackdrop = 17,
  kRaidEnds = 18,
};

// The follow-up traps, kept in TBtlState.FollowUpTrap as the picture they show.
constexpr int kTrapFire = TileFire;
constexpr int kTrapRocks = TileRocks;

// A commander under siege watches more closely.
int DetectionBonus() { return BtlState.SiegeSide != -1 ? 10 : 0; }
int Heihou(int s, int k) { return Syou[Commander(s, k)].Heihou; }

// The lucky stratagem goes further (a follow-up trap, a second wave) unless the planner's tactics
// fall short of the draw.
void TestFollowUp() {
  // A gunbai of 50 fails on draws of 30 and up, half of the range 0..59; from 80 on it cannot
  // fail, and at 20 or less it cannot pass.
  const int draw = rnd(60);
  if (draw + 20 >= BtlSide[Act()].Gunbai) BtlState.StratResult = 0;
}

}  // namespace

// StratResult carries the outcome from step to step: kSucceeded, or the place (0 vanguard, 1 staff
// officer) of the commander who saw through the plan. The follow-up test reuses it, so from then
// on Succeeded() speaks of the second trap, not of the ambush.
StepDone AmbushStep(int step) {
  const int a = Act();
  const int t = Tgt();
  const int gunbai = BtlSide[a].Gunbai;
  switch (step) {
    case kAmbushOpens: return {TileDuelCharge};
    case kAmbushDetection: {
      const int b = DetectionBonus();
      BtlState.StratResult = kSucceeded;
      // The vanguard's draw, Heihou and siege bonus must pass gunbai / 9 + 30. With gunbai 72 the
      // bar is 38, so Heihou 20 needs a draw of 19 or more, and under siege 9 or more.
      if (CommanderPresent(t, 0)) {
        const int draw = rnd(30);
        if (draw + Heihou(t, 0) + b > gunbai / 9 + 30) BtlState.StratResult = 0;
      }
      // The staff officer faces the whole gunbai with 30 taken off his sum: Heihou 90 against
      // gunbai 72 needs a draw of 13 or more. He is tested second, so his 1 replaces the
      // vanguard's 0 when both notice.
      if (CommanderPresent(t, 1)) {
        const int draw = rnd(20);
        if (draw + Heihou(t, 1) + b - 30 > gunbai) BtlState.StratResult = 1;
      }
      return {TileChase};
    }
    case kAmbushSprung:
      if (Succeeded()) {
        PlayBtlSound(SoundAmbush);
        Says(t, kBlnCaughtInPincer);
      } else {
        // StratResult is 0 or 1 here, so it serves as the place of the commander who speaks.
        SlotSays(t, BtlState.StratResult, kBlnAmbushSuspected);
      }
      return {};
    case kAmbushPicture: return {Succeeded() ? TileAmbush : TileRallyingCommander};
    case kAmbushLoss: ApplyStratagemLoss(0); return {};
    case kAmbushPlannerSpeaks:
      if (Succeeded()) {
        StaffSays(a, kBlnTrapSprung);
      } else {
        Says(a, kBlnSawThroughIt);
      }
      return {};
    case kAmbushFollowUpTest: {
      // An ambush seen through skips the test and keeps its failed result, which ends the scene at
      // kAmbushTrap.
      if (!Succeeded()) return {};
      Panels();
      TestFollowUp();
      return {TileStartled};
    }
    case kAmbushFollowUpPicture: return {Succeeded() ? kPictureStays : TileBackdrop};
    case kAmbushTrap: {
      // Only a passed follow-up test gets beyond this step, so the merit further down depends on
      // the second trap.
      if (!Succeeded()) return {0, Flow::End};
      const int draw = rnd(5);
      // Draws 0 and 1 out of 0..4 give rocks, the other three fire. The choice is stored because
      // the next step picks the cry by it.
      if (draw < 2) {
        PlayBtlSound(SoundRocks);
        BtlState.FollowUpTrap = kTrapRocks;
      } else {
        PlayBtlSound(SoundFire);
        BtlState.FollowUpTrap = kTrapFire;
      }
      return {BtlState.FollowUpTrap};
    }
    case kAmbushTrapLoss:
      ApplyStratagemLoss(10);
      Says(t, BtlState.FollowUpTrap == kTrapFire ? kBlnSurroundedByFire : kBlnFallingRocks);
      return {};
    case kAmbushMerit: GainMerit(Adviser(a), 30); return {};
    case kAmbushPanels: Panels(); return {};
    case kAmbushBackdrop: return {TileBackdrop};
    case kAmbushEnds: return {0, Flow::End};
    default: return {};
  }
}

StepDone NightRaidStep(int step) {
  const int a = Act();
  const int t = Tgt();
  const int gunbai = BtlSide[a].Gunbai;
  switch (step) {
    case kRaidOpens:
      PlayBtlSound(SoundNightRaid);
      StaffSays(a, kBlnOrderNightRaid);
      return {TileBackdrop};
    case kRaidDetection: {
      const int b = DetectionBonus();
      BtlState.StratResult = kSucceeded;
      // Both commanders face the whole gunbai here, with no 30 points off for the staff officer:
      // Heihou 65 against gunbai 72 needs a draw of 8 or more.
      if (CommanderPresent(t, 1)) {
        const int draw = rnd(20);
        if (draw + Heihou(t, 1) + b > gunbai) BtlState.StratResult = 1;
      }
      // The vanguard is tested last, so unlike in the ambush his 0 replaces the staff officer's 1
      // when both notice.
      if (CommanderPresent(t, 0)) {
        const int draw = rnd(20);
        if (draw + Heihou(t, 0) + b > gunbai) BtlState.StratResult = 0;
      }
      return {};
    }
    case kRaidStrikes:
      if (Succeeded()) {
        Says(t, kBlnNightRaidAlarm);
        return {TileDisorder};
      }
      PlayBtlSound(SoundAmbush);
      SlotSays(t, BtlState.StratResult, kBlnNightRaidForeseen);
      return {TileAmbush};
    case kRaidLoss: ApplyStratagemLoss(1); return {};
    case kRaidPlannerSpeaks:
      if (Succeeded()) {
        Says(a, kBlnPressTheConfusion);
      } else {
        StaffSays(a, kBlnRaidSeenThrough);
      }
      return {};
    case kRaidPanels: Panels(); return {TileStartled};
    case kRaidSecondWaveTest:
      // A raid that was foreseen stays failed and uses up no draw.
      if (Succeeded()) TestFollowUp();
      return {};
    case kRaidBackdrop: return {TileBackdrop};
    case kRaidSecondWave:
      if (!Succeeded()) return {0, Flow::End};
      PlayBtlSound(SoundFire);
      return {TileFire};
    case kRaidSecondWaveLoss:
      ApplyStratagemLoss(11);
      StaffSays(t, kBlnStoresBurning);
      return {};
    case kRaidMerit: GainMerit(Adviser(a), 30); return {};
    case kRaidSecondWavePanels: Panels(); return {};
    case kRaidLastBackdrop: return {TileBackdrop};
    case kRaidEnds: return {0, Flow::End};
    default: return {};
  }
}

}  // namespace stratagem
