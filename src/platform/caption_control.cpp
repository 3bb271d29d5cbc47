/*
 * Both setters store the value, invalidate, then call TextChanged; an equal caption returns early,
 * a font is never compared.
 */
#include "platform/caption_control.h"

#include <utility>

namespace platform {

void CaptionControl::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Invalidate();
  TextChanged();
}

void CaptionControl::SetTextFont(const Font& font) {
  font_ = font;
  Invalidate();
  TextChanged();
}

}  // namespace platform
