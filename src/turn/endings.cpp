/*
 * Decides when a warlord drops out and when the game is over, and carries out both.
 * CheckGunDestroyed takes a warlord without vassals out of play, then asks whether one warlord
 * remains or the player was the one who fell; CheckUnification compares the owners of the cities.
 * Both finish through EndGame, which brings placement, income and ranks up to date, records the
 * last snapshot and only then announces the result. A check that returns true has already closed
 * the game.
 */
#include "turn/endings.h"

#include <string>
#include <string_view>

#include "platform/application.h"
#include "platform/system.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/ending_ceremony.h"
#include "turn/history_map.h"
#include "turn/policy_steps.h"
#include "turn/rank.h"
#include "ui/battle_display.h"
#include "ui/command_panel.h"
#include "ui/drawing.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"
#include "ui/ui_modes.h"

namespace {

constexpr int GameOverHelp = 1010;

void PauseAfterAnnouncement() { platform::Pause(OpSpeed * 100 + 700); }

std::string CampName(int w) { return Gun[w].Name.Str(); }

void SayByPlayerAide(std::string_view text) { SayByAide(PlayerGun, text); }

void HideBackground() {
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
}

// Warlords 1..6 still in play, counted from their ranks.
int CountGunInPlay() {
  // Relies on RemoveGun having changed the fallen warlord's rank first. Warlord 7 lies outside the
  // loop and does not keep a game open.
  int count = 0;
  for (int w = GunFirst; w <= GunActorLast; ++w) count += Gun[w].Rank >= 0 ? 1 : 0;
  return count;
}

// The highest-numbered warlord 1..6 in play, 0 when none is.
int LastGunInPlay() {
  for (int w = GunActorLast; w >= GunFirst; --w) {
    if (Gun[w].Rank >= 0) return w;
  }
  return 0;
}

// Event picture 38 with the fallen camp's emblem over it.
void ShowDestruction(int w) {
  ShowEventImg(TileDestruction);
  if (TForm1* form = MainWindow()) {
    platform::Canvas& canvas = form->imgBattleImg.PictureCanvas();
    DrawGunName(canvas, w, 25, 50);
    canvas.TextOut(76, 35, "陣営");
    form->imgBattleImg.Invalidate();
  }
  PauseAfterAnnouncement();
}

// The warlord leaves play: its camp is gone and its cities, with the officers still serving it
// there, become independent.
void RemoveGun(int w) {
  TGun& g = Gun[w];
  g.Rank = RankDestroyed;
  g.CampTosi = 0;
  if (platform::Image* marker = GunMarkerOf(w)) marker->Hide();
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    TTosi& t = Tosi[c];
    // The camp mark is cleared before the owner test because the army may have camped in a city
    // that belongs to somebody else.
    if (t.CampGun == w) t.CampGun = 0;
    if (t.Owner != w) continue;
    t.Owner = GunNeutral;
    for (int slot = 0; slot <= 1; ++slot) {
      const int p = t.Officer(slot);
      if (p <= 0 || p > SyouSentinel) continue;
      TSyou& s = Syou[p];
      // An officer who serves another warlord, or whose Status is negative, keeps his SyouGun
      // although the city changes hands.
      if (s.SyouGun == w && s.Status >= 0) s.SyouGun = GunNeutral;
    }
  }
  SyouDirty = 1;
  GunDirty = 1;
  RefreshAll(0);
}

// Only one warlord is left: the eradication victory, the player's or the survivor's.
bool EndByEradication() {
  const int survivor = LastGunInPlay();
  SayByPlayerAide(FormatText("[%s]陣営によって、他の能動群雄が全て駆逐されました。", CampName(survivor).c_str()));
  SayByPlayerAide(FormatText("[%s]陣営の「根絶」勝利条件達成です。", CampName(survivor).c_str()));
  TurnStep = TurnSuspended;
  // A surviving rival closes the game as the player's destruction, without a ceremony.
  if (survivor != PlayerGun) {
    EndGame(EndDestroyed);
    return true;
  }
  Say(Gun[PlayerGun].Aide, "他の群雄をすべて滅亡させました。%sこれでもはや、天下を得たも同然です....。");
  ShowEventImg(TileCeremony);
  PauseAfterAnnouncement();
  AppointKousin(0);
  EndGame(EndEradication);
  return true;
}

