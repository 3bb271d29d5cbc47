// The changed part of a window as a few rectangles: near changes join, far ones stay apart, and
// whatever was added stays covered.
#include "platform/region.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Rect;
using platform::RectAt;
using platform::Region;

TEST(RegionTest, NearRectanglesJoinAndFarOnesStayApart) {
  struct Case {
    const char* added;
    std::vector<Rect> rects;
    std::vector<Rect> kept;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"an empty rectangle", {Rect{}, RectAt(5, 5, 0, 9)}, {}},
      {"one inside another", {RectAt(0, 0, 100, 100), RectAt(10, 10, 5, 5)}, {RectAt(0, 0, 100, 100)}},
      {"two overlapping", {RectAt(0, 0, 20, 17), RectAt(4, 3, 20, 17)}, {Rect{0, 0, 24, 20}}},
      {"two side by side", {RectAt(0, 0, 20, 20), RectAt(20, 0, 20, 20)}, {RectAt(0, 0, 40, 20)}},
      {"two far apart", {RectAt(0, 0, 20, 20), RectAt(400, 300, 20, 20)},
       {RectAt(0, 0, 20, 20), RectAt(400, 300, 20, 20)}},
      // The map view and the message box of the main window: their bounding box would take in the
      // status panel and the buttons.
      {"a large and a small one apart", {Rect{2, 2, 423, 407}, Rect{455, 320, 617, 412}},
       {Rect{2, 2, 423, 407}, Rect{455, 320, 617, 412}}},
      // The third bridges the first two, which then join as well.
      {"a gap filled", {RectAt(0, 0, 20, 20), RectAt(60, 0, 20, 20), RectAt(20, 0, 40, 20)}, {RectAt(0, 0, 80, 20)}},
  };
  for (const Case& c : cases) {
    Region region;
    for (const Rect& r : c.rects) region.Add(r);
    EXPECT_EQ(region.Rects(), c.kept) << c.added;
    EXPECT_EQ(region.Empty(), c.kept.empty()) << c.added;
  }
}

TEST(RegionTest, ManyScatteredChangesKeepFewRectanglesThatCoverThemAll) {
  Region region;
  std::vector<Rect> added;
  for (int i = 0; i < 40; ++i) {
    const Rect r = RectAt(i * 37 % 600, i * 53 % 400, 10 + i % 7, 8 + i % 5);
    added.push_back(r);
    region.Add(r);
    EXPECT_LE(region.Rects().size(), Region::kMaxRects);
  }
  Rect bounds;
  for (const Rect& r : added) {
    bool covered = false;
    for (const Rect& kept : region.Rects()) covered = covered || platform::Intersect(kept, r) == r;
    EXPECT_TRUE(covered) << r.left << "," << r.top;
    bounds = platform::Union(bounds, r);
  }
  // Joining never reaches past what was added.
  for (const Rect& kept : region.Rects()) EXPECT_EQ(platform::Union(bounds, kept), bounds);
  region.Clear();
  EXPECT_TRUE(region.Empty());
}

}  // namespace
