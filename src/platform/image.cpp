#include "platform/image.h"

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
}

Canvas& Image::PictureCanvas() {
  if (picture_.Empty()) picture_.Resize(Width(), Height(), clWhite);
  PictureChanged();
  return canvas_;
}

bool Image::Opaque() const {
  return !picture_.Empty() && picture_.Width() >= Width() && picture_.Height() >= Height();
}

void Image::Paint(Canvas& canvas) {
  if (picture_.Empty()) return;
  // Only the part that is being repainted: a large picture mostly lies outside its view.
  const Rect part = Intersect(Rect{0, 0, picture_.Width(), picture_.Height()}, PaintClip());
  canvas.BitBlt(part.left, part.top, part.Width(), part.Height(), picture_, part.left, part.top, RasterOp::SrcCopy);
}

}  // namespace platform
