// The main map and the status panels of each scenario at its start, drawn headless and written as
// PNG files into the build folder (screens/) for a look.
#include <gtest/gtest.h>

#include <string>

#include "ui/draw_ugaku.h"
#include "ui/picture_sheets.h"
#include "ui/refresh.h"
#include "ui/unit_geometry.h"
#include "scenario_screen.h"
#include "ui_fixture.h"

namespace {

// Draws a freshly built scenario, checks sample pixels and marker positions against the game
// tables, and saves the pictures. The test parameter is the scenario number, and the window is set
// up before the scenario is built. The test makes each warlord the player in turn, refreshes
// everything and copies the status panel onto one wide sheet. The city and marker checks then read
// the map as the last refresh left it.
class ScenarioScreenTest : public ui_test::MainWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ui_test::BuildSeededScenario(GetParam());
  }
  void TearDown() override {
    FreePictureSheets();
    MainWindowTest::TearDown();
  }
  // Keeps the scenarios from overwriting each other's files, as in scenario1_map.png and
  // scenario2_map.png.
  std::string Prefix() const { return "scenario" + std::to_string(GetParam()) + "_"; }

  void ExpectCitiesDrawn() {
    const platform::Bitmap& map = form->imgMMap.Picture();
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      const TTosi& t = Tosi[c];
      for (int s = 0; s < 2; ++s) {
        const platform::Point box = TosiSlotBoxPos(c, s);
        EXPECT_EQ(map.Pixel(box.x + 18, box.y + 1), static_cast<platform::Color>(GunColor[t.Owner]))
            << "city " << c << " slot " << s << ": the owner's colour";
      }
      // Any navy pixel in the name's box is enough, so the check does not depend on glyph shapes.
      if (t.NameImg == -1) {
        EXPECT_TRUE(ui_test::HasColorIn(map, platform::RectAt(t.MapX + 29, t.MapY + 6, 42, 12), platform::clNavy))
            << "city " << c << ": its name";
      }
      if (t.Imperial == 1) {
        const platform::Image* capital = form->GunMarker[GunKan];
        EXPECT_TRUE(capital->Visible() && capital->Left() == t.MapX + 19 && capital->Top() == t.MapY + 4)
            << "city " << c << ": the emperor's capital";
      }
    }
  }
  void ExpectCampMarkers() {
    for (int w = GunFirst; w <= GunActorLast; ++w) {
      const int c = Gun[w].CampTosi;
      const platform::Image* marker = form->GunMarker[w];
      // Warlords without a camp or with a negative rank are passed over; their markers are not
      // checked at all.
      if (c <= 0 || Gun[w].Rank < 0) continue;
      const bool landed = Gun[w].Rank != RankWandering;
      EXPECT_TRUE(marker->Visible()) << "warlord " << w;
      EXPECT_EQ(marker->Left(), Tosi[c].MapX + (landed ? 4 : 75)) << "warlord " << w;
      EXPECT_EQ(marker->Top(), Tosi[c].MapY + (landed ? 9 : 42)) << "warlord " << w;
    }
  }
};

TEST_P(ScenarioScreenTest, EveryCityAndEveryWarlordsPanelAtTheStart) {
  platform::Bitmap panels(7 * 184, 270, platform::clGray);
  platform::Canvas sheet(panels);
  for (int w = GunFirst; w <= GunKan; ++w) {
    PlayerGun = static_cast<std::int8_t>(w);
    RefreshAll(SketchAlways);
    if (w == GunFirst) ui_test::SaveScreen(form->Render(), Prefix() + "window.png");
    const RankSign sign = RankSignOf(Gun[w].Rank);
    EXPECT_TRUE(ui_test::HasColorIn(form->imgUGaku.Picture(), platform::RectAt(89, 141, 12, 25), sign.color))
        << "warlord " << w << ": the rank sign";
    // Panels are 184 pixels apart with a margin of 2, so warlord 3's starts at x 370.
    sheet.Draw((w - 1) * 184 + 2, 2, form->imgUGaku.Picture());
  }
  ExpectCitiesDrawn();
  ExpectCampMarkers();
  ui_test::SaveScreen(form->imgMMap.Picture(), Prefix() + "map.png");
  ui_test::SaveScreen(panels, Prefix() + "panels.png");
}

INSTANTIATE_TEST_SUITE_P(BothScenarios, ScenarioScreenTest, ::testing::Values(1, 2));

}  // namespace
