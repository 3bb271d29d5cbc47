#pragma once
// A bitmap button: a push button with a glyph left of its caption. A kind other than Custom brings
// its standard glyph (a green check for OK and Yes, a red cross for Cancel, a red barred circle for
// No) and its modal result (1, 2, 6, 7).
#include <string>

#include "platform/bitmap.h"
#include "platform/button.h"

namespace platform {

enum class ButtonKind { Custom, Ok, Cancel, Yes, No };

class BitmapButton : public Button {
 public:
  BitmapButton(Control* parent, std::string name);

  ButtonKind Kind() const { return kind_; }
  void SetKind(ButtonKind kind);  // sets the kind's glyph and modal result
  const Bitmap& Glyph() const { return glyph_; }

 protected:
  void PaintContent(Canvas& canvas, const Rect& face, bool enabled, int shift) override;

 private:
  ButtonKind kind_ = ButtonKind::Custom;
  Bitmap glyph_;
};

}  // namespace platform
