// The pursuit of a retreating enemy, offered to the player's chancellor: the council, the attack
// on the retreating army, and what it costs when the enemy was ready for it.
#include "battle/aftermath.h"
#include "battle/aftermath_news.h"
#include "battle/balloons.h"
#include "battle/battle_machine.h"
#include "battle/battle_sound.h"
#include "battle/battle_codes.h"
#include "battle/battle_state.h"
#include "battle/outcome_balloons.h"
#include "battle/scene_speech.h"
#include "battle/scene_steps.h"
#include "battle/stratagem_balloons.h"
#include "battle/stratagem_loss.h"
#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/draw_commanders.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"

namespace {

using btl::StaffSays;

// Values of StratResult once a pursuit is launched: 2 when the enemy was caught unprepared, -1
// when he was ready. A refused pursuit leaves 0 there.
constexpr int kPursuing = 2;
constexpr int kEnemyReady = -1;

// The steps at which the scene acts; the steps between them only let the balloons stand.
enum PursuitSteps : int {
  kPursuitOpens = 0,
  kPursuitRetreatWords = 1,
  kPursuitPicture = 5,
  kPursuitClear = 6,
  kPursuitCouncil = 7,
  kPursuitLaunch = 8,
  kPursuitTaken = 10,
  kPursuitAmbushPicture = 12,
  kPursuitCry = 13,
  kPursuitLoss = 16,
  kPursuitAnswer = 17,
  kPursuitDamage = 18,
  kPursuitPanels = 19,
  kPursuitStartled = 22,
  kPursuitVerdict = 23,
  kPursuitRejudge = 24,
  kPursuitSkipped = 26,  // a pursuit not taken leaves the steps up to here out
  kPursuitBackdrop = 28,
  kPursuitEnds = 29,
};

// EngageKind carries the council's answer, so this means something only once HoldPursuitCouncil
// has run.
bool Pursuing() { return BtlState.EngageKind == EngPursuit; }
bool Failed() { return BtlState.StratResult == kEnemyReady; }
int Chancellor() { return Gun[PlayerGun].Chancellor; }
// The balloon slot of the player's chancellor on side 0.
int ChancellorSlot() { return BtlState.SceneSpeaker; }

// The words depend on the Scene the battle ended in; with a Scene other than these two nobody
// speaks.
void RetreatWords() {
  const int atk = BtlState.AtkSide;
  if (BtlState.Scene == BtlAtkFailed) {
    if (BtlState.Engaged == 0) {
      StaffSays(atk, kBlnRetreatUnfought);
    } else if (BtlState.TurnNo > BtlState.TurnMax && BtlSide[atk].Morale > 15) {
      // Time counts as the reason only while morale is above 15: at turn 11 of 10 with morale 15
      // the attacker speaks the ordinary retreat words.
      StaffSays(atk, kBlnOutOfTime);
    } else {
      StaffSays(atk, kBlnRetreatForNow);
    }
  } else if (BtlState.Scene == BtlDefRetreated) {
    StaffSays(BtlState.DefSide, kBlnRetreatForNow);
  }
}

// Waits for the window's answer; whatever is not an explicit yes counts as no.
bool Asks(int speaker, const char* text) {
  Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnYesNo, WithLineBreaks(text));
  return Form2->ModalResult() == SWAnswerYes;
}

