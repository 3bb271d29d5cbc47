/*
 * Gives an image a maker that looks its bitmap up by component name and falls back to a plain
 * fill.
 */
#include "ui/layout_picture.h"

#include <optional>
#include <string>

#include "resources/resources.h"

namespace {

// The full name goes first: imgGun_3, then imgGun. A name without digits alone after its last '_'
// gets no second try.
bool LoadFamilyPicture(const std::string& name, platform::Bitmap& picture) {
  if (resources::LoadBitmap(name, picture)) return true;
  const std::size_t mark = name.rfind('_');
  if (mark == std::string::npos || mark + 1 == name.size()) return false;
  if (name.find_first_not_of("0123456789", mark + 1) != std::string::npos) return false;
  return resources::LoadBitmap(name.substr(0, mark), picture);
}

}  // namespace

void LoadLayoutPicture(platform::Image& image, const platform::Color* fill, int width, int height) {
  // Everything is captured by value, the colour included, because the maker can run after the
  // caller's `fill` is gone.
  image.SetPictureMaker([name = image.Name(), width, height,
                         fill = fill != nullptr ? std::optional<platform::Color>(*fill) : std::nullopt] {
    platform::Bitmap picture;
    if (!LoadFamilyPicture(name, picture) && fill) picture = platform::Bitmap(width, height, *fill);
    return picture;
  });
}

// Reads the size now, so the image's bounds have to be set beforehand.
void LoadLayoutPicture(platform::Image& image, const platform::Color* fill) {
  LoadLayoutPicture(image, fill, image.Width(), image.Height());
}
