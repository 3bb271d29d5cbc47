#pragma once
// The form the embedded art is kept in: the picture's pixels, packed so that unpacking them runs at
// memory speed (PNG's inflating and unfiltering took most of the program's start).
//
// A stream of pixels row by row, each stored as three bytes R, G, B. A control byte c below 128
// is followed by c + 1 pixels as they are; from 128 on it repeats c - 126 pixels (2..129) that
// lie an offset back in the picture, the offset (1 = the pixel just before) following as a
// little-endian base-128 number. An offset shorter than the length repeats the pixels between.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap.h"

namespace resources {

// Packs the picture, a bitmap of its own (a window onto another packs as nothing); its pixels must be
// plain colours (no bits above 0xFFFFFF).
std::vector<std::uint8_t> PackPixels(const platform::Bitmap& picture);

// Unpacks `packed` into `out`, a bitmap of its own of the picture's size. False when the bytes do not
// make exactly that many pixels (`out` then holds what was unpacked before the fault).
bool UnpackPixels(std::span<const std::uint8_t> packed, platform::Bitmap& out);

}  // namespace resources
