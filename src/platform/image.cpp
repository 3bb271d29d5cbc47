/*
 * Holds a picture that may not exist yet. A maker waits in make_ until a read, a drawing call,
 * Opaque or Paint runs it through MakePicture. Changes pass through PictureChanged, which renews
 * the stamp and asks for a repaint; UnmarkedCanvas skips that step.
 */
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

void Image::MakePicture() const {
  if (!make_) return;
  // The maker is moved out and cleared before it runs, so a read of this picture from inside it
  // returns at once instead of recursing.
  const std::function<Bitmap()> make = std::move(make_);
  make_ = nullptr;
  picture_ = make();
}

Bitmap& Image::Picture() {
  MakePicture();
  // Marked before the caller draws, so fetch the picture anew for each round of drawing rather
  // than keeping the reference.
  PictureChanged();
  return picture_;
}

void Image::SetPicture(const Bitmap& picture) { SetPicture(Bitmap(picture)); }

void Image::SetPicture(Bitmap&& picture) {
  make_ = nullptr;
  picture_ = std::move(picture);
  PictureChanged();
}

void Image::SetPictureMaker(std::function<Bitmap()> make) {
  picture_ = Bitmap();
  make_ = std::move(make);
  PictureChanged();
}

Canvas& Image::PictureCanvas() {
  MakePicture();
  if (picture_.Empty()) picture_.Resize(Width(), Height(), clWhite);
  PictureChanged();
  return canvas_;
}

Canvas& Image::UnmarkedCanvas() {
  MakePicture();
  return canvas_;
}

bool Image::Opaque() const {
  MakePicture();
  return !picture_.Empty() && picture_.Width() >= Width() && picture_.Height() >= Height();
}

void Image::Paint(Canvas& canvas) {
  MakePicture();
  if (picture_.Empty()) return;
  // Only the part that is being repainted: a large picture mostly lies outside its view.
  const Rect part = Intersect(Rect{0, 0, picture_.Width(), picture_.Height()}, PaintClip());
  canvas.BitBlt(part.left, part.top, part.Width(), part.Height(), picture_, part.left, part.top, RasterOp::SrcCopy);
}

}  // namespace platform
