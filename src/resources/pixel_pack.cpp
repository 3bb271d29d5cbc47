/*
 * Packs a bitmap's pixels into runs of literal pixels and repeats of earlier ones, and unpacks
 * them again. The packer walks the pixels once, takes the longest repeat among a few candidate
 * distances, and writes the literals still waiting before each repeat it emits. The unpacker
 * follows the control bytes to the end of the input and checks each length and offset before it
 * writes. Both directions use kShortestRepeat, so changing it makes data packed earlier
 * unreadable.
 */
#include "resources/pixel_pack.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace resources {
namespace {

using platform::Color;

constexpr int kMostLiterals = 128;
constexpr std::size_t kShortestRepeat = 2;
// Tied to the control byte: 0x80 + 129 - 2 is 255, the largest it can hold. One more would wrap to
// 0 and read back as a literal run.
constexpr std::size_t kLongestRepeat = 129;
constexpr int kHashBits = 16;

// Writes seven bits at a time, lowest first, with the high bit set while more follow: 300 becomes
// 0xAC, 0x02.
void PutNumber(std::vector<std::uint8_t>& out, std::size_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(value));
}

// Splits long runs: 300 pixels become runs of 128, 128 and 44. An empty range writes nothing, as
// when one repeat directly follows another.
void PutLiterals(std::vector<std::uint8_t>& out, const Color* pixels, std::size_t from, std::size_t to) {
  while (from < to) {
    const std::size_t count = std::min<std::size_t>(kMostLiterals, to - from);
    out.push_back(static_cast<std::uint8_t>(count - 1));
    for (std::size_t i = from; i < from + count; ++i) {
      out.push_back(static_cast<std::uint8_t>(pixels[i]));
      out.push_back(static_cast<std::uint8_t>(pixels[i] >> 8));
      out.push_back(static_cast<std::uint8_t>(pixels[i] >> 16));
    }
    from += count;
  }
}

// Reads two pixels, so `at` must not be the last one. Different pairs may share a slot; that costs
// only a missed repeat, since the pixels themselves are compared afterwards.
std::size_t HashOfPair(const Color* at) {
  const std::uint64_t pair = (static_cast<std::uint64_t>(at[0]) << 24) ^ at[1];
  return static_cast<std::size_t>((pair * 0x9E3779B97F4A7C15ull) >> (64 - kHashBits));
}

}  // namespace

std::vector<std::uint8_t> PackPixels(const platform::Bitmap& picture) {
  std::vector<std::uint8_t> out;
  // A picture of its own holds its pixels row after row, which the packing runs through as one.
  const std::size_t count = picture.Pixels().size();
  if (count == 0) return out;
  const Color* pixels = picture.Pixels().data();
  // The last place each pair of pixels was seen; the pixel before and the one above are tried too,
  // which is what flat colours and drawn art repeat most.
  std::vector<std::size_t> seen(std::size_t{1} << kHashBits, SIZE_MAX);
  std::size_t at = 0;
  // Pixels before `literals_from` are already in `out`; those from there up to `at` are waiting to
  // be written as literals.
  std::size_t literals_from = 0;
  while (at < count) {
    std::size_t best_length = 0;
    std::size_t best_offset = 0;
    const auto try_offset = [&](std::size_t offset) {
      if (offset == 0 || offset > at) return;
      std::size_t length = 0;
      while (at + length < count && length < kLongestRepeat && pixels[at + length] == pixels[at + length - offset]) {
        ++length;
      }
      // On a tie the earlier candidate stays, so the pixel just before, whose offset takes one
      // byte, wins over a longer distance.
      if (length > best_length) {
        best_length = length;
        best_offset = offset;
      }
    };
    try_offset(1);
    try_offset(static_cast<std::size_t>(picture.Width()));
    if (at + 1 < count) {
      // The old place must be tried before it is overwritten, or the distance would be 0. Pixels
      // skipped inside a repeat are not recorded.
      std::size_t& last = seen[HashOfPair(pixels + at)];
      if (last != SIZE_MAX) try_offset(at - last);
      last = at;
    }
    if (best_length < kShortestRepeat) {
      ++at;
      continue;
    }
    PutLiterals(out, pixels, literals_from, at);
    out.push_back(static_cast<std::uint8_t>(0x80 + best_length - kShortestRepeat));
    PutNumber(out, best_offset);
    at += best_length;
    literals_from = at;
  }
  PutLiterals(out, pixels, literals_from, count);
  return out;
}

bool UnpackPixels(std::span<const std::uint8_t> packed, platform::Bitmap& out) {
  const std::size_t count = out.Pixels().size();
  Color* const first = out.Pixels().data();
  std::size_t done = 0;
  const std::uint8_t* in = packed.data();
  const std::uint8_t* const end = in + packed.size();
  while (in < end) {
    const std::uint8_t control = *in++;
    if (control < 0x80) {
      const std::size_t length = control + 1u;
      // `done` never exceeds `count`, so the subtraction cannot wrap.
      if (length > count - done || static_cast<std::size_t>(end - in) < 3 * length) return false;
      for (std::size_t i = 0; i < length; ++i, in += 3) {
        first[done + i] = static_cast<Color>(in[0]) | (static_cast<Color>(in[1]) << 8) | (static_cast<Color>(in[2]) << 16);
      }
      done += length;
      continue;
    }
    const std::size_t length = control - 0x80u + kShortestRepeat;
    std::size_t offset = 0;
    for (int shift = 0;; shift += 7) {
      // Allows at most five offset bytes (shifts 0 to 28) and stops if the input ends within the
      // number.
      if (in == end || shift > 28) return false;
      const std::uint8_t byte = *in++;
      offset |= static_cast<std::size_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) break;
    }
    if (offset == 0 || offset > done || length > count - done) return false;
    Color* to = first + done;
    const Color* from = to - offset;
    // memcpy needs ranges that do not overlap. A shorter offset has to copy forwards one by one,
    // since it reads pixels this same loop wrote: offset 1 with length 5 spreads one pixel over
    // five.
    if (offset >= length) {
      std::memcpy(to, from, length * sizeof(Color));
    } else {
      for (std::size_t i = 0; i < length; ++i) to[i] = from[i];
    }
    done += length;
  }
  return done == count;
}

}  // namespace resources
