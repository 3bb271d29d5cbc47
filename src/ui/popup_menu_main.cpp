// The main window's help pop-up menu: ヘルプ, ﾊﾞｰｼﾞｮﾝ情報 and ロード.
#include "platform/application.h"
#include "ui/save_load_game.h"
#include "ui/main_window.h"
#include "ui/main_window_life.h"
#include "ui/person_window.h"

namespace {

// Help context number passed to ShowHelp for the ヘルプ item.
constexpr int HelpContextContents = 1010;
// Must stay equal to save_mode::LoadInGame, the mode in which SaveLoadGame asks the player before
// it loads.
constexpr int SaveModeLoadInGame = 2;

}  // namespace

void meiMokujiClick() { platform::App().ShowHelp(HelpContextContents); }

void meiVerInfoClick() { Form2->ShowVerInfo(); }

void meiGameLoadClick() {
  // True also covers a declined question and a load that failed with its own box, so the message
  // below appears only when no save file can be opened.
  if (SaveLoadGame(SaveModeLoadInGame)) return;
  platform::App().MessageBox("セーブされたデータが見つかりません。", platform::MessageIcon::Information,
                             platform::MessageButtons::Ok);
}

// Items are looked up by name, so these strings must match the names in the form's menu.
void AttachHelpMenu(TForm1& form) {
  form.pumHelp.FindItem("meiMokuji")->OnClick = [](platform::MenuItem&) { meiMokujiClick(); };
  form.pumHelp.FindItem("meiVerInfo")->OnClick = [](platform::MenuItem&) { meiVerInfoClick(); };
  form.pumHelp.FindItem("meiGameLoad")->OnClick = [](platform::MenuItem&) { meiGameLoadClick(); };
}
