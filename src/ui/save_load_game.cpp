/*
 * Runs the save and load dialogue around the save-file routines: check that a file exists, ask
 * where the mode calls for it, then write the file or read it and rebuild the screen. A load reads
 * the file into a separate image first and replaces the game tables only once that has succeeded.
 * DoneFlag is 0 while either operation runs and becomes 1 only when it succeeds.
 */
#include "ui/save_load_game.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/cp932.h"
#include "platform/events.h"
#include "platform/system.h"
#include "resources/art_layout.h"
#include "state/save_file.h"
#include "state/tables.h"
#include "turn/history_map.h"
#include "ui/choice_panel.h"
#include "ui/command_panel.h"
#include "ui/event_star_images.h"
#include "ui/main_window.h"
#include "ui/new_game.h"
#include "ui/other_windows.h"
#include "ui/refresh.h"

namespace {

constexpr std::string_view FailureText = "セーブ/ロード処理に失敗しました。";

void Inform(std::string_view text, platform::MessageIcon icon) {
  platform::App().MessageBox(text, icon, platform::MessageButtons::Ok);
}

// The player learns only that the save or load failed; why it failed goes to stderr in one line,
// for a bug report.
void InformOfFailure(std::string_view what, const std::string& reason) {
  std::string line = platform::cp932::ToUtf8(reason);
  // A reason may span several lines; the breaks become spaces so that stderr gets a single line.
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  std::fprintf(stderr, "vantrel: %.*s failed: %s\n", static_cast<int>(what.size()), what.data(), line.c_str());
  Inform(FailureText, platform::MessageIcon::Error);
}

// The text lands inside the question, so "ロード" asks "ゲームのロードを…". Anything but Yes counts as a
// refusal.
bool AskYes(const std::string& what) {
  return platform::App().MessageBox("ゲームの" + what + "を行いまか？", platform::MessageIcon::Confirmation,
                                    platform::MessageButtons::YesNo) == platform::mrYes;
}

void HideImage(platform::Image* image) {
  if (image != nullptr) image->Hide();
}

// A load during a game first takes the running game off the screen.
void ClearGameScreen() {
  TForm1& form = *MainWindow();
  for (platform::Image* star : form.EventStarImg) HideImage(star);
  for (platform::Image* star : form.SyouStarImg) HideImage(star);
  for (platform::Image* marker : form.GunMarker) HideImage(marker);
  ClearRekiZu();
  form.pnlHaikei.Hide();
  form.imgRekiZu.Hide();
  form.imgHaikei.Show();
  Form3->cbbOpSpeedChange();
}

// A refused load from the title brings the title menu back, as it was when the player chose.
void ReturnToTitleMenu() {
  // The label still holds the prompt the menu was opened with; it is copied out and handed back to
  // the panel.
  const std::string prompt = MainWindow()->lblMdlMsg.Caption();
  ShowChoicePanel(prompt);
}

// Reads the ranks in Gun, so it must run after the loaded image is in the tables. Position is kept
// and only the size changes.
void SizeArmyMarkers() {
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    platform::Image* marker = GunMarkerOf(w);
    if (marker == nullptr) continue;
    const bool wandering = Gun[w].Rank == RankWandering;
    // A wandering army's marker is smaller.
    marker->SetBounds(marker->Left(), marker->Top(),
                      wandering ? resources::kWanderingMarkerWidth : resources::kArmyMarkerWidth,
                      wandering ? resources::kWanderingMarkerHeight : resources::kArmyMarkerHeight);
  }
}

void Save() {
  platform::ProcessMessages();
  DoneFlag = 0;
  std::string refusal;
  // On failure DoneFlag stays 0 and the success message is skipped.
  if (!WriteSaveFile(&refusal)) {
    InformOfFailure("save", refusal);
    return;
  }
  DoneFlag = 1;
  Inform("セーブを行いました。", platform::MessageIcon::Information);
}

void Load(int mode) {
  std::string refusal;
  // Nothing of the running game has changed yet, so a refused file can simply return.
  const std::optional<SaveImage> image = ReadSaveFile(&refusal);
  if (!image) {
    InformOfFailure("load", refusal);
    if (mode == save_mode::LoadFromTitle) ReturnToTitleMenu();
    return;
  }
  // From the title there is no running game to take off the screen.
  if (mode == save_mode::LoadInGame) ClearGameScreen();
  platform::ProcessMessages();
  DoneFlag = 0;
  LoadSaveImage(*image);
  DeriveEventStarImgs();  // the star images as the loaded cities hold them
  DoneFlag = 1;
  SetUserButtons(0);
  // Set before RefreshAll, which processes pending window messages: handlers that test Busy then
  // ignore clicks arriving during the redraw.
  Busy = 1;
  SizeArmyMarkers();
  RefreshAll(0);
  StartGame(mode == save_mode::LoadInGame ? StartLoaded : StartTitleLoad);
}

}  // namespace

bool SaveLoadGame(int mode) {
  if (mode == save_mode::Save) {
    MsgText = "三年に一度の\r\nセーブ";
  } else {
    // Probe and both loads share this test, and it is the only way to a false result.
    if (!SaveFileExists(SaveFileName)) return false;
    if (mode == save_mode::Probe) return true;
    MsgText = "ロード";
  }
  // Loading from the title skips the question. Declining still returns true, because false would
  // tell the caller that no save exists.
  if ((mode == save_mode::Save || mode == save_mode::LoadInGame) && !AskYes(MsgText)) return true;
  if (mode == save_mode::Save) {
    Save();
  } else {
    Load(mode);
  }
  return true;
}
