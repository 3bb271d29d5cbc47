#pragma once
// One embedded image: its resource name, its packed pixels (resources/pixel_pack.h) and its size; a
// cursor also has its hotspot.
// Kept apart from resources.h so that the generated table includes as little as possible.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/geometry.h"

namespace resources {

struct Image {
  std::string_view name;
  std::span<const std::uint8_t> pixels;
  int width = 0;
  int height = 0;
  platform::Point hotspot{-1, -1};  // the pixel under the mouse position; (-1, -1) when not a cursor

  bool IsCursor() const { return hotspot.x >= 0; }
};

}  // namespace resources
