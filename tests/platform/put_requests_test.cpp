#include "platform/sdl/put_requests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform_test {
namespace {

using platform::Rect;

std::int64_t AreaOf(const Rect& r) { return static_cast<std::int64_t>(r.Width()) * r.Height(); }

// The first pixel of `given` that no rectangle of `gathered` holds, as "x,y"; "" when none.
std::string Uncovered(const std::vector<Rect>& given, const std::vector<Rect>& gathered) {
  for (const Rect& r : given) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        bool held = false;
        for (const Rect& g : gathered) held = held || (x >= g.left && x < g.right && y >= g.top && y < g.bottom);
        if (!held) return std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

TEST(PutRequestsTest, PartsCloseTogetherGoAsOneAndPartsApartStayApart) {
  struct Case {
    const char* what;
    std::vector<Rect> parts;
    std::int64_t request_pixels;
    std::vector<Rect> gathered;  // in the order of their tops
  };
  const std::vector<Case> cases = {
      {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 1, {{0, 0, 20, 10}}},
      {"a gap cheaper than a request", {{0, 0, 10, 10}, {12, 0, 22, 10}}, 21, {{0, 0, 22, 10}}},
      {"a gap as dear as a request", {{0, 0, 10, 10}, {12, 0, 22, 10}}, 20, {{0, 0, 10, 10}, {12, 0, 22, 10}}},
      {"far apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, 1000, {{0, 0, 10, 10}, {100, 100, 110, 110}}},
      {"one inside another", {{2, 2, 4, 4}, {0, 0, 10, 10}}, 1, {{0, 0, 10, 10}}},
      // The last two go as one, which then reaches the second, weighed against each of them alone
      // before.
      {"a union that reaches one weighed before",
       {{9, 22, 14, 31}, {11, 5, 23, 17}, {23, 14, 33, 16}, {27, 3, 37, 12}},
       100,
       {{11, 3, 37, 17}, {9, 22, 14, 31}}},
      {"an outline's four edges", {{0, 0, 40, 1}, {0, 39, 40, 40}, {0, 1, 1, 39}, {39, 1, 40, 39}}, 100,
       {{0, 0, 40, 1}, {0, 1, 1, 39}, {39, 1, 40, 39}, {0, 39, 40, 40}}},
  };
  for (const Case& c : cases) {
    std::vector<Rect> parts = c.parts;
    platform::GatherRequests(parts, c.request_pixels);
    EXPECT_EQ(parts, c.gathered) << c.what;
  }
}

// Any parts: every pixel given is still sent, and no two rectangles are left whose union would cost
// less than a request.
TEST(PutRequestsTest, EveryPixelStaysAndNoCheaperPairIsLeft) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> place(0, 90);
  std::uniform_int_distribution<int> size(1, 12);
  std::uniform_int_distribution<int> count(1, 14);
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<Rect> given;
    for (int n = count(random); n > 0; --n) given.push_back(platform::RectAt(place(random), place(random), size(random), size(random)));
    const std::int64_t request_pixels = size(random) * 10;
    std::vector<Rect> parts = given;
    platform::GatherRequests(parts, request_pixels);
    ASSERT_EQ(Uncovered(given, parts), "") << "trial " << trial;
    std::int64_t given_area = 0;
    for (const Rect& r : given) given_area += AreaOf(r);
    std::int64_t sent_area = 0;
    for (const Rect& r : parts) sent_area += AreaOf(r);
    // Each gathering adds fewer than a request's pixels.
    EXPECT_LT(sent_area, given_area + static_cast<std::int64_t>(given.size() - parts.size() + 1) * request_pixels) << "trial " << trial;
    for (std::size_t a = 0; a < parts.size(); ++a) {
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        EXPECT_GE(AreaOf(platform::Union(parts[a], parts[b])) - AreaOf(parts[a]) - AreaOf(parts[b]), request_pixels)
            << "trial " << trial << ": " << a << " and " << b;
      }
    }
  }
}

}  // namespace
}  // namespace platform_test
