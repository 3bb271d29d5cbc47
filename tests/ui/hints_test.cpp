// The hints of the game's controls: which control carries which text, and the boxes as the pointer
// brings them up over the info window, the warlord window and the stars of the main map.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "command_fixture.h"
#include "platform/hint_window.h"
#include "scenario_screen.h"
#include "ui/info_window.h"
#include "ui/other_windows.h"
#include "ui/warlord_window.h"
#include "support/test_text.h"

namespace command_test {
namespace {

// A UTF-8 literal as the text the tests compare.

// Every hint under `control`, by the name of the control that carries it (UTF-8).
void CollectHints(const platform::Control& control, std::map<std::string, std::string>& hints) {
  // Controls without a hint are left out. The name is the key, so if two controls shared a name
  // the later one would replace the earlier.
  if (!control.Hint.empty()) hints[control.Name()] = Utf8(control.Hint);
  // Goes down through all levels, so hints on controls nested in pages and panels are found as
  // well.
  for (const platform::Control* child : control.Children()) CollectHints(*child, hints);
}

class HintsTest : public CommandTest {
 protected:
  void TearDown() override {
    // The hint belongs to the application, not to this fixture, so it is taken down here before
    // the base class cleans up; otherwise it could reach into the next test.
    platform::App().Hints().Cancel();
    CommandTest::TearDown();
  }

