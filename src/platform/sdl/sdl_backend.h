#pragma once
// The backend for players: one SDL window per visible form, sized to its client area and scaled by
// a whole factor on large screens, with mouse, keyboard, cursors and a short generated beep.
#include <memory>
#include <string>

#include "platform/backend.h"

namespace platform {

// Opens the display; nullptr with the reason in `error` when there is none. `scale` 0 chooses the
// factor from the screen size (the environment variable VANTREL_SCALE, 1..8, overrides it).
std::unique_ptr<Backend> OpenSdlBackend(std::string* error, int scale = 0);

}  // namespace platform
