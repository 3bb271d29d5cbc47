#include "platform/sdl/row_difference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace platform_test {
namespace {

using platform::Color;

constexpr int kGap = 4;
constexpr int kGuard = 16;  // pixels past the row that must stay as they are

struct RowCase {
  int count;
  std::vector<int> differing;
};

// Rows whose lengths end inside a group of eight, on one, inside and on a word of 64, with
// differing pixels at the edges of groups and words and gaps that straddle a word's edge.
const RowCase kRows[] = {
    {1, {}},
    {1, {0}},
    {7, {0, 6}},
    {8, {7}},
    {9, {8}},
    {63, {0, 62}},
    {64, {63}},
    {64, {0, 60}},
    {65, {64}},
    {70, {61, 66}},
    {70, {59, 63, 69}},
    {98, {0, 1, 2, 40, 41, 63, 64, 95, 97}},
    {130, {60, 127, 128, 129}},
    {632, {0, 7, 8, 63, 64, 65, 300, 303, 307, 568, 575, 624, 631}},
};

std::uint64_t Bit(const std::vector<std::uint64_t>& words, int i) { return words[static_cast<std::size_t>(i / 64)] >> (i % 64) & 1; }

TEST(RowDifferenceTest, ARowGivesTheBitsOfItsDifferingPixelsTakesThemAndFindsTheirGaps) {
  for (const RowCase& c : kRows) {
    SCOPED_TRACE("row of " + std::to_string(c.count));
    const auto size = static_cast<std::size_t>(c.count + kGuard);
    std::vector<Color> shown(size);
    for (std::size_t i = 0; i < size; ++i) shown[i] = static_cast<Color>(i * 7919);
    std::vector<Color> next = shown;
    for (int i : c.differing) next[static_cast<std::size_t>(i)] ^= 0x808080u;
    // Past the row the frame differs too: nothing of it may be read as the row's or taken.
    for (int i = c.count; i < c.count + kGuard; ++i) next[static_cast<std::size_t>(i)] ^= 1u;
    const std::vector<Color> guard(shown.begin() + c.count, shown.end());

    std::vector<std::uint64_t> bits(static_cast<std::size_t>(platform::DifferenceWords(c.count)), ~std::uint64_t{0});
    platform::TakeRow(next.data(), shown.data(), c.count, bits);
    std::vector<std::uint64_t> gaps(bits.size());
    platform::GapStarts(bits, kGap, gaps);

    for (int i = 0; i < static_cast<int>(bits.size()) * 64; ++i) {
      const bool differs = std::find(c.differing.begin(), c.differing.end(), i) != c.differing.end();
      ASSERT_EQ(Bit(bits, i), differs ? 1u : 0u) << "pixel " << i;
      if (i >= c.count) continue;
      const auto later = std::lower_bound(c.differing.begin(), c.differing.end(), i);
      ASSERT_EQ(platform::NextSet(bits, i, c.count), later == c.differing.end() ? c.count : *later) << "from " << i;
      const bool gap_here = later == c.differing.end() || *later >= i + kGap;
      ASSERT_EQ(Bit(gaps, i), gap_here ? 1u : 0u) << "gap at " << i;
    }
    EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + c.count, next.begin()));
    EXPECT_TRUE(std::equal(guard.begin(), guard.end(), shown.begin() + c.count));
  }
}

}  // namespace
}  // namespace platform_test
