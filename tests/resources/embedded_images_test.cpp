// The embedded art: every image is present under its name, decodes at its size, and unknown names
// find nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/resources.h"

namespace {

// Walks the embedded images in both directions: from each table entry to its lookups and its
// decoded bitmap, and from a list of needed names back to the entries. The lookups must give the
// table's very own entry and bytes, which ties FindImage, Find and LoadBitmap to one source. The
// last test feeds in names close to real ones and checks that the lookups find nothing and the
// loaders leave their output as it was.
TEST(EmbeddedImages, EveryImageDecodesAtItsSize) {
  ASSERT_FALSE(resources::Images().empty());
  std::set<std::string_view> names;
  for (const resources::Image& image : resources::Images()) {
    SCOPED_TRACE(std::string(image.name));
    EXPECT_TRUE(names.insert(image.name).second) << "name used twice";
    // Compares addresses, so a lookup that lands on a different entry fails even if that entry
    // looks the same.
    EXPECT_EQ(resources::FindImage(image.name), &image);
    std::span<const std::uint8_t> pixels = resources::Find(image.name);
    EXPECT_EQ(pixels.data(), image.pixels.data());
    EXPECT_EQ(pixels.size(), image.pixels.size());

    platform::Bitmap bitmap;
    std::string error;
    ASSERT_TRUE(resources::LoadBitmap(image.name, bitmap, &error)) << error;
    EXPECT_EQ(bitmap.Width(), image.width);
    EXPECT_EQ(bitmap.Height(), image.height);
  }
}

// The images the game loads by name, with the sizes its layouts count on.
struct Required {
  const char* name;
  int width;
  int height;
  // The answer expected from IsCursor, so a picture stored as the wrong kind is caught even when
  // its size is right.
  bool cursor;
};

// The sizes tie in with the cell counts used by the strip and sheet tests: imgBattleImg is 4 x 161
// by 10 x 119, and imgTmp12 is 21 cells of 7 by two halves of 10. A size changed here has to
// change there too.
const Required kRequired[] = {
    {"CURSOR1", 32, 32, true},
    {"CURSOR2", 32, 32, true},
    {"CURSOR3", 32, 32, true},
    {"CURSOR4", 32, 32, true},
    {"imgBattleImg", 644, 1190, false},
    {"imgMMap", 900, 900, false},
    {"BM_TOSI", 490, 99, false},
    {"BM_KAO1", 600, 720, false},
    {"BM_KAO2", 600, 600, false},
    {"BM_KAO3", 600, 720, false},
    {"BM_KAO4", 600, 600, false},
    {"imgUGaku", 180, 266, false},
    {"imgTmp11", 33, 21, false},
    {"imgTmp12", 147, 20, false},
    {"imgTmp13", 391, 34, false},
    {"imgTmp14", 180, 24, false},
    {"imgTmp15", 612, 12, false},
    {"imgTmp16", 85, 34, false},
    {"imgTmp17", 104, 58, false},
    {"imgGun_1", 20, 17, false},
    {"imgGun_2", 20, 17, false},
    {"imgGun_3", 20, 17, false},
    {"imgGun_4", 20, 17, false},
    {"imgGun_5", 20, 17, false},
    {"imgGun_6", 20, 17, false},
    {"imgGun_7", 17, 17, false},
    {"imgSyouStar", 13, 13, false},
    {"imgEventStar_1", 13, 13, false},
    {"imgEventStar_2", 13, 13, false},
    {"imgEventStar_3", 13, 13, false},
    {"imgEventStar_4", 13, 13, false},
    {"imgEventStar_5", 13, 13, false},
    {"imgEventStar_6", 13, 13, false},
};

TEST(EmbeddedImages, TheGameFindsWhatItNeeds) {
  for (const Required& r : kRequired) {
    SCOPED_TRACE(r.name);
    const resources::Image* image = resources::FindImage(r.name);
    // Fatal, because the lines after it read through the pointer. It also ends the loop, so names
    // after the first missing one go unchecked in that run.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, r.width);
    EXPECT_EQ(image->height, r.height);
    EXPECT_EQ(image->IsCursor(), r.cursor);
  }
}

TEST(EmbeddedImages, UnknownNamesFindNothingAndChangeNothing) {
  // Near misses: a bare prefix, a number past the last, lower case, and a space before or after.
  // Lookup has to match the whole name exactly.
  const char* const kUnknown[] = {"", "CURSOR", "CURSOR5", "cursor1", "CURSOR1 ", " CURSOR1", "BM_NOPE"};
  // The outputs start with recognisable contents, a red 3 x 2 bitmap, hotspot (1, 1) and lime, so
  // that a loader which clears or half fills them before failing is noticed.
  platform::Bitmap before(3, 2, platform::clRed);
  platform::CursorShape shape_before{before, {1, 1}, platform::clLime};
  for (const char* name : kUnknown) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    EXPECT_EQ(resources::FindImage(name), nullptr);
    EXPECT_TRUE(resources::Find(name).empty());
    EXPECT_TRUE(resources::FindCursor(name).pixels.empty());

    platform::Bitmap bitmap = before;
    std::string error;
    EXPECT_FALSE(resources::LoadBitmap(name, bitmap, &error));
    EXPECT_EQ(bitmap, before);
    // The message has to carry the name that was asked for, so that a failed load can be traced to
    // its caller's request.
    EXPECT_NE(error.find(name), std::string::npos) << error;

    platform::CursorShape shape = shape_before;
    EXPECT_FALSE(resources::LoadCursor(name, shape));
    EXPECT_EQ(shape.image, before);
    EXPECT_EQ(shape.hotspot, shape_before.hotspot);
    EXPECT_EQ(shape.transparent, platform::clLime);
  }
}

}  // namespace
