// The succession of a dead or missing chancellor: the player picks his successor on the map, a
// computer warlord chooses its own.
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "turn/aide_news.h"
#include "turn/selection.h"
#include "turn/titles.h"
#include "ui/command_panel.h"
#include "ui/draw_ugaku.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/refresh.h"
#include "ui/ui_modes.h"

namespace {

// A computer warlord asks for a successor this many times before the post stays vacant.
constexpr int kSuccessorTries = 31;
constexpr int kSuccessorNoise = 2;
// A warlord led by an heir takes its turns more slowly.
constexpr int kHeirTurnInterval = 6;
constexpr int kStatusPlain = 0;    // message-box kinds: the text alone, a person's name and the text
constexpr int kStatusNamed = 3;

bool IsActor(int w) { return w >= GunFirst && w <= GunActorLast; }

bool IsChancellorMissing(int c) {
  return c == 0 || c > SyouRegularLast || Syou[c].Status == StDead;
}

// The player is told of the vacancy and picks the successor by clicking one of his persons.
void AskPlayerForSuccessor(int c) {
  SetUserButtons(UserButtonsWindowsOnly);
  Busy = 0;
  UWMsg(kStatusPlain, 0, " 後任の宰相を配下の中から選んでください。");
  AideTellsOf(SWMsgNamed, c,
              FormatText("殿が死亡いたしました。%s後任の宰相を配下の中から選んでください。", kNl));
  RefreshAll(SketchAnyChange);
  UiMode = UiPickChancellor;
  TurnStep = TurnSuspended;
}

// The ruler who was his own chancellor is gone: his heir rules from now on.
void SucceedRuler(int w, int p, int old_ruler) {
  TGun& g = Gun[w];
  const int heir = SyouHeirOf(w);
  g.Ruler = static_cast<std::uint8_t>(heir);
  g.TurnInterval = kHeirTurnInterval;
  DrawUGaku(UGakuMain, PlayerGun);
  DrawUGaku(UGakuWarlord, ShownGun);
  const std::string heir_name = Syou[heir].Name.Str();
  if (w == PlayerGun) {
    Form2->SWMsg(SWMsgNamed, p, old_ruler, SWBtnOk,
                 FormatText("様後継者の%s[%s]様を盛り立てて、この逆境を乗り切らねばならない。", kNl,
                            heir_name.c_str()));
  } else {
    Form2->SWMsg(SWMsgPlain, Gun[PlayerGun].Aide, 0, SWBtnOk,
                 FormatText("[%s]が%s陣営の%s後継者に就任しました。", heir_name.c_str(),
                            g.Name.Str().c_str(), kNl));
  }
}

// The player's ruler entrusts the post to p, and p swears his oath.
void SwearIn(int w, int p) {
  const int ruler = Gun[w].Ruler;
  const char* trust = ruler == SyouHeirOf(4) ? "、%sあてにしています。" : "、%s頼りにしているぞ。";
  Form2->SWMsg(SWMsgNamed, ruler, p, SWBtnOk, FormatText(trust, kNl));
  Form2->SWMsg(SWMsgOath, p, p, SWBtnOk, "");
  SetPlayerCallName();
}

}  // namespace

bool CheckChancellor(int w) {
  if (!IsActor(w)) return false;
  const TGun& g = Gun[w];
  if (g.Rank < 0 || g.SyouCount < 1 || !IsChancellorMissing(g.Chancellor)) return false;
  if (w == PlayerGun) {
    AskPlayerForSuccessor(g.Chancellor);
    return true;
  }
  int p = 0;
  for (int t = 0; t < kSuccessorTries && p <= 0; ++t) p = SyouErabi(ErabiChancellor, w, kSuccessorNoise);
  if (p > 0) SetChancellor(w, p);
  return false;
}

void SetChancellor(int w, int p) {
  if (!IsActor(w) || p < SyouFirst || p > SyouRegularLast) return;
  TGun& g = Gun[w];
  const int old = g.Chancellor;
  if (old == g.Ruler) SucceedRuler(w, p, old);

  g.Chancellor = static_cast<std::uint8_t>(p);
  TSyou& s = Syou[p];
  s.Place = PlaceHQ;
  s.Slot = SeatChancellor;
  s.Loyalty = LoyaltyLeader;
  if (w == PlayerGun) SwearIn(w, p);

  const std::string camp = g.Name.Str();
  UWMsg(kStatusNamed, p, FormatText("が%s陣営の次期宰相に就任しました。", camp.c_str()));
  AideTellsOf(SWMsgNamed, p, FormatText("が%s陣営の%s宰相に就任しました。", camp.c_str(), kNl));

  RebuildPlacement();
  SetGunAide(w);
  CalcGunAdmin(w);
  RefreshAll(SketchAnyChange);
}
