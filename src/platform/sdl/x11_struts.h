#pragma once
// The part of an X screen that windows may use where the window manager reports no work area
// (awesome, twm): the screen less the room its panels and docks keep for themselves, as each
// declares it on its own top-level window.
#include <SDL2/SDL.h>

#include "platform/geometry.h"

namespace platform {

// The part of `screen` (a monitor of the X screen, in its coordinates) beside the panels; false
// where the window manager reports a work area of its own (which SDL reads), or no X display
// answers.
bool X11AreaBesidePanels(const Rect& screen, Rect& area);

// The top-level window (a panel among them, or a frame) that `message` reports shown or hidden,
// which the program sees once it watches the stacking; 0 for any other message.
unsigned long TopLevelShownOrHidden(const SDL_SysWMmsg& message);

// Whether `message` reports a new work area from the window manager, or the screen's new size.
bool ReportsWorkAreaChange(const SDL_SysWMmsg& message);

}  // namespace platform
