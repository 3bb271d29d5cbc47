#pragma once
// A column header over a list: a speed button framed by single lines, a light one along its top and
// shaded ones along its bottom and its right side, the line it shares with the next header. A
// header as narrow as its caption (two double-byte glyphs in 24 px) then shows every glyph whole:
// the glyphs' ink lies beside the lines, never on them.
#include <string>

#include "platform/speed_button.h"

namespace platform {

class HeaderButton : public SpeedButton {
 public:
  HeaderButton(Control* parent, std::string name);

  void Paint(Canvas& canvas) override;
};

}  // namespace platform
