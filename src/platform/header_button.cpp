#include "platform/header_button.h"

#include <utility>

#include "platform/look.h"

namespace platform {

HeaderButton::HeaderButton(Control* parent, std::string name) : SpeedButton(parent, std::move(name)) {}

void HeaderButton::Paint(Canvas& canvas) {
  const int w = Width();
  const int h = Height();
  look::Fill(canvas, Rect{0, 0, w, h}, look::kFace);
  // Held, the top and bottom lines change places; the right line stays as the divider.
  const bool held = Held() || Down();
  look::Fill(canvas, Rect{0, 0, w - 1, 1}, held ? look::kShadow : look::kHighlight);
  look::Fill(canvas, Rect{0, h - 1, w, h}, held ? look::kHighlight : look::kShadow);
  look::Fill(canvas, Rect{w - 1, 0, w, h}, look::kShadow);
  // A held header moves its caption down only: a caption as wide as the header has no column to
  // spare sideways.
  const int shift = held ? 1 : 0;
  look::DrawCaptionCentered(canvas, Rect{0, shift, w, h + shift}, Caption(), TextFont(), look::ShowsEnabled(*this));
}

}  // namespace platform
