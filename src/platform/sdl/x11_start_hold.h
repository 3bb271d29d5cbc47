#pragma once
// A connection to the X display held while SDL starts its video. SDL's start first connects to
// the D-Bus session bus, and where there is none, D-Bus starts one through its launcher, which
// connects to the X display to publish the bus and then leaves it. An X server that its last
// client leaves resets, and a connection that arrives meanwhile is closed at once: the game's
// own, opened a moment later, found no display on a display that works (a virtual X server
// without a window manager, with no user bus). Held open across the start, this connection
// keeps the server from resetting under the game.
#include <memory>

namespace platform {

class X11StartHold {
 public:
  // Connects to the display DISPLAY names; holds nothing where none answers.
  X11StartHold();
  ~X11StartHold();
  X11StartHold(const X11StartHold&) = delete;
  X11StartHold& operator=(const X11StartHold&) = delete;

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace platform
