#pragma once
// An image control: a picture of its own with a canvas to draw on, shown at the control's top-left
// corner (the part beyond the control is cut off).
#include <functional>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control.h"

namespace platform {

class Image : public Control {
 public:
  Image(Control* parent, std::string name);

  // The picture. Drawing on it through these shows at the next frame; reading it through the const
  // overload marks nothing changed.
  Bitmap& Picture();
  const Bitmap& Picture() const {
    MakePicture();
    return picture_;
  }
  // Changes each time the picture may have been changed through this control (a number never
  // given out before, for any image), so that a drawing made from it can be kept and reused.
  unsigned long long PictureStamp() const { return stamp_; }
  void SetPicture(const Bitmap& picture);  // copies
  void SetPicture(Bitmap&& picture);       // takes the pixels over without copying them
  // The picture as the routine that makes it, called when the picture is first needed (shown,
  // read, drawn on): a picture that only later screens show costs nothing until then. The
  // canvas's pen, brush and font may be set before (PictureFont).
  void SetPictureMaker(std::function<Bitmap()> make);
  // The canvas on the picture; an image without a picture first gets a white one of its own size.
  Canvas& PictureCanvas();
  // The canvas for reading its state (pen, brush, font): marks nothing changed.
  const Canvas& PictureCanvas() const { return canvas_; }
  // The canvas for drawing whose repaint the caller asks for itself (Invalidate, MarkAreaStale):
  // it marks nothing changed.
  Canvas& UnmarkedCanvas();
  // The canvas's font, set without the picture made or anything marked changed.
  Font& PictureFont() { return canvas_.font; }

  void Paint(Canvas& canvas) override;
  bool Opaque() const override;

 private:
  void PictureChanged();  // a new stamp, and a repaint of the control
  void MakePicture() const;  // when it is still to be made

  // Made on first need from a const reader too: the picture shown is the same either way.
  mutable Bitmap picture_;
  mutable std::function<Bitmap()> make_;
  Canvas canvas_{picture_};
  unsigned long long stamp_ = 0;
};

}  // namespace platform
