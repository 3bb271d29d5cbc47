#pragma once
// The art embedded in the program (portrait sheets, strips, map and battle pictures, cursors), looked
// up by resource name. Every image's pixels are stored packed; the game unpacks one when it needs it.
// The art is drawn at build time by vantrel-artgen (src/resources/artgen/).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/cursor.h"
#include "platform/geometry.h"
#include "resources/art_layout.h"
#include "resources/image.h"

namespace resources {

// Every embedded image, in the order the art generator draws them.
std::span<const Image> Images();

// The image named `name` (names match exactly, case included), or nullptr when there is none.
const Image* FindImage(std::string_view name);

// The packed pixels of the image `name`, or an empty span when there is none.
std::span<const std::uint8_t> Find(std::string_view name);

// Unpacks the image `name` into `out`. False when there is no such image or it does not decode;
// then `out` is left as it was and `error`, when given, says why.
bool LoadBitmap(std::string_view name, platform::Bitmap& out, std::string* error = nullptr);

// Cursors are 32 x 32 images in which fuchsia (0xFF00FF) pixels are transparent and every other
// pixel is opaque (kCursorSize, art_layout.h); the hotspot is the pixel under the mouse position.
inline constexpr platform::Color kCursorTransparent = platform::clFuchsia;

struct CursorArt {
  std::span<const std::uint8_t> pixels;  // packed; empty when there is no such cursor
  platform::Point hotspot;
};

// The cursor `name` (CURSOR1 .. CURSOR4); empty `pixels` when `name` is not an embedded cursor.
CursorArt FindCursor(std::string_view name);

// Unpacks the cursor `name` into `out` (picture, hotspot, fuchsia as the transparent colour). False
// when there is no such cursor or it does not decode; then `out` is left as it was and `error`,
// when given, says why.
bool LoadCursor(std::string_view name, platform::CursorShape& out, std::string* error = nullptr);

}  // namespace resources
