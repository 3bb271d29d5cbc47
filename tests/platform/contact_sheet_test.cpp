// Every standard control on one form in its usual states. The sheet is written to the PNG file that
// VANTREL_CONTACT_SHEET names, for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "platform/bitmap_button.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/group_box.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/page_control.h"
#include "platform/panel.h"
#include "platform/png.h"
#include "platform/popup_menu.h"
#include "platform/radio_button.h"
#include "platform/radio_group.h"
#include "platform/scroll_box.h"
#include "platform/speed_button.h"
#include "platform/tab_sheet.h"

namespace platform_test {
namespace {

using namespace platform;

// Makes a patterned picture in which a scrolled position can be recognised. The river is a band 6
// pixels wide that repeats every 97 and shifts left one pixel for every two rows down; hills are
// 30-pixel cells, one in five along a row. The river wins where both apply: (0, 0) meets both
// tests and is blue, (10, 0) is a hill, and (40, 0) is neither and gets the green ground.
Bitmap Landscape(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool river = (x + y / 2) % 97 < 6;
      const bool hill = ((x / 30) + (y / 30)) % 5 == 0;
      picture.SetPixel(x, y, river ? Rgb(70, 110, 190) : hill ? Rgb(150, 130, 80) : Rgb(120, 170, 90));
    }
  }
  return picture;
}

class ContactSheetTest : public ControlTest {
 protected:
  // The base constructor has already shown the form at 320 by 240; the sheet needs the larger area
  // before controls are placed.
  ContactSheetTest() { form_.SetClientSize(640, 480); }

  // Keeps a control made for the sheet, and the controls whose bounds the check looks at.
  template <class T>
  T& Add(Control* parent, const char* name, int x, int y, int w, int h) {
    T& control = parent->Make<T>(name);
    control.SetBounds(x, y, w, h);
    // The final pixel check walks this list. Controls created by calling Make directly, such as
    // the radio buttons and tab pages, are not in it and are drawn without being checked.
    shown_.push_back(&control);
    return control;
  }

  std::vector<Control*> shown_;
};

