// The talks: the demand of surrender, inducing betrayal, the surrender offer and the defection
// envoy.
#include "battle/relocation.h"
#include "battle/stratagem_balloons.h"
#include "battle/stratagem_loss.h"
#include "battle/stratagem_scenes.h"
#include "battle/stratagem_steps.h"
#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/tables.h"
#include "ui/picture_tiles.h"

namespace stratagem {
namespace {

// The steps at which the scenes act; the steps between them only let the balloons stand.
enum SurrenderDemandSteps : int {
  kDemandOpens = 0,
  kDemandEnvoySent = 4,
  kDemandEnvoyArrives = 5,
  kDemandWeighed = 6,
  kDemandAnswered = 8,
  kDemandFinalWord = 12,
  kDemandVerdict = 16,
  kDemandBackdrop = 19,
  kDemandEnds = 20,
};
// The numbers must rise in playing order: the weighing step sets BtlState.StratResult, and the
// later steps read it through Succeeded(), so nothing that asks for the outcome may be numbered
// below it.
enum BetrayalSteps : int {
  kBetrayalOpens = 0,
  kBetrayalEnvoySent = 4,
  kBetrayalEnvoyArrives = 5,
  kBetrayalWeighed = 6,
  kBetrayalAnswered = 8,
  kBetrayalMerit = 10,
  kBetrayalStrikes = 12,
  kBetrayalComradeCries = 16,
  kBetrayalOnlookers = 20,
  kBetrayalGoesOver = 22,
  kBetrayalBackdrop = 24,
  kBetrayalEnds = 25,
};
enum SurrenderOfferSteps : int {
  kOfferOpens = 0,
  kOfferEnvoySent = 4,
  kOfferEnvoyArrives = 5,
  kOfferHeard = 8,
  kOfferVerdict = 12,
  kOfferAftermath = 17,
  kOfferBackdrop = 20,
  kOfferEnds = 22,
};
enum DefectionSteps : int {
  kDefectionOpens = 0,
  kDefectionEnvoySent = 4,
  kDefectionEnvoyArrives = 5,
  kDefectionHeard = 8,
  kDefectionVerdict = 12,
  kDefectionStrikes = 16,
  kDefectionComradeCries = 20,
  kDefectionOnlookers = 25,
  kDefectionGoesOver = 26,
  kDefectionBackdrop = 29,
  kDefectionEnds = 30,
};

// The stronger side cannot settle an offer when chance outweighs its tactics.
void TestSettlement() {
  BtlState.StratResult = kSucceeded;
  // The two draws stand in separate statements so that their order is fixed; within one expression
  // C++ leaves the order of the operands open.
  const int plus = rnd(30);
  const int minus = rnd(30);
  // The difference of the draws runs from -29 to 29, so tactics of 30 or more cannot fail. With
  // draws of 25 and 5 the difference is 20: tactics of 20 fail, 21 succeed.
  if (plus - minus >= BtlSide[Act()].Gunbai) BtlState.StratResult = kFailed;
}

// The target side's commander k goes over to the acting side's warlord, and his side loses heart.
void GoesOver(int code, int k) {
  const int t = Tgt();
  ApplyStratagemLoss(code);
  // Set after the loss has been applied, so the side ends at 0 whatever the loss did to its
  // morale.
  BtlSide[t].Morale = 0;
  BtlSide[t].CmdStatus[k] = CmdDefected;
  ChangeSyouGun(0, BtlSide[Act()].SideGun, Commander(t, k));
}

}  // namespace

// Plays one step of the demand per call and keeps nothing in locals between calls; the outcome
// lives in BtlState.StratResult. It is kSucceeded, kFailed for a side without commanders that
// holds out, or 0 or 1 for the slot of the commander who refuses. The steps here speak and set
// that result; they move no troops and no commander.
StepDone SurrenderDemandStep(int step) {
  const int a = Act();
  const int t = Tgt();
  // Read before the switch, so it is the refuser's slot only from the step after the weighing on;
  // during the weighing it still holds whatever was stored before.
  const int refuser = BtlState.StratResult;
  switch (step) {
    case kDemandOpens:
      PlayBtlSound(SoundTalks);
      StaffSays(a, kBlnEnemyWeakened);
      return {TileBackdrop};
    case kDemandEnvoySent: StaffSays(a, kBlnSendEnvoy); return {};
    case kDemandEnvoyArrives: return {TileEnvoy};
    case kDemandWeighed: {
      BtlState.StratResult = kSucceeded;
      if (Commander(t, 0) != 0 && RefusesPersuasion(Commander(t, 0))) BtlState.StratResult = 0;
      // When both commanders refuse, this later assignment wins and slot 1 does the talking in the
      // answer and the final word.
      if (Commander(t, 1) != 0 && RefusesPersuasion(Commander(t, 1))) BtlState.StratResult = 1;
      if (Commander(t, 0) == 0 && Commander(t, 1) == 0) {
        // Without commanders the ratio of troops decides. The added 1 keeps the divisor above zero
        // for a side with no troops left.
        const int r = DivAtLeastOne(BtlSide[a].SideTroops + 1, BtlSide[t].SideTroops + 1);
        const int draw = rnd(3);
        // The draw makes the bar 3, 4 or 5. With 3999 troops against 999 the ratio is 4000 / 1000
        // = 4, which fails only against a bar of 5, one time in three; a ratio below 3 fails
        // whatever is drawn, and 5 or more succeeds.
        if (draw + 3 > r) BtlState.StratResult = kFailed;
      }
      return {};
    }
    // A side without commanders that holds out has nobody to refuse in person, so this step stays
    // silent for it; the acting side's staff comments at the final word instead.
    case kDemandAnswered:
      if (Succeeded()) {
        StaffSays(t, kBlnSwayed, Adviser(a));
      } else if (refuser == 0 || refuser == 1) {
        SlotSays(t, refuser, kBlnWillNotYield, Adviser(a));
      }
      return {};
    case kDemandFinalWord:
      if (refuser == kFailed) {
        StaffSays(a, kBlnStubbornWithoutLeaders);
      } else if (Succeeded()) {
        StaffSays(t, kBlnYields);
      } else {
        SlotSays(t, refuser, kBlnYouYield);
      }
      return {};
    case kDemandVerdict: StaffSays(a, Succeeded() ? kBlnTalksSucceeded : kBlnTalksFailed); return {};
    case kDemandBackdrop: return {TileBackdrop};
    case kDemandEnds: return {0, Flow::End};
    default: return {};
  }
}

// Works on one commander of the target side, slot k, with his comrade in slot 1 - k. The outcome
// is stored once, at the weighing, and the later steps branch on Succeeded(): a success ends in
// GoesOver, a failure only in speech.
StepDone BetrayalStep(int step) {
  const int a = Act();
  const int t = Tgt();
  const int k = SceneSlot();
  const int other = Commander(t, 1 - k);
  switch (step) {
    case kBetrayalOpens:
      PlayBtlSound(SoundTalks);
      StaffSays(a, kBlnTryBetrayal, Commander(t, k));
      return {TileBackdrop};
    case kBetrayalEnvoySent: StaffSays(a, kBlnSendEnvoy); return {};
    case kBetrayalEnvoyArrives: return {TileEnvoy};
    case kBetrayalWeighed:
      BtlState.StratResult = kSucceeded;
      if (Commander(t, k) != 0 && RefusesPersuasion(Commander(t, k))) {
        // A refusal is stored as the slot number, as in the demand of surrender, though this scene
        // afterwards asks only whether the talks succeeded.
        BtlState.StratResult = static_cast<std::int8_t>(k);
      }
      return {};
    case kBetrayalAnswered: SlotSays(t, k, Succeeded() ? kBlnSwayed : kBlnWillNotYield, Adviser(a)); return {};
    // The reward goes to the acting side's adviser as soon as the commander is swayed, well before
    // he changes sides.
    case kBetrayalMerit:
      if (Succeeded()) GainMerit(Adviser(a), 30);
      return {};
    case kBetrayalStrikes:
      if (Succeeded()) {
        SlotSays(t, k, kBlnTurnOnComrade, other);
        return {TileDisorder};
      }
      SlotSays(t, k, kBlnYouYield);
      return {};
    case kBetrayalComradeCries:
      // The comrade speaks in both outcomes, addressing commander k, who still sits in his slot at
      // this point.
      SlotSays(t, 1 - k, Succeeded() ? kBlnBetrayed : kBlnLoyalComrade, Commander(t, k));
      return {};
    case kBetrayalOnlookers:
      if (Succeeded()) {
        PlayBtlSound(SoundAmbush);
        StaffSays(a, kBlnInFighting);
        return {TileAmbush};
      }
      StaffSays(a, kBlnTalksFailed);
      return {};
    // The change of sides waits until slot k has had its last line, because GoesOver marks the
    // slot as defected and moves the man to another warlord.
    case kBetrayalGoesOver:
      if (Succeeded()) GoesOver(170, k);
      return {};
    case kBetrayalBackdrop: return {TileBackdrop};
    case kBetrayalEnds: return {0, Flow::End};
    default: return {};
  }
}

// The roles are turned round here: the target side sends the envoy and the acting side listens and
// judges. As in the demand, the steps settle StratResult and speak, but carry out no change of
// troops or allegiance.
StepDone SurrenderOfferStep(int step) {
  const int a = Act();
  const int t = Tgt();
  switch (step) {
    case kOfferOpens:
      PlayBtlSound(SoundTalks);
      StaffSays(t, kBlnNoHopeLeft);
      return {TileBackdrop};
    case kOfferEnvoySent: StaffSays(t, kBlnSendEnvoy); return {};
    case kOfferEnvoyArrives: return {TileEnvoy};
    case kOfferHeard:
      // Drawn once, in this step; the verdict and the aftermath both read the stored result, so a
      // second draw could make them contradict each other.
      TestSettlement();
      StaffSays(a, kBlnSurrenderEnvoy);
      return {};
    case kOfferVerdict:
      if (Succeeded()) {
        StaffSays(a, kBlnWelcomeSurrender);
      } else {
        Says(a, kBlnFalseSurrender);
      }
      return {};
    case kOfferAftermath:
      if (Succeeded()) {
        StaffSays(a, kBlnAcceptSurrender);
      } else {
        Says(t, kBlnSurrenderDenied);
      }
      return {};
    case kOfferBackdrop: return {TileBackdrop};
    case kOfferEnds: return {0, Flow::End};
    default: return {};
  }
}

// Joins the two patterns above: the target side's commander k makes the offer himself,
// TestSettlement decides whether it is believed, and a success then runs like a betrayal up to
// GoesOver.
StepDone DefectionStep(int step) {
  const int a = Act();
  const int t = Tgt();
  const int k = SceneSlot();
  const int other = Commander(t, 1 - k);
  switch (step) {
    case kDefectionOpens:
      PlayBtlSound(SoundTalks);
      SlotSays(t, k, kBlnThinkOfDefecting);
      return {TileBackdrop};
    case kDefectionEnvoySent: SlotSays(t, k, kBlnSendEnvoy); return {};
    case kDefectionEnvoyArrives: return {TileEnvoy};
    case kDefectionHeard:
      // The commander's own will is not tested, since he is the one who offers; what can fail is
      // the acting side's belief in him.
      TestSettlement();
      StaffSays(a, kBlnDefectionEnvoy, Commander(t, k));
      return {};
    case kDefectionVerdict:
      if (Succeeded()) {
        StaffSays(a, kBlnWelcomeSurrender);
      } else {
        Says(a, kBlnFalseSurrender);
      }
      return {};
    case kDefectionStrikes:
      if (Succeeded()) {
        SlotSays(t, k, kBlnTurnOnComrade, other);
        return {TileDisorder};
      }
      SlotSays(t, k, kBlnSurrenderDenied);
      return {};
    case kDefectionComradeCries:
      SlotSays(t, 1 - k, Succeeded() ? kBlnBetrayed : kBlnNothingHappens, Commander(t, k));
      return {};
    case kDefectionOnlookers: StaffSays(a, Succeeded() ? kBlnInFighting : kBlnWasItAPloy); return {};
    case kDefectionGoesOver:
      // A failed offer leaves this step without sound, picture or loss, so the envoy's commander
      // stays where he is.
      if (!Succeeded()) return {};
      PlayBtlSound(SoundAmbush);
      GoesOver(180, k);
      return {TileAmbush};
    case kDefectionBackdrop: return {TileBackdrop};
    case kDefectionEnds: return {0, Flow::End};
    default: return {};
  }
}

}  // namespace stratagem
