#pragma once
// The pixels of a row that differ from the row a window shows, found and copied over in one pass:
// the row shown is read once and written only where it changes, while it is in the cache.
#include <cstdint>
#include <span>

#include "platform/color.h"

namespace platform {

// The words of bits a row of `count` pixels takes, one bit a pixel.
constexpr int DifferenceWords(int count) { return (count + 63) / 64; }

// Compares the `count` pixels of `next` with those of `shown` and copies the differing ones into
// `shown`; pixel i's bit (i % 64 of word i / 64) of `differing` is set when it differed, and the
// bits past `count` are clear. `differing` holds DifferenceWords(count) words.
void TakeRow(const Color* next, Color* shown, int count, std::span<std::uint64_t> differing);

// The first pixel from `from` on whose bit is set in `bits`; `count` when none is before it.
int NextSet(std::span<const std::uint64_t> bits, int from, int count);

// Into `starts`, a bit for each pixel from which on `gap` pixels in a row do not differ (the pixels
// past `count` counting as not differing), from the differing pixels' bits `differing`.
void GapStarts(std::span<const std::uint64_t> differing, int gap, std::span<std::uint64_t> starts);

}  // namespace platform