// Builds the whole sheet first, then renders once and looks for a drawn pixel in each listed
// control. A new control must be placed through Add, within 640 by 480 and before the Render call,
// to be covered.
TEST_F(ContactSheetTest, EveryControlDrawsItsLook) {
  Control* f = &form_;
  Panel& raised = Add<Panel>(f, "pnlRaised", 8, 8, 120, 40);
  raised.SetCaption("パネル");
  Panel& lowered = Add<Panel>(f, "pnlLowered", 136, 8, 120, 40);
  lowered.SetBevelOuter(look::Bevel::Lowered);
  lowered.SetCaption("凹パネル");

  // The caption is far wider than 114 pixels, so it has to break over several lines; the white
  // face makes the label's full area visible.
  Label& wrapped = Add<Label>(f, "lblWrapped", 264, 8, 114, 48);
  wrapped.SetWordWrap(true);
  wrapped.SetFaceColor(clWhite);
  wrapped.SetCaption("[      ]恐れながら、出陣できる兵と兵糧が無くては、出兵を行えません。");
  Label& disabled_label = Add<Label>(f, "lblDisabled", 386, 8, 110, 12);
  disabled_label.SetCaption("無効なﾗﾍﾞﾙ");
  disabled_label.SetEnabled(false);
  Label& damage = Add<Label>(f, "lblDamage_1", 386, 24, 65, 14);
  Font red_bold;
  red_bold.bold = true;
  red_bold.color = clRed;
  damage.SetTextFont(red_bold);
  damage.SetAlignment(Alignment::Right);
  damage.SetCaption("1234");

  const char* captions[] = {"政治", "軍事", "完了"};
  for (int i = 0; i < 3; ++i) {
    // The buttons start at x = 8, 60 and 112, which leaves 4 pixels between them. They share group
    // 1 and show three states: up, down and disabled.
    SpeedButton& b = Add<SpeedButton>(f, captions[i], 8 + 52 * i, 56, 48, 25);
    b.SetCaption(captions[i]);
    b.SetGroupIndex(1);
    if (i == 1) b.SetDown(true);
    if (i == 2) b.SetEnabled(false);
  }
  SpeedButton& arrow = Add<SpeedButton>(f, "sbnGunRight", 168, 60, 17, 17);
  arrow.SetCaption(">");

  Button& ok = Add<Button>(f, "btnSKOk", 8, 90, 39, 23);
  ok.SetCaption("閉じる");
  ok.SetDefault(true);
  Button& yes = Add<Button>(f, "btnSKYes", 52, 90, 25, 23);
  Font bold;
  bold.bold = true;
  yes.SetTextFont(bold);
  yes.SetCaption("決");
  Button& no = Add<Button>(f, "btnSKNo", 82, 90, 25, 23);
  no.SetCaption("否");
  no.SetEnabled(false);
  BitmapButton& decide = Add<BitmapButton>(f, "bbnMdlOk", 112, 90, 64, 23);
  decide.SetCaption("決定");
  BitmapButton& cancel = Add<BitmapButton>(f, "bbnCancel", 180, 90, 64, 23);
  cancel.SetCaption("中止");
  BitmapButton& refuse = Add<BitmapButton>(f, "bbnNo", 248, 90, 64, 23);
  refuse.SetCaption("否");
  refuse.SetEnabled(false);

  CheckBox& on = Add<CheckBox>(f, "cbxOn", 8, 122, 130, 17);
  on.SetCaption("完了最終確認");
  on.SetChecked(true);
  CheckBox& off = Add<CheckBox>(f, "cbxOff", 8, 140, 130, 17);
  off.SetCaption("ｲﾍﾞﾝﾄﾒｯｾｰｼﾞ抑制");
  CheckBox& grey = Add<CheckBox>(f, "cbxGrey", 8, 158, 130, 17);
  grey.SetCaption("無効");
  grey.SetChecked(true);
  grey.SetEnabled(false);
  Panel& choices = Add<Panel>(f, "pnlMdlPnl", 144, 122, 110, 56);
  choices.SetBevelOuter(look::Bevel::Lowered);
  for (int i = 0; i < 3; ++i) {
    RadioButton& r = choices.Make<RadioButton>("rbnMdlSel_" + std::to_string(i + 1));
    // The rows start at 4, 21 and 38, so the last ends at 54 and fits the panel's height of 56.
    r.SetBounds(6, 4 + 17 * i, 100, 16);
    r.SetCaption(i == 2 ? "" : i == 0 ? "群雄旗揚" : "中原制覇");
    if (i == 0) r.SetChecked(true);
  }
  RadioGroup& group = Add<RadioGroup>(f, "rgpOpDSYouso", 262, 122, 150, 56);
  group.SetCaption("人物一覧表示要素");
  group.SetItems({"全人物表示", "配下のみ表示"});
  group.SetItemIndex(1);

  ComboBox& speed = Add<ComboBox>(f, "cbbOpSpeed", 8, 186, 100, 20);
  speed.SetItems({"超高速", "高速", "普通", "低速"});
  speed.SetItemIndex(2);
  ComboBox& rate = Add<ComboBox>(f, "cbbOpF4Rate", 116, 186, 100, 20);
  rate.SetItems({"15%", "20%", "30%", "40%", "50%", "60%"});
  rate.SetItemIndex(1);
  Edit& file = Add<Edit>(f, "edtSD01", 8, 212, 150, 20);
  file.SetText("sound/一騎打ち.wav");

  GroupBox& options = Add<GroupBox>(f, "gbxOption", 420, 48, 212, 130);
  options.SetCaption("機能ｵﾌﾟｼｮﾝ");
  CheckBox& inner = options.Make<CheckBox>("cbxOpUmaPaka");
  inner.SetBounds(10, 20, 180, 17);
  inner.SetCaption("移動中の馬ｱﾆﾒOn/Off");
  inner.SetChecked(true);

  // The height is five rows of 19 plus 4 pixels more, so the eight items do not fit and the list
  // has something to scroll.
  ListBox& list = Add<ListBox>(f, "lbxIWSyou", 8, 240, 200, 4 + 5 * 19);
  list.SetStyle(ListStyle::OwnerDrawFixed);
  list.SetItemHeight(19);
  list.SetItems({"0", "1", "2", "3", "4", "5", "6", "7"});
  list.SetItemIndex(1);
  // Draws one item within the rectangle it is given: background first, then a 40-pixel colour
  // swatch, then the text 6 pixels to the right of the swatch.
  list.OnDrawItem = [](ListBox& sender, int index, const Rect& rect, OwnerDrawState) {
    Canvas& c = sender.ItemCanvas();
    c.FillRect(rect);
    // Green falls by 20 per item, from 200 at index 0 to 60 at index 7. An index above 10 would go
    // below zero and wrap in the cast.
    c.brush.color = Rgb(255, static_cast<std::uint8_t>(200 - 20 * index), 120);
    c.FillRect(RectAt(rect.left, rect.top, 40, rect.Height()));
    // Changed after both fills, which need the brush to paint; the text is then written with no
    // fill wanted behind it.
    c.brush.style = BrushStyle::Clear;
    c.TextOut(rect.left + 46, rect.top + 4, std::string("人物 ") + std::to_string(index));
  };
  ListBox& plain = Add<ListBox>(f, "lbxDbg", 216, 240, 120, 60);
  plain.SetItems({" 0|    12", " 1|     7", " 2|     3"});

  PageControl& pages = Add<PageControl>(f, "pclInfo", 344, 186, 288, 160);
  const char* tabs[] = {"人物一覧", "群雄一覧", "ｵﾌﾟｼｮﾝ", "ｻｳﾝﾄﾞ"};
  // The pages must exist before the active index is set and before Page(1) is asked for below.
  for (const char* tab : tabs) pages.Make<TabSheet>(std::string("tsh") + tab).SetCaption(tab);
  pages.SetActivePageIndex(1);
  Label& on_page = pages.Page(1)->Make<Label>("lblOnPage");
  on_page.SetBounds(8, 8, 200, 12);
  on_page.SetCaption("群雄一覧のページ");

  ScrollBox& box = Add<ScrollBox>(f, "slbMMap", 8, 348, 180, 124);
  Image& map = box.Make<Image>("imgMMap");
  map.SetBounds(0, 0, 900, 900);
  // The picture matches the image's 900 by 900 bounds, so it fills them without scaling. The image
  // is far larger than the box of 180 by 124, which gives the two positions set next room to
  // scroll.
  map.SetPicture(Landscape(900, 900));
  box.SetHorzPosition(100);
  box.SetVertPosition(300);
  // Its position falls inside the scroll box's area, but its parent is the form. Being made after
  // the box, it stacks in front and stays put when the map scrolls.
  Image& marker = Add<Image>(f, "imgGun_1", 60, 380, 20, 17);
  Bitmap flag(20, 17, clFuchsia);
  Canvas flag_canvas(flag);
  flag_canvas.brush.color = clRed;
  flag_canvas.pen.color = clBlack;
  flag_canvas.Rectangle(2, 2, 18, 12);
  // Drawn second so that the pole covers the left edge of the flag's cloth and runs on 4 pixels
  // below it.
  flag_canvas.Rectangle(2, 2, 4, 16);
  marker.SetPicture(flag);

  Button& focused = Add<Button>(f, "btnFocused", 200, 440, 80, 23);
  focused.SetCaption("ﾌｫｰｶｽ");
  focused.SetFocus();

  PopupMenu& menu = form_.Make<PopupMenu>("pumHelp");
  menu.AddItem("meiMokuji", "ヘルプ");
  menu.AddItem("meiVerInfo", "ﾊﾞｰｼﾞｮﾝ情報");
  menu.AddItem("meiSep", "-");
  menu.AddItem("meiGameLoad", "ロード").enabled = false;
  menu.Popup(460, 360);
  // Asked for after Popup, when the menu has its place on the form. The move then rests the
  // pointer on the second item, so the sheet shows it under the mouse.
  const Rect item = menu.ItemRect(1);
  MoveTo(form_, item.left + 5, item.top + 5);

  const Bitmap& sheet = form_.Render();
  // A control passes as soon as one pixel in its area differs from clSilver, and both loops stop
  // there. Positions go through ClientToForm because the sheet is in form coordinates.
  for (const Control* control : shown_) {
    const Point at = control->ClientToForm({0, 0});
    bool marked = false;
    for (int y = 0; y < control->Height() && !marked; ++y) {
      for (int x = 0; x < control->Width() && !marked; ++x) marked = sheet.Pixel(at.x + x, at.y + y) != clSilver;
    }
    EXPECT_TRUE(marked) << control->Name() << " draws nothing";
  }
  // Without the variable no file is written and the pixel check alone decides the test; with it, a
  // failed save fails the test and prints the reason.
  if (const char* path = std::getenv("VANTREL_CONTACT_SHEET")) {
    std::string error;
    EXPECT_TRUE(SavePngFile(path, sheet, &error)) << error;
  }
}

}  // namespace
}  // namespace platform_test