  // The pointer rests on (x, y) of `control` for the hint pause.
  void RestOn(platform::Control& control, int x, int y) {
    // The form receives the mouse move, so the point is converted from the control's coordinates
    // to the form's.
    platform::App().DeliverMouseMove(*control.OwnerForm(), 0, control.ClientToForm({x, y}));
    // Moves the test backend's clock on by the pause instead of waiting. It must follow the move,
    // which starts the pause.
    Backend().Advance(platform::HintWindow::kPause);
  }
  static std::string Shown() { return Utf8(platform::App().Hints().Text()); }
};

TEST_F(HintsTest, EachControlCarriesTheHintOfItsWindow) {
  std::map<std::string, std::string> info;
  CollectHints(*Form3, info);
  // The whole map is compared, so a hint on a control not listed here fails the test just like a
  // missing or changed one.
  EXPECT_EQ(info, (std::map<std::string, std::string>{
                      {"cbxOpLastCheck", U(u8"自軍の行動完了時に\r\n確認ﾀﾞｲｱﾛｸﾞを出す。")},
                      {"cbxOpSenDisp", U(u8"自軍の守備隊迎撃戦闘の\r\n指揮を直接執る。")},
                      {"cbxOpMsgCut", U(u8"省けるｲﾍﾞﾝﾄﾒｯｾｰｼﾞを\r\n省略する。")},
                      {"cbxOpBeep", U(u8"非表示合戦時の\r\n戦闘効果音。")},
                      {"cbxOpUmaPaka", U(u8"移動指定時の\r\nﾏｳｽｶｰｿﾙ馬ｱﾆﾒ。")},
                      {"sbnSyouHed_11", U(u8"体力上限")},
                      {"sbnGunHed_6", U(u8"中央行政力\r\n(無<劣<良<優)")},
                      {"sbnGunHed_10", U(u8"不戦同盟\r\n(相手:期間)")},
                      {"sbnGunHed_11", U(u8"存続大義\r\n(流軍,賊軍,官軍,王軍,皇軍)")},
                  }));

  std::map<std::string, std::string> warlord;
  CollectHints(*Form5, warlord);
  // The camp button is the only control of this window with a hint; the step buttons beside it
  // have none.
  EXPECT_EQ(warlord, (std::map<std::string, std::string>{{"sbnGunMidle", U(u8"本拠へ")}}));

  std::map<std::string, std::string> stars;
  CollectHints(*main_, stars);
  EXPECT_EQ(stars, (std::map<std::string, std::string>{
                       {"imgSyouStar_1", U(u8"将星")},
                       {"imgSyouStar_2", U(u8"将星")},
                       {"imgSyouStar_3", U(u8"将星")},
                       {"imgSyouStar_4", U(u8"将星")},
                       {"imgSyouStar_5", U(u8"将星")},
                       {"imgSyouStar_6", U(u8"将星")},
                       {"imgEventStar_1", U(u8"幸運星")},
                       {"imgEventStar_2", U(u8"不幸星")},
                       {"imgEventStar_3", U(u8"疫病星")},
                       {"imgEventStar_4", U(u8"飢饉星")},
                       {"imgEventStar_5", U(u8"破水星")},
                       {"imgEventStar_6", U(u8"宝星")},
                   }));
}

TEST_F(HintsTest, TheWarlordListsHeaderShowsItsHintWithinTheInfoWindow) {
  Form3->Show();
  // The header belongs to this page, so the page must be in front before the pointer can rest on
  // it.
  Form3->pclInfo.SetActivePage(Form3->tbsGun);
  platform::SpeedButton& rank = *Form3->sbnGunHed[11];
  RestOn(rank, 30, 9);
  EXPECT_EQ(Shown(), U(u8"存続大義\r\n(流軍,賊軍,官軍,王軍,皇軍)"));
  EXPECT_EQ(platform::App().Hints().HintControl(), &rank);
  // Two lines, the longer 156 pixels wide, moved left to end at the window's edge.
  const platform::Rect box = platform::App().Hints().Bounds();
  // The box is 164 wide, the 156 of the longer line plus 8, and starts 20 pixels below the
  // pointer. Its left edge is the window width less 164, so it ends exactly at the right edge.
  EXPECT_EQ(box, platform::RectAt(TForm3::kWidth - 164, rank.ClientToForm({30, 9}).y + 20, 164, 28));
  const platform::Bitmap& frame = Form3->Render();
  // Bottom is exclusive: bottom - 1 is the last row, part of the frame, and bottom - 2 with left +
  // 1 is the first pixel inside it.
  EXPECT_EQ(frame.Pixel(box.left + 1, box.bottom - 2), platform::clInfoBk);
  EXPECT_EQ(frame.Pixel(box.left, box.top), platform::clBlack);
  ui_test::SaveScreen(frame, "hint_info_rank.png");
  platform::App().DeliverKeyDown(*Form3, platform::keys::Down, 0);
  EXPECT_EQ(Shown(), "") << "a key takes it away";
  Form3->Hide();
}

TEST_F(HintsTest, TheCampButtonOfTheWarlordWindowShowsItsHint) {
  Form5->Show();
  RestOn(Form5->sbnGunMidle, 8, 8);
  EXPECT_EQ(Shown(), U(u8"本拠へ"));
  const platform::Rect box = platform::App().Hints().Bounds();
  EXPECT_LE(box.right, Form5->ClientWidth());
  EXPECT_LE(box.bottom, Form5->ClientHeight());
  ui_test::SaveScreen(Form5->Render(), "hint_warlord_camp.png");
  // The camp button's hint is still up at this point, so an empty text also shows that moving to a
  // control without a hint removes the old one.
  RestOn(Form5->sbnGunLeft, 8, 8);
  EXPECT_EQ(Shown(), "") << "the step buttons have none";
  Form5->Hide();
}

TEST_F(HintsTest, AnEventStarOnTheMapShowsItsName) {
  main_->Show();
  platform::Image& star = *main_->EventStarImg[4];
  // A known place and size: the star is 13 by 13, so (6, 6) below is its centre pixel.
  star.SetBounds(200, 150, 13, 13);
  // The star has to be visible for the pointer to find it.
  star.Show();
  RestOn(star, 6, 6);
  EXPECT_EQ(Shown(), U(u8"飢饉星"));
  star.Hide();
  main_->Hide();
}

}  // namespace
}  // namespace command_test
