// The main map: every city area lies wholly on land and inside the map, no two areas overlap, and
// the map does have its sea where the coast runs (so that the land test means something).
#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.h"
#include "resources/artgen/map_palette.h"
#include "resources/resources.h"
#include "state/scenario.h"
#include "state/tables.h"

namespace {

// Places the city areas of the first scenario on the main map and tests them against its pixels
// and against each other. The positions come from the global Tosi table, the land test from
// counting sea-coloured pixels. The last test proves that the map has sea at all, without which a
// count of 0 would say nothing.
constexpr int kMapSize = 900, kAreaWidth = 98, kAreaHeight = 99;

class MainMapArt : public testing::Test {
 protected:
  // Runs once for the whole suite. The tests only read the table and the map, so they can share
  // both. The table has to be filled before Area is called.
  static void SetUpTestSuite() {
    ResetTosi();
    SetTosiScen1();
    ASSERT_TRUE(resources::LoadBitmap("imgMMap", map));
  }
  static platform::Rect Area(int c) { return platform::RectAt(Tosi[c].MapX, Tosi[c].MapY, kAreaWidth, kAreaHeight); }
  static int SeaPixels(const platform::Rect& r) {
    int sea = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) sea += artgen::IsSeaColour(map.Pixel(x, y));
    return sea;
  }
  static inline platform::Bitmap map;
};

TEST_F(MainMapArt, EveryCityAreaLiesOnLandInsideTheMap) {
  ASSERT_EQ(map.Width(), kMapSize);
  ASSERT_EQ(map.Height(), kMapSize);
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    SCOPED_TRACE("city " + std::to_string(c));
    const platform::Rect area = Area(c);
    // The bounds are asserted before SeaPixels, which reads the pixels of its rectangle without
    // checking them against the map.
    ASSERT_GE(area.left, 0);
    ASSERT_GE(area.top, 0);
    ASSERT_LE(area.right, kMapSize);
    ASSERT_LE(area.bottom, kMapSize);
    EXPECT_EQ(SeaPixels(area), 0);
  }
}

TEST_F(MainMapArt, NoTwoCityAreasOverlap) {
  for (int a = TosiFirst; a <= TosiLast; ++a)
    for (int b = a + 1; b <= TosiLast; ++b) {
      const platform::Rect p = Area(a), q = Area(b);
      // Right and bottom are exclusive, so touching is allowed: an area from x = 100 ends at 198,
      // and another may start at 198.
      const bool apart = p.right <= q.left || q.right <= p.left || p.bottom <= q.top || q.bottom <= p.top;
      EXPECT_TRUE(apart) << "cities " << a << " and " << b;
    }
}

TEST_F(MainMapArt, TheSeaLiesEastAndSouthAndTheWestIsLand) {
  const int sea = SeaPixels(platform::RectAt(0, 0, kMapSize, kMapSize));
  // Of 810000 pixels, more than 40500 and fewer than 270000 must be sea.
  EXPECT_GT(sea, kMapSize * kMapSize / 20);
  EXPECT_LT(sea, kMapSize * kMapSize / 3);
  EXPECT_TRUE(artgen::IsSeaColour(map.Pixel(kMapSize - 1, 450)));
  EXPECT_TRUE(artgen::IsSeaColour(map.Pixel(kMapSize - 1, kMapSize - 1)));
  EXPECT_EQ(SeaPixels(platform::RectAt(0, 0, 300, kMapSize)), 0);
}

}  // namespace
