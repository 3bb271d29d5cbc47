#include "platform/sdl/row_difference.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/sdl/wide_vectors.h"

namespace platform {
namespace {

// The bits of pixels `first` to `last` (excluded, at most 64 apart), copied over where they differ.
std::uint64_t TakeWord(const Color* next, Color* shown, int first, int last) {
  std::uint64_t bits = 0;
  for (int x = first; x < last; ++x) {
    if (next[x] == shown[x]) continue;
    bits |= std::uint64_t{1} << (x - first);
    shown[x] = next[x];
  }
  return bits;
}

#if VANTREL_WIDE_VECTORS
// The bits of the `groups` x 8 pixels (at most 64) from `x` on, eight compared at a time; eight
// that differ anywhere are stored over the eight shown.
__attribute__((target("avx2"))) std::uint64_t TakeGroupsWide(const Color* next, Color* shown, int x, int groups) {
  std::uint64_t bits = 0;
  for (int g = 0; g < groups; ++g) {
    const int i = x + 8 * g;
    const __m256i now = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(next + i));
    const __m256i was = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shown + i));
    const auto same = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(now, was))));
    const unsigned differ = ~same & 0xFFu;
    if (differ == 0) continue;
    bits |= std::uint64_t{differ} << (8 * g);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(shown + i), now);
  }
  return bits;
}
#endif

}  // namespace

void TakeRow(const Color* next, Color* shown, int count, std::span<std::uint64_t> differing) {
  int x = 0;
  std::size_t word = 0;
#if VANTREL_WIDE_VECTORS
  if (ProcessorIsWide()) {
    for (; x + 64 <= count; x += 64) differing[word++] = TakeGroupsWide(next, shown, x, 8);
    // The last word's whole groups of eight too, and the pixels past them one by one.
    if (x < count) {
      const int groups = (count - x) / 8;
      differing[word++] = TakeGroupsWide(next, shown, x, groups) | TakeWord(next, shown, x + 8 * groups, count) << (8 * groups);
    }
    return;
  }
#endif
  for (; x < count; x += 64) differing[word++] = TakeWord(next, shown, x, x + 64 <= count ? x + 64 : count);
}

int NextSet(std::span<const std::uint64_t> bits, int from, int count) {
  if (from >= count) return count;
  auto word = static_cast<std::size_t>(from / 64);
  std::uint64_t left = bits[word] & (~std::uint64_t{0} << (from % 64));
  while (left == 0) {
    if (++word == bits.size()) return count;
    left = bits[word];
  }
  const int found = static_cast<int>(word) * 64 + std::countr_zero(left);
  return found < count ? found : count;
}

void GapStarts(std::span<const std::uint64_t> differing, int gap, std::span<std::uint64_t> starts) {
  for (std::size_t w = 0; w < differing.size(); ++w) {
    const std::uint64_t same = ~differing[w];
    const std::uint64_t same_after = w + 1 < differing.size() ? ~differing[w + 1] : ~std::uint64_t{0};
    std::uint64_t run = same;
    for (int shift = 1; shift < gap; ++shift) run &= (same >> shift) | (same_after << (64 - shift));
    starts[w] = run;
  }
}

}  // namespace platform
