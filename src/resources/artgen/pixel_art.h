#pragma once
// Pixel art written as rows of characters, one character a pixel, each character standing for a
// colour of a small palette. Crisp hand-placed pixels suit cursors, marks and icons.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace artgen {

// A fault in the art itself (an unknown palette key, rows of unequal length, a picture that does not
// fit); it stops the generator with its message.
class ArtError : public std::runtime_error {
 public:
  explicit ArtError(const std::string& what) : std::runtime_error(what) {}
};

struct PixelKey {
  char key;
  platform::Color color;
};

// Paints `rows` with its top left corner at (x, y).
void PaintPixelArt(platform::Bitmap& image, int x, int y, std::span<const std::string_view> rows,
                   std::span<const PixelKey> palette);

}  // namespace artgen
