#pragma once
// A bitmap button: the push button of the game's dialogue panels and sound list, painted as a
// standard button.
#include <string>

#include "platform/button.h"

namespace platform {

class BitmapButton : public Button {
 public:
  using Button::Button;
};

}  // namespace platform
