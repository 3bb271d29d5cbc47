#include "platform/sdl/shown_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform_test {
namespace {

using platform::Bitmap;
using platform::Rect;

constexpr int kWidth = 80;
constexpr int kHeight = 50;

// A picture with a colour for every pixel, as a painted window has.
Bitmap Base() {
  Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) picture.SetPixel(x, y, static_cast<platform::Color>(x * 3 + y * 1000));
  }
  return picture;
}

std::int64_t AreaOf(std::span<const Rect> rects) {
  std::int64_t area = 0;
  for (const Rect& r : rects) area += static_cast<std::int64_t>(r.Width()) * r.Height();
  return area;
}

// The first pixel where `a` and `b` differ that no rectangle of `sent` holds, as "x,y"; "" when none.
std::string UncoveredDifference(const Bitmap& a, const Bitmap& b, std::span<const Rect> sent) {
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
      bool held = false;
      for (const Rect& r : sent) held = held || r.Contains({x, y});
      if (!held) return std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

std::int64_t Differing(const Bitmap& a, const Bitmap& b) {
  std::int64_t count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
  }
  return count;
}

void Fill(Bitmap& picture, const Rect& area, platform::Color colour) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) picture.SetPixel(x, y, colour);
  }
}

// A square outline, as a marker on the map is drawn.
void Outline(Bitmap& picture, const Rect& area, platform::Color colour) {
  Fill(picture, Rect{area.left, area.top, area.right, area.top + 1}, colour);
  Fill(picture, Rect{area.left, area.bottom - 1, area.right, area.bottom}, colour);
  Fill(picture, Rect{area.left, area.top, area.left + 1, area.bottom}, colour);
  Fill(picture, Rect{area.right - 1, area.top, area.right, area.bottom}, colour);
}

struct ChangeCase {
  const char* what;
  std::function<void(Bitmap&)> change;
  std::vector<Rect> repainted;  // the parts the frame says it painted
  std::int64_t area;            // the pixels the rectangles given hold
};

const ChangeCase kChanges[] = {
    {"nothing differs", [](Bitmap&) {}, {Rect{0, 0, kWidth, kHeight}}, 0},
    {"one pixel", [](Bitmap& p) { p.SetPixel(33, 21, 7); }, {Rect{0, 0, kWidth, kHeight}}, 1},
    {"a filled block inside a larger repaint", [](Bitmap& p) { Fill(p, Rect{10, 5, 20, 11}, 9); },
     {Rect{2, 2, 60, 40}}, 60},
    {"two pixels far apart in a row", [](Bitmap& p) { p.SetPixel(3, 4, 1); p.SetPixel(70, 4, 1); },
     {Rect{0, 0, kWidth, kHeight}}, 2},
    {"two pixels close in a row", [](Bitmap& p) { p.SetPixel(30, 4, 1); p.SetPixel(34, 4, 1); },
     {Rect{0, 0, kWidth, kHeight}}, 5},
    {"two overlapping repaints of one change", [](Bitmap& p) { Fill(p, Rect{10, 10, 30, 20}, 9); },
     {Rect{0, 0, 25, 25}, Rect{15, 5, 40, 30}}, 200},
};

TEST(ShownPictureTest, AFrameGivesOnlyTheRectanglesWhereItsPixelsDiffer) {
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.what);
    platform::ShownPicture shown;
    const Bitmap base = Base();
    const Rect whole{0, 0, kWidth, kHeight};
    const std::span<const Rect> first = shown.Take(base, std::span(&whole, 1));
    EXPECT_EQ(std::vector<Rect>(first.begin(), first.end()), std::vector<Rect>{whole}) << "the first frame is all new";
    Bitmap next = base;
    c.change(next);
    const std::span<const Rect> sent = shown.Take(next, c.repainted);
    EXPECT_EQ(UncoveredDifference(base, next, sent), "");
    EXPECT_EQ(AreaOf(sent), c.area);
    EXPECT_TRUE(shown.Picture() == next);
  }
}

// A marker shaken sideways a pixel at a time and an outline moved about: what is sent stays close
// to the pixels that changed, frame after frame, and the picture kept is always the frame's.
TEST(ShownPictureTest, AMovingOutlineSendsLittleMoreThanThePixelsThatChanged) {
  platform::ShownPicture shown;
  Bitmap frame = Base();
  const Rect whole{0, 0, kWidth, kHeight};
  shown.Take(frame, std::span(&whole, 1));
  std::mt19937 random(59);
  std::int64_t changed = 0;
  std::int64_t sent = 0;
  for (int step = 0; step < 200; ++step) {
    Bitmap next = Base();
    const int x = 10 + static_cast<int>(random() % 3) + (step % 20);
    const int y = 8 + static_cast<int>(random() % 3) + (step % 15);
    Outline(next, platform::RectAt(x, y, 24, 18), 0xFFFFFF);
    Fill(next, platform::RectAt(x + 6, y + 5, 10, 6), 0x0000FF);
    const Rect repainted = Intersect(platform::RectAt(x - 4, y - 4, 34, 28), whole);
    // The repaint covers the old place too, as a form repaints what it moved from.
    const Rect both[] = {repainted, Rect{0, 0, kWidth, kHeight}};
    const std::span<const Rect> parts = shown.Take(next, both);
    EXPECT_EQ(UncoveredDifference(frame, next, parts), "") << "step " << step;
    changed += Differing(frame, next);
    sent += AreaOf(parts);
    ASSERT_TRUE(shown.Picture() == next) << "step " << step;
    frame = next;
  }
  EXPECT_LE(sent, changed * 3 / 2) << sent << " pixels sent for " << changed << " changed";
}

TEST(ShownPictureTest, AFrameOfAnotherSizeIsSentWhole) {
  platform::ShownPicture shown;
  const Rect small{0, 0, 30, 20};
  shown.Take(Bitmap(30, 20), std::span(&small, 1));
  const Bitmap larger = Base();
  const Rect part{0, 0, 5, 5};
  const std::span<const Rect> sent = shown.Take(larger, std::span(&part, 1));
  EXPECT_EQ(std::vector<Rect>(sent.begin(), sent.end()), (std::vector<Rect>{Rect{0, 0, kWidth, kHeight}}));
  EXPECT_TRUE(shown.Picture() == larger);
}

}  // namespace
}  // namespace platform_test
