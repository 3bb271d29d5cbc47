/*
 * Ties one X connection to the object's lifetime; a failed open leaves the pointer null, and the
 * destructor skips it.
 */
#include "platform/sdl/x11_start_hold.h"

#include <X11/Xlib.h>

namespace platform {

struct X11StartHold::Connection {
  Display* display = nullptr;
};

X11StartHold::X11StartHold() : connection_(std::make_unique<Connection>()) {
  connection_->display = XOpenDisplay(nullptr);
}

X11StartHold::~X11StartHold() {
  if (connection_->display != nullptr) XCloseDisplay(connection_->display);
}

}  // namespace platform