// The strongest warlord in play by fame, land and income; the first found wins ties (0 none).
int StrongestGun() {
  int best = 0;
  int best_score = 0;
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    const TGun& g = Gun[w];
    if (g.Rank < 0) continue;
    // Land works as a percentage on fame, and the added 10 lets a warlord without cities still
    // count a tenth of it. Fame 200 with 5 cities and income 40 gives 200 * 15 / 100 + 40 = 70.
    const int score = g.Fame * (g.TosiCount + 10) / 100 + g.Income;
    if (best == 0 || score > best_score) {
      best = w;
      best_score = score;
    }
  }
  return best;
}

std::string VictoryWord(int code) {
  switch (code) {
    case EndUnification: return "統一";
    case EndZenjou: return "禅譲";
    case EndEradication: return "根絶";
    default: return {};
  }
}

void AnnounceVictory(int code) {
  MsgText = VictoryWord(code);
  UWMsg(0, 0,
        FormatText(" プレーヤーの勝利%s%s(ゲームエンド:ｼﾅﾘｵ%d)%s勝利条件:%s(%d年)%s%s        お疲れ様でした。%s"
                   "([×]ﾎﾞﾀﾝで終了できます。)",
                   kNl, kNl, int(Scenario), kNl, MsgText.c_str(), Year + YearBase, kNl, kNl, kNl));
  platform::App().MessageBox(WithLineBreaks("(ゲームエンド)%s%s   プレーヤーの勝利%s%s%s        お疲れ様でした。"),
                             platform::MessageIcon::None, platform::MessageButtons::Ok);
}

// The strongest rival's ruler has the last word over the fallen player.
void AnnounceDestroyed() {
  // StrongestGun depends on the income and ranks that EndGame recalculates before it announces
  // anything.
  const int ruler = Gun[StrongestGun()].Ruler;
  Form2->SWMsg(SWMsgNamed, ruler, Gun[PlayerGun].Ruler, SWBtnOk, WithLineBreaks("が死んだか。%sなかなか感慨深いものだ...。"));
  Say(ruler, " さあ、我らには全国平定の大仕事が待っているぞ。%s%s更に頑張らねば。");
  UWMsg(0, 0,
        FormatText(" %s陣営は滅亡しました。%s%s(ゲームエンド:ｼﾅﾘｵ%d)%s敗北条件:滅亡%s%s        お疲れ様でした。%s"
                   "        ([×]ﾎﾞﾀﾝで終了)",
                   CampName(PlayerGun).c_str(), kNl, kNl, int(Scenario), kNl, kNl, kNl, kNl));
}

void AnnounceLost(const char* condition) {
  UWMsg(0, 0,
        FormatText(" (ゲームエンド:ｼﾅﾘｵ%d)%s%s敗北条件:%s%s%s%s        お疲れ様でした。%s        ([×]ﾎﾞﾀﾝで終了)",
                   int(Scenario), kNl, kNl, condition, kNl, kNl, kNl, kNl));
}

void AnnounceDefeat(int code) {
  if (code == EndDestroyed) AnnounceDestroyed();
  if (code == EndOtherWins) AnnounceLost("他国の勝利");
  if (code == EndTimeLimit) AnnounceLost("制限期間限界");
  platform::App().MessageBox(WithLineBreaks("(ゲームエンド)%s%s%s        お疲れ様でした。"), platform::MessageIcon::None,
                             platform::MessageButtons::Ok);
}

