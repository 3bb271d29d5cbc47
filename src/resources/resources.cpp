/*
 * Finds embedded images by name with a linear search of the table and unpacks them on request. The
 * lookups all go through FindImage, and LoadCursor gets its picture through LoadBitmap. Both
 * loaders build their result in a local object and move it to the caller only on success.
 */
#include "resources/resources.h"

#include <algorithm>
#include <utility>

#include "resources/embedded.h"
#include "resources/pixel_pack.h"

namespace resources {

std::span<const Image> Images() { return EmbeddedImages(); }

const Image* FindImage(std::string_view name) {
  std::span<const Image> images = EmbeddedImages();
  auto it = std::ranges::find(images, name, &Image::name);
  // The result points into the table, not to a copy; if a name occurred twice, the first entry
  // would win.
  return it == images.end() ? nullptr : &*it;
}

std::span<const std::uint8_t> Find(std::string_view name) {
  const Image* image = FindImage(name);
  return image ? image->pixels : std::span<const std::uint8_t>{};
}

bool LoadBitmap(std::string_view name, platform::Bitmap& out, std::string* error) {
  const Image* image = FindImage(name);
  if (!image) {
    if (error) *error = "no embedded image named \"" + std::string(name) + "\"";
    return false;
  }
  // The pixels can start unfilled because UnpackPixels returns true only when it has written every
  // one.
  platform::Bitmap picture = platform::Bitmap::Unfilled(image->width, image->height);
  if (!UnpackPixels(image->pixels, picture)) {
    if (error) *error = "embedded image \"" + std::string(name) + "\" does not unpack to its size";
    return false;
  }
  out = std::move(picture);
  return true;
}

CursorArt FindCursor(std::string_view name) {
  const Image* image = FindImage(name);
  if (!image || !image->IsCursor()) return {};
  return {image->pixels, image->hotspot};
}

bool LoadCursor(std::string_view name, platform::CursorShape& out, std::string* error) {
  const Image* image = FindImage(name);
  // An ordinary image's name is refused here too, since its hotspot keeps the default x of -1.
  if (!image || !image->IsCursor()) {
    if (error) *error = "no embedded cursor named \"" + std::string(name) + "\"";
    return false;
  }
  platform::CursorShape shape{{}, image->hotspot, kCursorTransparent};
  if (!LoadBitmap(name, shape.image, error)) return false;
  out = std::move(shape);
  return true;
}

}  // namespace resources
