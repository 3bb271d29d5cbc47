// The status panel of a warlord on the main window and on the warlord window.
#include <gtest/gtest.h>

#include "ui/draw_ugaku.h"
#include "ui/warlord_panel.h"
#include "ui_fixture.h"

namespace {

// Draws a warlord's status panel through DrawUGaku and reads the pixels back. The fixture fills
// both the main panel and a separate warlord panel with one background colour; a test then sets
// records such as Gun and Tosi, draws, and looks in a small rectangle for an expected colour or
// for untouched background. Output on the warlord panel also depends on the sbnGunyuuOpen button,
// so tests that expect something there press it first.
constexpr platform::Color kBackground = platform::clTeal;

const platform::Rect kRankSign = platform::RectAt(89, 141, 12, 25);
const platform::Rect kPolicy = platform::RectAt(5, 122, 66, 12);
const platform::Rect kCampLabel = platform::RectAt(117, 137, 22, 12);
const platform::Rect kTreatySpot = platform::RectAt(56, 2, 11, 21);

class UGakuTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    warlord_panel.SetPicture(platform::Bitmap(180, 266, kBackground));
    SetWarlordPanel(&warlord_panel);
    FillPanel(kBackground);
    for (int w = 1; w <= 7; ++w) Gun[w].Rank = RankOfficial;
    Gun[GunKan].Rank = RankEmperor;
  }
  void TearDown() override {
    // The registered panel is a member of this fixture, so it is unregistered before the fixture
    // is destroyed.
    SetWarlordPanel(nullptr);
    MainWindowTest::TearDown();
  }
  const platform::Bitmap& Main() const { return form->imgUGaku.Picture(); }
  const platform::Bitmap& Warlord() const { return warlord_panel.Picture(); }

  platform::Image warlord_panel{nullptr, "imgUGaku"};
};

TEST_F(UGakuTest, TheRankSignIsDrawnInItsColour) {
  struct Case {
    int rank;
    platform::Color color;
  };
  for (const Case& c : {Case{RankDestroyed, platform::clRed}, Case{RankWandering, platform::clGreen},
                        Case{RankRebel, platform::clMaroon}, Case{RankKing, platform::clYellow}}) {
    Gun[2].Rank = static_cast<std::int8_t>(c.rank);
    DrawUGaku(UGakuMain, 2);
    EXPECT_TRUE(ui_test::HasColorIn(Main(), kRankSign, c.color)) << "rank " << c.rank;
  }
}

// A repaint over the panel as it stands gives the very same pixels, however often it is done: no
// part of it (the camp emblem's smoothed face above all) is blended into what it drew before.
TEST_F(UGakuTest, RepaintsGiveTheSamePixels) {
  Gun[1].Name = "曹";
  Gun[2].Name = "袁";
  Gun[GunKan].Name = "漢";
  for (const int w : {1, 2, GunKan}) {
    DrawUGaku(UGakuMain, w);
    // Main() returns a reference, so this has to be a copy; a reference would compare the live
    // panel with itself.
    const platform::Bitmap once = Main();
    // The first draw went over whatever the previous warlord left, these go over the same
    // warlord's own picture; equal pixels mean the result does not depend on the surface below.
    for (int i = 0; i < 40; ++i) DrawUGaku(UGakuMain, w);
    for (int y = 0; y < once.Height(); ++y) {
      for (int x = 0; x < once.Width(); ++x) {
        ASSERT_EQ(Main().Pixel(x, y), once.Pixel(x, y)) << "warlord " << w << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(UGakuTest, OnlyTheMainPanelShowsThePolicy) {
  DrawUGaku(UGakuMain, 1);
  EXPECT_TRUE(ui_test::HasColorIn(Main(), kPolicy, platform::clBlack));
  // The rectangle is given by its edges, 63 by 14 pixels, and takes in both the camp label and the
  // city name that other draws place there.
  EXPECT_TRUE(ui_test::IsFilledWith(Main(), platform::Rect{117, 137, 180, 151}, platform::clSilver))
      << "the camp spot is cleared";
  form->sbnGunyuuOpen.SetDown(true);
  DrawUGaku(UGakuWarlord, 1);
  EXPECT_TRUE(ui_test::IsFilledWith(Warlord(), kPolicy, kBackground));
}

TEST_F(UGakuTest, TheWarlordPanelIsDrawnOnlyWhileItsWindowIsOpen) {
  DrawUGaku(UGakuWarlord, 3);
  EXPECT_TRUE(ui_test::IsFilledWith(Warlord(), {0, 0, 180, 266}, kBackground));
  form->sbnGunyuuOpen.SetDown(true);
  DrawUGaku(UGakuWarlord, 3);
  EXPECT_FALSE(ui_test::IsFilledWith(Warlord(), {0, 0, 180, 266}, kBackground));
  EXPECT_TRUE(ui_test::IsFilledWith(Main(), {0, 0, 180, 266}, kBackground)) << "the main panel is left alone";
  EXPECT_TRUE(ui_test::IsFilledWith(Warlord(), kTreatySpot, platform::clSilver)) << "no treaty: the spot is cleared";
}

TEST_F(UGakuTest, TheCampLabelSaysWhatKindOfCampItIs) {
  form->sbnGunyuuOpen.SetDown(true);
  Tosi[19].Name = "長安";
  struct Case {
    int w, rank, camp;
    platform::Color color;
    bool labelled;
  };
  // The last two cases differ only in the camp: city 19 gives label and name, 0 gives neither.
  for (const Case& c : {Case{GunKan, RankEmperor, 19, platform::clOlive, true},
                        Case{2, RankWandering, 19, platform::clGreen, true},
                        Case{3, RankOfficial, 19, platform::clBlack, true},
                        Case{3, RankOfficial, 0, platform::clBlack, false}}) {
    // A fresh bitmap for each case, because warlord 3 is drawn twice in black and ink left from
    // the labelled case could be found in the unlabelled one.
    warlord_panel.SetPicture(platform::Bitmap(180, 266, kBackground));
    Gun[c.w].Rank = static_cast<std::int8_t>(c.rank);
    Gun[c.w].CampTosi = static_cast<std::int8_t>(c.camp);
    DrawUGaku(UGakuWarlord, c.w);
    EXPECT_EQ(ui_test::HasColorIn(Warlord(), kCampLabel, c.color), c.labelled) << "warlord " << c.w;
    EXPECT_EQ(ui_test::HasColorIn(Warlord(), platform::RectAt(145, 137, 24, 12), platform::clNavy), c.labelled)
        << "the camp city's name, warlord " << c.w;
  }
}

TEST_F(UGakuTest, AnythingButAWarlordOrAKnownKindDrawsNothing) {
  // With the window counted as open, a blank warlord panel can only come from the refused warlord
  // number.
  form->sbnGunyuuOpen.SetDown(true);
  for (int w : {0, 8, 9, -1}) {
    DrawUGaku(UGakuMain, w);
    DrawUGaku(UGakuWarlord, w);
  }
  // Warlord 1 is valid, so here the kind alone stops the drawing. Nothing is refilled in between,
  // so the two checks below cover all the calls.
  for (int kind : {0, 2, 4, 6}) DrawUGaku(kind, 1);
  EXPECT_TRUE(ui_test::IsFilledWith(Main(), {0, 0, 180, 266}, kBackground));
  EXPECT_TRUE(ui_test::IsFilledWith(Warlord(), {0, 0, 180, 266}, kBackground));
}

}  // namespace
