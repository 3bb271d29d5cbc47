#include "resources/artgen/window_icon.h"

#include "platform/color.h"
#include "resources/artgen/shapes.h"

namespace artgen {

void PaintWindowIcon(platform::Bitmap& image) {
  using platform::Rgb;
  image.Resize(image.Width(), image.Height(), platform::clFuchsia);
  const Placement at{{0, 0}, kWindowIconSize / 48.0};
  // The disc: a dark gold rim, a gold ring, the lacquer-red field.
  FillEllipse(image, at(24, 24), at(23.5), at(23.5), Rgb(96, 64, 16));
  FillEllipse(image, at(24, 24), at(22), at(22), Rgb(232, 184, 64));
  FillEllipse(image, at(24, 24), at(19), at(19), Rgb(150, 28, 20));
  // Green hills under the banner.
  const Vec hills[] = {at(7, 33), at(15, 28), at(22, 31), at(31, 26), at(41, 33), at(38, 39), at(24, 43), at(10, 39)};
  DrawPolygon(image, hills, Rgb(64, 128, 56), Rgb(32, 72, 32));
  // The pole with its gold tip.
  StrokeLine(image, at(16, 9), at(16, 40), Rgb(96, 56, 24), 3);
  FillEllipse(image, at(16, 8), at(2.2), at(2.2), Rgb(248, 216, 96));
  // The swallow-tailed banner, cream with a teal border and a black emblem.
  const Vec banner[] = {at(17, 10), at(37, 10), at(33, 16.5), at(37, 23), at(17, 23)};
  DrawPolygon(image, banner, Rgb(244, 236, 208), Rgb(0, 112, 112));
  FillEllipse(image, at(25, 16.5), at(4.2), at(4.2), Rgb(24, 24, 32));
  FillEllipse(image, at(25, 16.5), at(2), at(2), Rgb(232, 184, 64));
}

}  // namespace artgen
