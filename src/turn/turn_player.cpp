// The player's turn: set-up and the basic policy, then the talent search, the recommendations and
// the title council, then the command prompt.
#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/turns.h"
#include "ui/refresh.h"

namespace {

TurnCalls& Calls() { return TheTurnCalls; }

// The map centred on the camp, every record's derived values brought up to date, the policy.
// True when the turn stops here: the game has ended, or the player must name a new chancellor (the
// naming resumes the turn at the prompt).
bool SetUpTurn(TGun& g) {
  if (g.CampTosi > 0) {
    const TTosi& camp = Tosi[g.CampTosi];
    Calls().ScrollMMapTo(camp.MapX + 48, camp.MapY + 48, 100);
  }
  Calls().RebuildPlacement();
  for (int w = GunFirst; w <= GunKan; ++w) {
    Calls().SetGunAide(w);
    Calls().CalcGunAdmin(w);
  }
  Calls().CalcGunIncome();
  for (int w = GunFirst; w <= GunActorLast; ++w) Calls().UpdateGunRank(w);
  Calls().DrawCities();

  TurnStep = TurnPolicyDone;
  Calls().ExecPolicy();
  if (Calls().CheckGunDestroyed(PlayerGun)) return true;
  return Calls().CheckChancellor(PlayerGun);
}

// The talent search, the vassals' recommendations and the title council; true when the council
// has opened a vote (its resolution shows the prompt).
bool SeekTalents(const TGun& g) {
  const int by_chancellor = rnd(2);
  Calls().FindSyouStar(by_chancellor == 1 ? g.Chancellor : g.Aide);
  // One turn in four, two in four with the beginner settings.
  const int recommend = rnd(4);
  if (recommend <= Beginner) {
    for (int seat = SeatAide; seat < SeatCount; ++seat) {
      const int p = g.Seat[seat];
      if (p != 0 && p != SyouKanryou) Calls().RecommendSyouStar(p);  // an empty or closed seat has nobody
    }
  }
  TurnStep = TurnCouncilDone;
  return Calls().HoldTitleCouncil();
}

}  // namespace

void RunPlayerTurn() {
  TGun& g = Gun[PlayerGun];
  Calls().ProcessMessages();
  if (TurnStep == TurnBegin && SetUpTurn(g)) return;
  if (TurnStep == TurnPolicyDone && SeekTalents(g)) return;
  Calls().RefreshAll(SketchOwnerChange);
  Calls().ProcessMessages();
  Calls().PromptPlayerAction();
  Calls().StatusLine(FormatText(" [%s]陣営の行動をどうぞ", g.Name.Str().c_str()));
}
