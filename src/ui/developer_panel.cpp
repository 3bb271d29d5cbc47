/*
 * Lets a developer read and change the running game from the main window. AttachDeveloperPanel
 * places the controls and wires four handlers, which report through the shared label or list, each
 * report replacing the last. Two handlers only fill the list, while the other two change game
 * state and therefore check first that the player's prompt is open.
 */
#include "ui/developer_panel.h"

#include <string>
#include <vector>

#include "state/format_text.h"
#include "state/tables.h"
#include "turn/evaluation.h"
#include "turn/titles.h"
#include "turn/turns.h"
#include "ui/main_window.h"
#include "ui/refresh.h"
#include "ui/ui_modes.h"

namespace {

constexpr int FamineCity = 24;
constexpr int FamineStar = 4;


void SetRows(std::vector<std::string> rows) {
  if (TForm1* form = MainWindow()) form->lbxDbg.SetItems(std::move(rows));
}

bool AnyFamineStar() {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].EventStar == FamineStar) return true;
  }
  return false;
}

// Unlike the command panel's wiring, the click does not test whether the button is enabled, so a
// handler that changes the game must do its own checks.
void PlaceButton(platform::SpeedButton& button, int left, int width, const char* caption, void (*click)()) {
  button.SetBounds(left, 496, width, 25);
  button.SetCaption(caption);
  button.OnClick = [click](platform::Control&) { click(); };
}

}  // namespace

void ShowDeveloperLine(const std::string& text) {
  if (TForm1* form = MainWindow()) form->lblMpMsg.SetCaption(text);
}

void AttachDeveloperPanel(TForm1& form) {
  PlaceButton(form.sbnDbg4, 8, 33, "ﾁｪﾝｼﾞ", sbnDbg4Click);
  PlaceButton(form.sbnDbg1, 104, 41, "ﾃﾞﾊﾞｯｸﾞ", sbnDbg1Click);
  PlaceButton(form.sbnDbg2, 152, 41, "終了", sbnDbg2Click);
  PlaceButton(form.sbnDbg3, 200, 41, "城ﾘｽﾄ", sbnDbg3Click);
  // The label ends at 440 + 49 = 489, just above the button row at 496.
  form.lblMpMsg.SetBounds(8, 440, 241, 49);
  form.lblMpMsg.SetAutoSize(false);
  form.lblMpMsg.SetFaceColor(platform::clSilver);
  form.lbxDbg.SetBounds(256, 432, 377, 100);
  form.lbxDbg.SetItemHeight(12);
}

void sbnDbg1Click() {
  // The city scan comes last and stops a second star from being set while one is present.
  if (CmdLocked != 0 || UiMode != UiIdle || AnyFamineStar()) return;
  ShowDeveloperLine(FormatText("a %d %d  %d", static_cast<int>(YearTick), static_cast<int>(Beginner), 96));
  Tosi[FamineCity].EventStar = FamineStar;
}

void sbnDbg2Click() {
  std::vector<std::string> rows;
  for (int i = 0; i <= 50; ++i) {
    // The owner is narrowed to a signed byte before printing, so a value of 255 would show as -1.
    rows.push_back(FormatText("%2d|%6d", i, static_cast<int>(static_cast<std::int8_t>(RekiZu[i].TosiOwner[1]))));
  }
  SetRows(std::move(rows));
}

void sbnDbg3Click() {
  // Both calculations run before the rows are built, so the list shows fresh figures for ActGun
  // and not those of an earlier turn.
  CalcTosiPower();
  CalcAttackScores(ActGun);
  std::vector<std::string> rows;
  // Starts at entry 0, not at TosiFirst as AnyFamineStar does, so the row number equals the table
  // index.
  for (int c = 0; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    rows.push_back(FormatText("%2d|%6s|%3d|%3d|%4d|%4d|%3d|%3d|%6d|%6d|%2d|%d|", c, t.Name.Str().c_str(),
                              static_cast<int>(TosiArmyPower[c]), static_cast<int>(TosiDefPower[c]),
                              static_cast<int>(TosiAtkScore[c]), static_cast<int>(TosiThreat[c]),
                              static_cast<int>(t.Support), static_cast<int>(t.Develop), t.Garrison, t.TosiFood,
                              static_cast<int>(t.StarSyou), static_cast<int>(t.EventStar)));
  }
  SetRows(std::move(rows));
}

void sbnDbg4Click() {
  if (Busy != 0 || CmdLocked != 0 || GamePhase < PhaseGame) return;
  // The range test must come first because ShownGun indexes Gun in the last condition; a negative
  // Rank marks a destroyed warlord.
  if (ShownGun < GunFirst || ShownGun > GunActorLast || Gun[ShownGun].Rank < 0) return;
  // PlayerGun changes before the calls below, so that the name, the redraw and the new prompt are
  // made for the new warlord.
  PlayerGun = static_cast<std::int8_t>(ShownGun);
  SetPlayerCallName();
  RefreshAll(0);
  PromptPlayerAction();
  // Written last, so the line shows the mode and lock flags as the prompt left them.
  ShowDeveloperLine(FormatText("A_act:%d 運:%d  F1:%d  F2:%d GM_ind:%d", static_cast<int>(UiMode), static_cast<int>(TurnLuck),
                      static_cast<int>(Busy), static_cast<int>(CmdLocked), static_cast<int>(GamePhase)));
}