// The replay needs the snapshot of the scenario's first year.
bool CanReplay() { return (Scenario == 1 && HasRekiZu(1)) || (Scenario == 2 && HasRekiZu(17)); }

void OfferReplay() {
  if (TForm1* form = MainWindow()) {
    // Enabled before the question, so the button stays available when the player answers no.
    form->sbnU1.SetEnabled(true);
    form->sbnU1.SetCaption("戦史再生");
  }
  const int answer = platform::App().MessageBox("戦史を再生いたします。", platform::MessageIcon::Confirmation,
                                                platform::MessageButtons::YesNo);
  if (answer == platform::mrYes) StartRekiZu();
}

}  // namespace

bool CheckGunDestroyed(int w) {
  if (w < GunFirst || w > GunKan) return false;
  TGun& g = Gun[w];
  // SyouCount must be current here, since it decides whether a warlord in play falls. A negative
  // rank means the warlord is already out, which keeps a destruction from being announced twice.
  if (g.SyouCount > 0 || g.Rank < 0) {
    if (g.TosiCount <= 0 && g.Rank > 0) UpdateGunRank(w);
    return false;
  }
  ShowDestruction(w);
  const std::string line = FormatText(" %s陣営は滅亡しました。", CampName(w).c_str());
  UWMsg(0, 0, line);
  SetGunAide(PlayerGun);
  SayByPlayerAide(line);
  HideBackground();
  RemoveGun(w);
  --GunLeft;
  // Who is left is counted from the ranks: a damaged counter must not end a game the player is
  // still in.
  if (CountGunInPlay() == 1) return EndByEradication();
  if (w == PlayerGun) {
    EndGame(EndDestroyed);
    return true;
  }
  return false;
}

bool CheckUnification() {
  // One differing owner settles the matter, so comparing with the first city is enough. If that
  // city is independent or held by warlord 7, the range test fails at once.
  const int a = Tosi[TosiFirst].Owner;
  if (a < GunFirst || a > GunActorLast) return false;
  for (int c = TosiFirst + 1; c <= TosiLast; ++c) {
    if (Tosi[c].Owner != a) return false;
  }
  SayByPlayerAide(FormatText("[%s]陣営によって、天下が統一されました。", CampName(a).c_str()));
  if (a == PlayerGun) {
    ShowEventImg(TileCeremony);
    PauseAfterAnnouncement();
    Say(Gun[PlayerGun].Aide, "やりました!!%s%s中国全土を統一しました.....。");
    AppointKousin(0);
    EndGame(EndUnification);
  } else {
    SayByPlayerAide(FormatText("........。%s[%s]の手によって、中国全土が統一されました....。", kNl,
                               Syou[Gun[a].Ruler].Name.Str().c_str()));
    EndGame(EndOtherWins);
  }
  return true;
}

void EndGame(int code) {
  if (TForm1* form = MainWindow()) {
    form->pnlHaikei.Hide();
    form->HelpContext = GameOverHelp;
  }
  SyouDirty = 1;
  GunDirty = 1;
  RebuildPlacement();
  // Warlord 7 is included for the aide and administration figures but left out of the rank pass
  // below.
  for (int w = GunFirst; w <= GunKan; ++w) {
    SetGunAide(w);
    CalcGunAdmin(w);
  }
  CalcGunIncome();
  for (int w = GunFirst; w <= GunActorLast; ++w) UpdateGunRank(w);
  RefreshAll(1);
  // Recorded after the recalculation so that it shows the final state, and before CanReplay looks
  // for snapshots.
  RecordRekiZu(Year);  // the last snapshot
  if (code < 20) {
    AnnounceVictory(code);
  } else {
    AnnounceDefeat(code);
  }
  TurnStep = TurnSuspended;
  SetUserButtons(UserButtonsWindowsOnly);
  UiMode = UiGameOver;
  Busy = 0;
  if (CanReplay()) OfferReplay();
}
