#include "platform/sdl/display_lost.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace platform {
namespace {

// Xlib calls this when the display has gone. Returning would let Xlib exit through the program's
// destructors, which ask the dead display to close the windows and wait for its answer for ever:
// the program ends here instead. Nothing is saved on exit anyway.
int OnDisplayLost(Display*) {
  static constexpr char kMessage[] = "vantrel: the connection to the display was lost; the game ends\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  ::_exit(1);
}

}  // namespace

void EndWhenTheX11DisplayIsLost() { XSetIOErrorHandler(OnDisplayLost); }

}  // namespace platform
