#include "platform/image.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

unsigned long long NewStamp() {
  static unsigned long long last = 0;
  return ++last;
}

}  // namespace

Image::Image(Control* parent, std::string name) : Control(parent, std::move(name)), stamp_(NewStamp()) {}

void Image::PictureChanged() {
  stamp_ = NewStamp();
  Invalidate();
}

Bitmap& Image::Picture() {
  PictureChanged();
  return picture_;
}

void Image::SetPicture(const Bitmap& picture) { SetPicture(Bitmap(picture)); }

void Image::SetPicture(Bitmap&& picture) {
  picture_ = std::move(picture);
  PictureChanged();
  ApplyAutoSize();
}

Canvas& Image::PictureCanvas() {
  if (picture_.Empty()) picture_.Resize(Width(), Height(), clWhite);
  PictureChanged();
  return canvas_;
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void Image::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Image::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  ApplyAutoSize();
}

void Image::ApplyAutoSize() {
  if (auto_size_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

Rect Image::PictureRect() const {
  if (stretch_) return Rect{0, 0, Width(), Height()};
  return RectAt(0, 0, picture_.Width(), picture_.Height());
}

bool Image::Opaque() const {
  if (picture_.Empty() || transparent_) return false;
  const Rect r = PictureRect();
  return r.left <= 0 && r.top <= 0 && r.right >= Width() && r.bottom >= Height();
}

void Image::Paint(Canvas& canvas) {
  if (picture_.Empty()) return;
  const Rect r = PictureRect();
  const Rect clip = PaintClip();
  if (!transparent_) {
    if (stretch_) {
      canvas.StretchDraw(r, picture_);
    } else {
      // Only the part that is being repainted: a large picture mostly lies outside its view.
      const Rect part = Intersect(r, clip);
      canvas.BitBlt(part.left, part.top, part.Width(), part.Height(), picture_, part.left - r.left, part.top - r.top,
                    RasterOp::SrcCopy);
    }
    return;
  }
  // Pixel by pixel, leaving out the key colour; a stretched picture samples the nearest pixel.
  const Color key = picture_.Pixel(0, picture_.Height() - 1);
  for (int y = std::max({r.top, clip.top, 0}); y < std::min({r.bottom, clip.bottom, Height()}); ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y - r.top) * picture_.Height() / r.Height());
    for (int x = std::max({r.left, clip.left, 0}); x < std::min({r.right, clip.right, Width()}); ++x) {
      const int sx = static_cast<int>(static_cast<long long>(x - r.left) * picture_.Width() / r.Width());
      const Color c = picture_.Pixel(sx, sy);
      if (c != key) canvas.SetPixel(x, y, c);
    }
  }
}

}  // namespace platform
