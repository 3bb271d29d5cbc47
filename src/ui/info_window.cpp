/*
 * Builds the info window's four tabs in code and ties their controls to handlers. The constructor
 * makes the lists, options and sound rows first, then installs the resize handler and runs it
 * once, so the list heights set while building are provisional. InfoWindowCreate needs a finished
 * form, because it sets hints on the header buttons. The option tab's controls themselves hold the
 * choices: the speed is passed on as soon as it changes, the sketch map's scale and redraw level
 * only when the window closes.
 */
#include "ui/info_window.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "state/format_text.h"
#include "state/tables.h"
#include "ui/info_lists.h"
#include "ui/main_window.h"
#include "ui/options.h"
#include "ui/options_output.h"
#include "ui/other_windows.h"
#include "ui/window_toggles.h"

namespace {

constexpr int HelpContextInfo = 1610;
// Has to lie within kMinHeight..kMaxHeight, the limits the constructor sets afterwards.
constexpr int DefaultHeight = 300;

// One header button. `key` is both the sort key and the index into sbnSyouHed or sbnGunHed, so it
// has to stay within that table's range. Each `left` equals the previous `left` + `width` (2 + 42
// = 44), and both tables end at 356, the right edge of the list below.
struct Column {
  int key;
  const char* caption;
  int left;
  int width;
};

// The header buttons over the lists; their tag is the sort key.
constexpr Column kSyouHeaders[] = {
    {1, "名  前", 2, 42},  {2, "技能", 44, 40},   {3, "強打", 84, 24},  {4, "牽制", 108, 24},
    {5, "弓術", 132, 24},  {6, "兵法", 156, 24},  {7, "内政", 180, 24}, {8, "外交", 204, 24},
    {9, "実績", 228, 34},  {10, "体力", 262, 24}, {11, "上限", 286, 24}, {12, "忠誠", 310, 46},
};
constexpr Column kGunHeaders[] = {
    {1, "陣営", 2, 24},   {2, "名声", 26, 24},  {3, "領数", 50, 24},  {4, "将数", 74, 24},
    {5, "屯田", 98, 24},  {6, "行政", 122, 24}, {7, "国力", 146, 30}, {8, "兵数", 176, 42},
    {9, "兵糧", 218, 42}, {10, "同盟", 260, 42}, {11, "大義", 302, 54},
};

// The names of the battle sounds, by number 1..12.
constexpr const char* kSoundNames[] = {"一騎打ち", "伏兵", "誘引", "夜襲", "火計", "交渉",
                                        "一騎打ち2", "突撃・迂回", "落石", "斬死", "勝利", "敗北"};

// What the option boxes do, and what the headers cut short stand for.
void SetInfoHints(TForm3& form) {
  form.cbxOpLastCheck.Hint = "自軍の行動完了時に\r\n確認ﾀﾞｲｱﾛｸﾞを出す。";
  form.cbxOpSenDisp.Hint = "自軍の守備隊迎撃戦闘の\r\n指揮を直接執る。";
  form.cbxOpMsgCut.Hint = "省けるｲﾍﾞﾝﾄﾒｯｾｰｼﾞを\r\n省略する。";
  form.cbxOpBeep.Hint = "非表示合戦時の\r\n戦闘効果音。";
  form.cbxOpUmaPaka.Hint = "移動指定時の\r\nﾏｳｽｶｰｿﾙ馬ｱﾆﾒ。";
  // Indexed by sort key, so 11 is the 上限 column. The buttons exist only once BuildLists has run.
  form.sbnSyouHed[11]->Hint = "体力上限";
  form.sbnGunHed[6]->Hint = "中央行政力\r\n(無<劣<良<優)";
  form.sbnGunHed[10]->Hint = "不戦同盟\r\n(相手:期間)";
  form.sbnGunHed[11]->Hint = "存続大義\r\n(流軍,賊軍,官軍,王軍,皇軍)";
}

platform::Font ListFont() {
  platform::Font font;
  font.size = 9;
  return font;
}

}  // namespace

TForm3::TForm3() : platform::Form("Form3") {
  SetCaption("情報小窓");
  SetBorderStyle(platform::BorderStyle::Sizeable);
  SetPosition(platform::FormPosition::MainFormCenter);
  SetBackgroundColor(platform::clSilver);
  HelpContext = HelpContextInfo;
  SetClientSize(kWidth, DefaultHeight);
  tbsSyou.SetCaption("人物一覧");
  tbsGun.SetCaption("群雄一覧");
  tbsOption.SetCaption("ｵﾌﾟｼｮﾝ");
  tbsSound.SetCaption("ｻｳﾝﾄﾞ");
  BuildLists();
  BuildOptions();
  BuildSounds();
  sbnOutput.SetCaption("出力...");
  sbnOutput.OnClick = [](platform::Control&) { sbnOutputClick(); };
  bbnClose.SetCaption("閉じる");
  bbnClose.SetModalResult(1);
  bbnClose.SetCancel(true);
  pclInfo.OnChange = [this](platform::Control&) { pclInfoChange(); };
  pclInfo.SetActivePage(tbsSyou);
  OnClose = [this](platform::Form&, platform::CloseAction&) { FormClose(); };
  // The same width in both limits leaves only the height free to change.
  SetSizeLimits(platform::Point{kWidth, kMinHeight}, platform::Point{kWidth, kMaxHeight});
  OnResize = [this](platform::Form&) { FormResize(); };
  // Places the tabs, the bottom buttons and the lists for the starting height, replacing the
  // lists' height of 100 from BuildLists.
  FormResize();
}