// The adviser's opinion of a pursuit, by his judgement of the two armies' tactics.
void Advise(int adviser) {
  const int heihou = Syou[adviser].Heihou;
  // The higher the adviser's Heihou, the smaller the draw added to his own side. With Heihou 50 it
  // is 0..19, so the own Gunbai must lead by at least 2 to look promising.
  const int judged = rnd(70 - heihou);
  const bool promising = judged + BtlSide[0].Gunbai > BtlSide[1].Gunbai + 20;
  const int chance = rnd(30);
  // Picks the wording only: Heihou 10 gives 10..39 and so one of the first two speeches, while 40
  // or more passes both limits every time.
  const int e = chance + heihou;
  if (promising) {
    if (e < 20) {
      SpeakerSays(adviser, WithLineBreaks("退却する敵を討って止めを刺せば、敵将兵が捕獲できますぞ!%s"));
    } else if (e < 40) {
      SpeakerSays(adviser, WithLineBreaks("多少の危険は覚悟の上!!%sここは追撃して戦果を出しましょう!"));
    } else {
      SpeakerSays(adviser, WithLineBreaks("退却しつつある敵を討つのに成功すれば、大戦果が期待できます。%s"));
    }
    return;
  }
  const int enemy_staff = BtlSide[1].Staff;
  if (e < 20) {
    SpeakerSays(adviser, WithLineBreaks("敵も追撃に備えているでしょう。%s危険ですぞ!!"));
  } else if (e < 40) {
    SpeakerSays(adviser, WithLineBreaks("お待ち下さい!%s敵に何か備えがあったらいかがいたします!?"));
  } else if (enemy_staff != 0 && Syou[enemy_staff].Heihou >= 30) {
    // The sentence starts with a particle because the name of the enemy's staff officer stands
    // before it.
    Form2->SWMsg(SWMsgNamed, adviser, enemy_staff, SWBtnOk,
                 WithLineBreaks("に退却時の備えが無いとは、とても思えませぬ。%sここで追撃しても、敵の罠にかかるだけでしょう。"));
  } else {
    SpeakerSays(adviser, WithLineBreaks("敵に備えが無いとは思えませぬ。%s追撃しない方が賢明だと考えます。"));
  }
}

// The chancellor decides whether to pursue, after hearing the other commander when there is one.
void HoldPursuitCouncil() {
  const TBtlSide& own = BtlSide[0];
  const int chancellor = Chancellor();
  // 0 is the vanguard's slot, 1 the staff officer's. The launch and the verdict draw the
  // chancellor's balloon there, so it must be set before them.
  BtlState.SceneSpeaker = static_cast<std::int8_t>(own.Vanguard == chancellor ? 0 : 1);
  const int adviser = BtlState.SceneSpeaker == 0 ? own.Staff : own.Vanguard;
  bool pursue = false;
  if (own.Vanguard != 0 && own.Staff != 0) {
    SpeakerSays(chancellor, WithLineBreaks("ふうむ.....。%s敵は弱っている。%sここは追撃を行って、一気にカタをつけるか....。"));
    Advise(adviser);
    pursue = Asks(chancellor, "ふうむ.....。%s%s(追撃しますか?)");
  } else {
    pursue = Asks(chancellor,
                  "ふうむ.....。%s敵は弱っている。%sここは追撃を行って、一気にカタをつけるか....。%s%s(追撃しますか?)");
  }
  if (pursue) {
    BtlState.EngageKind = EngPursuit;
    BtlState.ActSide = 0;
    BtlState.TgtSide = 1;
  } else {
    BtlState.EngageKind = EngNone;
    BtlState.StratResult = 0;
  }
}

// Pursuit chosen: was the enemy ready for it? Otherwise the last words of the retreat.
int LaunchPursuit() {
  if (!Pursuing()) {
    if (BtlState.Scene == BtlAtkFailed) StaffSays(BtlState.DefSide, kBlnNoNeedToPursue);
    if (BtlState.Scene == BtlDefRetreated) StaffSays(BtlState.AtkSide, kBlnCastleAbandoned);
    return kPictureStays;
  }
  BtlState.StratResult = kPursuing;
  const int g0 = BtlSide[0].Gunbai;
  const int g1 = BtlSide[1].Gunbai;
  const int seen = rnd(30);
  // Both tests must go against the pursuers. With Gunbai 60 against 50 the first does for draws
  // 11..29, and the second then surely does, since no draw of 0..29 reaches 50. A lead of 29 or
  // more rules readiness out.
  if (g0 < seen + g1) {
    const int guarded = rnd(30);
    if (guarded < g1) BtlState.StratResult = kEnemyReady;
  }
  DrawBtlMsg(ChancellorSlot(), kBlnAllPursue, 0);
  return TileMountainBands;
}

