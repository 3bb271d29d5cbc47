// The city pictures and the pictures laid over them: five different frames; the places of the
// markers and stars are plain ground in every frame, the ground the marker and star pictures are
// drawn on; the name is written on a light plaque; each warlord's banner shows his colour, and its
// upper left 17 x 11 (a wandering army's marker) is a whole framed flag.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "resources/resources.h"
#include "state/name_tables.h"

namespace {

using platform::Bitmap;

constexpr int kFrameWidth = 98, kFrameHeight = 99, kFrames = 5;

Bitmap Load(const std::string& name) {
  Bitmap b;
  EXPECT_TRUE(resources::LoadBitmap(name, b)) << name;
  return b;
}

TEST(CityPictureArt, FramesDifferAndKeepTheOverlayPlacesPlain) {
  const Bitmap strip = Load("BM_TOSI");
  ASSERT_EQ(strip.Width(), kFrames * kFrameWidth);
  const platform::Color ground = Load("imgGun_1").Pixel(19, 16);  // the banner's ground
  // Landed and wandering markers, the capital, the talent and the event star.
  const platform::Rect overlays[] = {platform::RectAt(4, 9, 20, 17), platform::RectAt(75, 42, 17, 11),
                                     platform::RectAt(19, 4, 17, 17), platform::RectAt(64, 4, 13, 13),
                                     platform::RectAt(79, 4, 13, 13)};
  std::set<std::vector<platform::Color>> frames;
  for (int f = 0; f < kFrames; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    std::vector<platform::Color> pixels;
    for (int y = 0; y < kFrameHeight; ++y)
      for (int x = 0; x < kFrameWidth; ++x) pixels.push_back(strip.Pixel(f * kFrameWidth + x, y));
    EXPECT_TRUE(frames.insert(pixels).second);
    for (const platform::Rect& r : overlays)
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
          ASSERT_EQ(strip.Pixel(f * kFrameWidth + x, y), ground) << "(" << x << ", " << y << ")";
    // The name plaque, where names of two and four bytes are written in navy.
    for (int y = 6; y < 18; ++y)
      for (int x = 37; x < 60; ++x) {
        const platform::Color c = strip.Pixel(f * kFrameWidth + x, y);
        ASSERT_GT(platform::RedOf(c) + platform::GreenOf(c) + platform::BlueOf(c), 600) << "(" << x << ", " << y << ")";
      }
  }
}

TEST(CityPictureArt, StarsAreDrawnOnTheGroundOfTheArea) {
  const platform::Color ground = Load("imgGun_1").Pixel(19, 16);
  for (const char* name : {"imgSyouStar", "imgEventStar_1", "imgEventStar_2", "imgEventStar_3", "imgEventStar_4",
                           "imgEventStar_5", "imgEventStar_6", "imgGun_7"}) {
    SCOPED_TRACE(name);
    const Bitmap star = Load(name);
    int on_ground = 0;
    for (platform::Color c : star.Pixels()) on_ground += c == ground;
    const int all = star.Width() * star.Height();
    EXPECT_GT(on_ground, all / 4);
    EXPECT_LT(on_ground, all * 3 / 4);
  }
}

TEST(CityPictureArt, BannersShowTheirWarlordsColourAndFoldToAWholeFlag) {
  for (int w = 1; w <= 6; ++w) {
    SCOPED_TRACE("warlord " + std::to_string(w));
    const Bitmap banner = Load("imgGun_" + std::to_string(w));
    int coloured = 0;
    for (platform::Color c : banner.Pixels()) coloured += c == platform::Color(GunColor[w]);
    EXPECT_GT(coloured, 40);
    for (int x = 0; x < 17; ++x) {
      EXPECT_EQ(banner.Pixel(x, 0), platform::clBlack);
      EXPECT_EQ(banner.Pixel(x, 10), platform::clBlack);
    }
    for (int y = 0; y < 11; ++y) {
      EXPECT_EQ(banner.Pixel(0, y), platform::clBlack);
      EXPECT_EQ(banner.Pixel(16, y), platform::clBlack);
    }
  }
}

}  // namespace