// Makes both list tabs in one loop, since they differ only in columns and click handler. The
// form's tables own the header buttons; the handlers keep a plain pointer, valid as long as the
// table holds the button.
void TForm3::BuildLists() {
  struct ListTab {
    platform::ListBox& list;
    std::span<const Column> columns;
    bool syou;
  };
  for (const ListTab& tab : {ListTab{lbxIWSyou, kSyouHeaders, true}, ListTab{lbxIWGun, kGunHeaders, false}}) {
    platform::Control* sheet = tab.syou ? static_cast<platform::Control*>(&tbsSyou) : &tbsGun;
    for (const Column& c : tab.columns) {
      auto button = std::make_unique<platform::HeaderButton>(
          sheet, (tab.syou ? "sbnSyouHed_" : "sbnGunHed_") + std::to_string(c.key));
      button->SetBounds(c.left, 0, c.width, 18);
      button->SetCaption(c.caption);
      button->Tag = c.key;
      platform::HeaderButton* raw = button.get();
      if (tab.syou) {
        button->OnClick = [this, raw](platform::Control&) {
          SyouSortKey = raw->Tag;
          // FillSyouList takes the index of the last row, not a count: 30 rows pass 29, and an
          // empty list passes -1.
          FillSyouList(lbxIWSyou.ItemCount() - 1);
        };
        sbnSyouHed[c.key] = std::move(button);
      } else {
        button->OnClick = [this, raw](platform::Control&) {
          GunSortKey = raw->Tag;
          FillGunList();
        };
        sbnGunHed[c.key] = std::move(button);
      }
    }
    tab.list.SetBounds(2, 18, 354, 100);
    // The rows are painted by the draw handlers set below, 19 pixels high each.
    tab.list.SetStyle(platform::ListStyle::OwnerDrawFixed);
    tab.list.SetItemHeight(19);
    tab.list.SetMultiSelect(true);
    tab.list.SetTextFont(ListFont());
  }
  lbxIWSyou.OnDrawItem = [this](platform::ListBox&, int index, const platform::Rect& rect, platform::OwnerDrawState) {
    lbxIWSyouDrawItem(index, rect);
  };
  lbxIWGun.OnDrawItem = [this](platform::ListBox&, int index, const platform::Rect& rect, platform::OwnerDrawState) {
    lbxIWGunDrawItem(index, rect);
  };
  lbxIWSyou.OnDblClick = [this](platform::Control&) { lbxIWSyouDblClick(); };
  lbxIWGun.OnDblClick = [this](platform::Control&) { lbxIWGunDblClick(); };
}

void TForm3::BuildOptions() {
  gbxOption.SetBounds(6, 4, 346, 150);
  gbxOption.SetCaption("機能ｵﾌﾟｼｮﾝ");
  struct Choice {
    platform::Label& label;
    const char* caption;
    platform::ComboBox& box;
    std::vector<std::string> items;
  };
  int y = 20;
  // `c` is a copy because the elements of an initializer list are const; only from a copy can the
  // items be moved into the box. The item order matters: the item index is the stored option
  // value, and for the speed it also sets the timer interval.
  for (Choice c : {Choice{lblOpSpeed, "動作速度  :", cbbOpSpeed, {"超高速", "高速", "普通", "低速"}},
                   Choice{lblOpF4Rate, "略図縮小率:", cbbOpF4Rate, {"15%", "20%", "30%", "40%", "50%", "60%"}},
                   Choice{lblOpRedrow, "略図再描画:", cbbOpRedrow, {"しない(手動)", "支配変更時", "変更時常に"}}}) {
    c.label.SetBounds(10, y + 4, 70, 12);
    c.label.SetCaption(c.caption);
    c.box.SetBounds(82, y, 90, 20);
    c.box.SetItems(std::move(c.items));
    y += 26;
  }
  y = 20;
  for (auto [box, caption] : {std::pair<platform::CheckBox*, const char*>{&cbxOpLastCheck, "完了最終確認"},
                              {&cbxOpSenDisp, "守備隊迎撃戦闘表示"},
                              {&cbxOpMsgCut, "ｲﾍﾞﾝﾄﾒｯｾｰｼﾞ抑制"},
                              {&cbxOpBeep, "戦闘効果音のOn/Off"},
                              {&cbxOpUmaPaka, "移動中の馬ｱﾆﾒOn/Off"}}) {
    box->SetBounds(184, y, 156, 18);
    box->SetCaption(caption);
    y += 24;
  }
  // The layout's defaults: every box ticked but the event-message cut.
  cbxOpLastCheck.SetChecked(true);
  cbxOpSenDisp.SetChecked(true);
  cbxOpMsgCut.SetChecked(false);
  cbxOpBeep.SetChecked(true);
  cbxOpUmaPaka.SetChecked(true);
  rgpOpDSYouso.SetBounds(6, 160, 346, 40);
  rgpOpDSYouso.SetCaption("人物一覧表示要素");
  rgpOpDSYouso.SetColumns(2);
  rgpOpDSYouso.SetItems({"全人物表示", "配下のみ表示"});
  rgpOpDSYouso.SetItemIndex(0);
  // A change of scope only marks the person list as out of date here; the rebuild is left to the
  // code that answers the flag.
  rgpOpDSYouso.OnClick = [](platform::Control&) { SyouDirty = 1; };
  cbbOpSpeed.OnChange = [this](platform::Control&) { cbbOpSpeedChange(); };
  cbbOpRedrow.OnChange = [this](platform::Control&) { cbbOpSpeedChange(); };
}

