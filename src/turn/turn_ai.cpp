// A computer warlord's turn: its policy, talent hunt and interview; the title council, famine
// relief and its answers to armies camped in its land; the war decision; then its personnel and
// the choice of its next policy.
#include <algorithm>

#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/turns.h"
#include "ui/refresh.h"

namespace {

TurnCalls& Calls() { return TheTurnCalls; }

bool Landed(const TGun& g) { return g.Rank > RankWandering; }

// Why a step ends the turn early.
enum class StepEnd {
  GoOn,      // the next step follows
  StopRun,   // the run of the clock must stop
  TurnOver,  // the warlord is out of play: its turn is over, the run goes on
};

StepEnd RunPolicyStep(TGun& g) {
  TurnStep = TurnPolicyDone;
  Calls().StatusLine(FormatText(" [%s]陣営の行動%s", g.Name.Str().c_str(), "\r\n"));
  Calls().DrawCities();
  Calls().SetGunAide(ActGun);
  Calls().CalcGunAdmin(ActGun);
  Calls().ExecPolicy();
  Calls().RunAiRecruit(0);
  // One chance in three, one in four with the beginner settings.
  const int interview = rnd(Beginner + 3);
  if (interview == 1) Calls().RunAiInterview();
  if (Calls().CheckGunDestroyed(ActGun)) return StepEnd::StopRun;
  if (g.Rank < 0) return StepEnd::TurnOver;  // destroyed by its own policy
  if (Calls().CheckChancellor(ActGun)) return StepEnd::StopRun;
  return StepEnd::GoOn;
}

// The title council, famine relief in its cities, its answer to a wandering army in its land.
bool RunCouncilStep() {
  TurnStep = TurnCouncilDone;
  Calls().HoldTitleCouncil();  // the computer decides alone
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    const bool famine = t.EventStar == StarFamine && EventStarStruck(t.EventState);
    if (t.Owner == ActGun && famine) Calls().RelieveFamine(c, ActGun);
  }
  const int w = Calls().DecideAiWanderResponse();
  if (w > 0) {
    if (Calls().CheckGunDestroyed(w)) return true;
    if (Calls().CheckChancellor(w)) return true;
  }
  return false;
}

// True when the campaign it launched cut the turn short.
bool RunWarStep(const TGun& g) {
  TurnStep = TurnWarDone;
  Calls().CalcTosiPower();
  Calls().CalcAttackScores(ActGun);
  if (Landed(g)) return Calls().DecideAiAttack();
  if (g.Rank == RankWandering) return Calls().DecideAiWander();
  return false;
}

// Postings by the chancellor's art of war: one pass below 20, up to two from 20, up to three from
// 40; then the next policy.
void RunPersonnelStep(const TGun& g) {
  if (Landed(g)) {
    Calls().CalcTosiPower();
    Calls().CalcAttackScores(ActGun);
    const int h = Syou[g.Chancellor].Heihou;
    const int draw = rnd(h / 20 + 1);
    const int passes = std::min(3, draw + 1);
    for (int i = 0; i < passes; ++i) Calls().RunAiPersonnel(ActGun);
  }
  Calls().SetGunAide(ActGun);
  Calls().CalcGunAdmin(ActGun);
  if (Landed(g)) {
    Calls().ChooseAiPolicy();
  } else {
    Calls().ChooseAiWanderPolicy();
  }
}

}  // namespace

bool RunAiTurn() {
  TGun& g = Gun[ActGun];
  Calls().ProcessMessages();
  if (TurnStep == TurnBegin) {
    const StepEnd end = RunPolicyStep(g);
    if (end != StepEnd::GoOn) return end == StepEnd::StopRun;
  }
  if (TurnStep == TurnPolicyDone && RunCouncilStep()) return true;
  if (TurnStep == TurnCouncilDone && RunWarStep(g)) return true;
  RunPersonnelStep(g);
  if (TurnStep != TurnSuspended) return false;
  // The resumption of a turn that was cut short: the run it belonged to has ended, so this turn
  // starts the next one.
  Calls().DrawCities();
  Calls().RefreshSketch(SketchAnyChange);
  Calls().ProcessMessages();
  Calls().ProceedTime();
  return true;
}
