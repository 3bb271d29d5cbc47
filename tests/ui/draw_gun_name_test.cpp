// A warlord's emblem is kept from one repaint to the next: it must still show what a fresh painting
// would when the name, the face or the font files change in between.
#include <gtest/gtest.h>

#include <functional>

#include "platform/font_library.h"
#include "ui/draw_names.h"
#include "ui_fixture.h"

namespace {

constexpr platform::Color kEmblemGround = platform::clTeal;

class GunNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_test::ResetWorld();
    Gun[1].Name = "曹";
  }
  void TearDown() override { platform::SetFontFiles(platform::DefaultFontFiles()); }

  platform::Bitmap Drawn(std::string_view face) const {
    platform::Bitmap bitmap(24, 24, kEmblemGround);
    platform::Canvas canvas(bitmap);
    canvas.font.face = face;
    DrawGunName(canvas, 1, 2, 2);
    return bitmap;
  }

  platform::FontFiles files = platform::DefaultFontFiles();
};

TEST_F(GunNameTest, AChangeBetweenRepaintsShowsAsAFreshPainting) {
  struct Case {
    const char* what;
    std::function<void(platform::FontFiles&)> change;
    std::string_view face_after;
  };
  const Case cases[] = {
      {"another name", [](platform::FontFiles&) { Gun[1].Name = "劉"; }, platform::kGothicFace},
      {"another face", [](platform::FontFiles&) {}, platform::kMinchoFace},
      {"font files missing",
       [](platform::FontFiles& font_files) {
         font_files.gothic = "/nonexistent/ipag.ttf";
         platform::SetFontFiles(font_files);
       },
       platform::kGothicFace},
  };
  for (const Case& c : cases) {
    SetUp();
    files = platform::DefaultFontFiles();
    platform::SetFontFiles(files);
    const platform::Bitmap before = Drawn(platform::kGothicFace);
    EXPECT_TRUE(before == Drawn(platform::kGothicFace)) << c.what << ": a repaint as it was";
    c.change(files);
    const platform::Bitmap after = Drawn(c.face_after);
    EXPECT_FALSE(after == before) << c.what;
    platform::SetFontFiles(files);  // drops whatever was kept
    EXPECT_TRUE(after == Drawn(c.face_after)) << c.what;
  }
}

}  // namespace
