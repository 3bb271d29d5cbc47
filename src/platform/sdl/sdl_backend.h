#pragma once
// The backend for players: one SDL window per visible form, sized to its client area and scaled by
// a whole factor on large screens, with mouse, keyboard, cursors and a short generated beep.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/backend.h"
#include "platform/geometry.h"

struct SDL_Window;

namespace platform {

class Form;

// Opens the display; nullptr with the reason in `error` when there is none. `scale` 0 chooses the
// factor from the screen size (the environment variable VANTREL_SCALE, 1..8, overrides it): the
// largest at which the game's main window and the windows of `placed` (client rectangles at their
// own spot on the screen, at factor 1) fit on the desktop.
std::unique_ptr<Backend> OpenSdlBackend(std::string* error, int scale = 0, std::span<const Rect> placed = {});

// What the SDL backend made of a form, for its tests: the form's window, and the window it made it
// transient for (nullptr for none, or on another backend).
SDL_Window* SdlWindowOf(Backend& backend, const Form& form);
SDL_Window* SdlOwnerOf(Backend& backend, const Form& form);

// The video driver SDL opened for the SDL backend ("x11", "dummy" and so on); empty for another backend.
std::string VideoDriverOf(Backend& backend);
// The screen pixels the SDL backend has sent to the display since it opened, each part of a frame
// counted at the window's scale, exposures included; 0 for another backend.
std::int64_t PixelsSentOf(Backend& backend);

}  // namespace platform