// Lays the sounds out in two columns of six, a button and its file name box side by side. Sound 8
// gives column 1 and row 1, so its button stands at x 180, y 32. The captions count from 0, the
// sounds from 1.
void TForm3::BuildSounds() {
  for (int n = 1; n <= SoundCount; ++n) {
    const int column = (n - 1) / 6;
    const int row = (n - 1) % 6;
    const int x = 4 + column * 176;
    const int y = 6 + row * 26;
    auto button = std::make_unique<platform::BitmapButton>(&tbsSound, FormatText("bbnSD%02d", n));
    button->SetBounds(x, y, 72, 22);
    button->SetCaption(kSoundNames[n - 1]);
    button->Tag = n;
    button->OnClick = [this, n](platform::Control&) { Sound_Play(n); };
    bbnSD[n] = std::move(button);
    auto edit = std::make_unique<platform::Edit>(&tbsSound, FormatText("edtSD%02d", n));
    edit->SetBounds(x + 74, y + 1, 96, 20);
    edtSD[n] = std::move(edit);
  }
}

// Stacks the window from its client height: at 300 the tabs get 250, the buttons start at 254 and
// the lists are 205 high. Both lists are sized, whichever tab is shown.
void TForm3::FormResize() {
  const int height = ClientHeight();
  pclInfo.SetBounds(0, 0, kWidth, height - 50);
  sbnOutput.SetBounds(8, height - 46, 75, 25);
  bbnClose.SetBounds(kWidth - 83, height - 46, 75, 25);
  for (platform::ListBox* list : {&lbxIWSyou, &lbxIWGun}) list->SetBounds(2, 18, 354, height - 95);
}

// Hands the sketch options to Form4 only if one of them differs from what it holds. Both fields
// are stored before sbnSketchOpenClick runs, so that it finds the new values. Without a Form4 the
// choice simply stays in the controls.
void TForm3::FormClose() {
  if (Form4 != nullptr &&
      (cbbOpF4Rate.ItemIndex() != Form4->FRate || cbbOpRedrow.ItemIndex() != Form4->FRedraw)) {
    Form4->FRate = static_cast<std::int8_t>(cbbOpF4Rate.ItemIndex());
    Form4->FRedraw = static_cast<std::int8_t>(cbbOpRedrow.ItemIndex());
    sbnSketchOpenClick();
  }
  // Releases the main window's info button whether or not the sketch options changed.
  if (TForm1* main = MainWindow()) main->sbnInfoOpen.SetDown(false);
}

void TForm3::cbbOpSpeedChange() {
  // With nothing selected the index is -1, which counts as 0, the fastest speed. The interval
  // grows by 80 per step: 220 for 0, 380 for 2, 460 for 3.
  OpSpeed = static_cast<std::int8_t>(std::max(cbbOpSpeed.ItemIndex(), 0));
  if (TForm1* main = MainWindow()) main->timBtlWait.SetInterval(OpSpeed * 80 + 220);
}

void InfoWindowCreate(TForm3& form) {
  // The index is set before the handler is called, because the handler takes the speed from the
  // control. Index 2 is 普通; below, index 1 means 20% and 支配変更時. The timer is reached only if the
  // main window already exists.
  form.cbbOpSpeed.SetItemIndex(2);
  OpSpeed = 2;
  form.cbbOpSpeedChange();
  form.cbbOpF4Rate.SetItemIndex(1);
  form.cbbOpRedrow.SetItemIndex(1);
  SetInfoHints(form);
}
