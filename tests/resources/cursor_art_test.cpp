// The cursor pictures: 32 x 32, a transparent fuchsia background, an opaque drawing with a black
// outline, and a hotspot on the drawing. Cheap checks that catch a broken generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

using platform::Bitmap;
using platform::Color;

// Checks the cursors among the embedded images from three sides: the lookup by name, the loaded
// shape, and the drawing itself. Cursors() picks them out of the image table and hands on pointers
// into that table, so later comparisons run against the table's own entries, which have to outlive
// the vector. The last test names its two pictures directly.
std::vector<const resources::Image*> Cursors() {
  std::vector<const resources::Image*> cursors;
  for (const resources::Image& image : resources::Images())
    if (image.IsCursor()) cursors.push_back(&image);
  return cursors;
}

// Places outside the picture count as transparent, and the short circuit keeps Pixel from being
// asked for them. A drawn pixel in column 0 therefore lies on the edge of the drawing and has to
// be black.
bool Transparent(const Bitmap& b, int x, int y) {
  bool outside = x < 0 || y < 0 || x >= b.Width() || y >= b.Height();
  return outside || b.Pixel(x, y) == resources::kCursorTransparent;
}

TEST(CursorArt, FindCursorAnswersForCursorsOnly) {
  for (const resources::Image& image : resources::Images()) {
    SCOPED_TRACE(std::string(image.name));
    resources::CursorArt art = resources::FindCursor(image.name);
    // An empty pixel span is how FindCursor says no, and it must say so even for a name that
    // exists but belongs to an ordinary picture.
    EXPECT_EQ(art.pixels.empty(), !image.IsCursor());
    if (image.IsCursor()) {
      // Equal addresses, not just equal bytes: the answer is a view of the table's pixels rather
      // than a copy.
      EXPECT_EQ(art.pixels.data(), image.pixels.data());
      EXPECT_EQ(art.hotspot, image.hotspot);
    }
  }
  EXPECT_EQ(Cursors().size(), 4u);
}

TEST(CursorArt, LoadCursorGivesPictureHotspotAndTransparentColour) {
  for (const resources::Image* image : Cursors()) {
    SCOPED_TRACE(std::string(image->name));
    platform::CursorShape shape;
    std::string error;
    ASSERT_TRUE(resources::LoadCursor(image->name, shape, &error)) << error;
    Bitmap bitmap;
    ASSERT_TRUE(resources::LoadBitmap(image->name, bitmap));
    EXPECT_EQ(shape.image, bitmap);
    EXPECT_EQ(shape.hotspot, image->hotspot);
    EXPECT_EQ(shape.transparent, resources::kCursorTransparent);
  }
}

TEST(CursorArt, OutlinedDrawingOnTransparentGroundWithHotspotOnIt) {
  for (const resources::Image* image : Cursors()) {
    SCOPED_TRACE(std::string(image->name));
    Bitmap b;
    ASSERT_TRUE(resources::LoadBitmap(image->name, b));
    ASSERT_EQ(b.Width(), resources::kCursorSize);
    ASSERT_EQ(b.Height(), resources::kCursorSize);

    int transparent = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) {
        if (Transparent(b, x, y)) {
          ++transparent;
          continue;
        }
        // Only the four direct neighbours count. A pixel that touches the background just at a
        // corner may have any colour.
        bool on_edge = Transparent(b, x - 1, y) || Transparent(b, x + 1, y) || Transparent(b, x, y - 1) ||
                       Transparent(b, x, y + 1);
        if (on_edge) {
          EXPECT_EQ(b.Pixel(x, y), platform::clBlack) << "outline pixel (" << x << ", " << y << ")";
        }
      }
    const int all = b.Width() * b.Height();
    // At 32 x 32 there are 1024 pixels, so more than 409 must be background and more than 102
    // drawing.
    EXPECT_GT(transparent, all * 4 / 10) << "too little background";
    EXPECT_GT(all - transparent, all / 10) << "too little drawing";

    platform::Point hot = image->hotspot;
    // Checked first because Transparent also answers true outside the picture, which would blame
    // the background for a hotspot that is off the bitmap.
    ASSERT_TRUE(platform::RectAt(0, 0, b.Width(), b.Height()).Contains(hot));
    EXPECT_FALSE(Transparent(b, hot.x, hot.y)) << "the hotspot points at the background";
  }
}

TEST(CursorArt, HorseFramesDifferButKeepTheirHotspot) {
  Bitmap stretched, gathered;
  ASSERT_TRUE(resources::LoadBitmap("CURSOR3", stretched));
  ASSERT_TRUE(resources::LoadBitmap("CURSOR4", gathered));
  EXPECT_NE(stretched, gathered);
  EXPECT_EQ(resources::FindCursor("CURSOR3").hotspot, resources::FindCursor("CURSOR4").hotspot);
}

}  // namespace