// The enemy was ready: both commanders are hurt, but survive.
void PursuersHurt() {
  TBtlSide& own = BtlSide[0];
  for (int k = 0; k <= 1; ++k) {
    const int p = k == 0 ? own.Vanguard : own.Staff;
    if (p == 0) continue;
    const int wound = rnd(25) + 15;
    TSyou& s = Syou[p];
    // A wound takes 15..39 but leaves at least 1: health 30 with wound 35 ends at 1, and
    // LastDamage becomes -29. The second commander's change overwrites the first's.
    const int health = s.Health - wound > 1 ? s.Health - wound : 1;
    own.LastDamage = health - s.Health;
    s.Health = static_cast<std::int8_t>(health);
    DrawBtlCommanders(0, k);
  }
}

// Names a beaten side when exactly one morale stands at 0; with both at 0 or both above it, Scene
// stays as it was.
void Rejudge() {
  const int atk_morale = BtlSide[BtlState.AtkSide].Morale;
  const int def_morale = BtlSide[BtlState.DefSide].Morale;
  if (atk_morale > 0 && def_morale == 0) BtlState.Scene = BtlDefBeaten;
  if (atk_morale == 0 && def_morale > 0) BtlState.Scene = BtlAtkBeaten;
}

void NarrowEscape() {
  const int pick = rnd(2);
  const char* words = pick == 0 ? "...ふう....。%s命拾いしたわ。%s危うく死ぬ所であった...。"
                                : "...ほっ....。%s何とか逃げ切れたか...。%s危うく死ぬ所であった。";
  SpeakerSays(Chancellor(), WithLineBreaks(words));
}

bool EndPursuit() {
  DrawBtlMsg(0, kBlnClear, 0);
  ShowBtlDamage(0);
  SetBtlTimer(false);  // before the chancellor speaks, so that no tick arrives under his words
  if (Pursuing() && Failed()) NarrowEscape();
  return EndBtlScene(SettleBtl);
}

}  // namespace

// Plays one step per call: the case acts and may choose a tile, then NextBtlStep counts on. Steps
// without a case leave the picture unchanged; from kPursuitEnds on the result is that of
// EndPursuit.
bool StepBtlPursuit() {
  if (BtlState.SceneStep >= kPursuitEnds) return EndPursuit();
  int tile = kPictureStays;
  switch (BtlState.SceneStep) {
    case kPursuitOpens: tile = TileAfterBattle; break;
    case kPursuitRetreatWords: RetreatWords(); break;
    case kPursuitPicture: tile = TileHillCountry; break;
    case kPursuitClear:
      ShowBtlDamage(0);
      DrawBtlMsg(0, kBlnClear, 0);
      break;
    case kPursuitCouncil:
      // The council waits for the player's answer; with the timer running, ticks could call for
      // further steps while the question is still open.
      SetBtlTimer(false);
      HoldPursuitCouncil();
      SetBtlTimer(true);
      break;
    case kPursuitLaunch: tile = LaunchPursuit(); break;
    case kPursuitTaken:
      // NextBtlStep below still adds 1, so the next call finds step 27, which does nothing, and
      // the backdrop follows at 28.
      if (!Pursuing()) BtlState.SceneStep = kPursuitSkipped;
      break;
    case kPursuitAmbushPicture:
      if (Failed()) {
        PlayBtlSound(SoundAmbush);
        tile = TileAmbush;
      }
      break;
    case kPursuitCry: btl::Says(0, Failed() ? stratagem::kBlnCaughtInPincer : kBlnLetNoneEscape); break;
    case kPursuitLoss: ApplyStratagemLoss(2); break;
    case kPursuitAnswer: StaffSays(1, Failed() ? kBlnRearguardAmbush : kBlnTheyPursue); break;
    case kPursuitDamage: ShowBtlDamage(2); break;
    case kPursuitPanels: btl::DrawPanels(); break;
    case kPursuitStartled: tile = TileStartled; break;
    case kPursuitVerdict:
      if (Failed()) {
        PursuersHurt();
        DrawBtlMsg(ChancellorSlot(), kBlnPursuitFailed, 0);
      } else {
        DrawBtlMsg(ChancellorSlot(), kBlnGreatVictory, 0);
      }
      break;
    case kPursuitRejudge: Rejudge(); break;
    case kPursuitBackdrop: tile = TileAfterBattle; break;
    default: break;
  }
  NextBtlStep(tile);
  return true;
}
