/*
 * Runs a painter on a new bitmap of its registered size, after a separate check that stops at the
 * first unusable catalogue row.
 */
#include "resources/artgen/draw_image.h"

#include <set>
#include <string>

#include "resources/artgen/pixel_art.h"
#include "resources/tools/manifest.h"

namespace artgen {

platform::Bitmap DrawImage(const ArtImage& art) {
  platform::Bitmap image(art.width, art.height);
  art.paint(image);
  // The manifest records the registered size, so a picture of another size would contradict its
  // own entry.
  if (image.Width() != art.width || image.Height() != art.height)
    throw ArtError(std::string(art.name) + ": the painter changed the picture's size");
  return image;
}

void CheckCatalogue(std::span<const ArtImage> catalogue) {
  std::set<std::string_view> names;
  for (const ArtImage& art : catalogue) {
    std::string name(art.name);
    if (!arttools::IsValidResourceName(art.name)) throw ArtError("bad resource name \"" + name + "\"");
    if (!names.insert(art.name).second) throw ArtError(name + " is registered twice");
    if (art.width <= 0 || art.height <= 0 || !art.paint) throw ArtError(name + ": no size or no painter");
    // (-1, -1) stands for no hotspot; (-1, 0) is neither that nor inside the picture and is
    // refused.
    bool plain = art.hotspot.x == -1 && art.hotspot.y == -1;
    bool inside = platform::RectAt(0, 0, art.width, art.height).Contains(art.hotspot);
    if (!plain && !inside) throw ArtError(name + ": the hotspot lies outside the picture");
  }
}

}  // namespace artgen
