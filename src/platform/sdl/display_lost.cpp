#include "platform/sdl/display_lost.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <utility>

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

// A refused request leaves the connection as it was: the request did nothing, and the windows
// and the game go on. Each kind (the error and the request it answers) is told once, so that a
// refusal repeated at every frame does not fill the terminal.
int OnRequestRefused(Display* display, XErrorEvent* error) {
  static std::set<std::pair<int, int>> told;
  if (!told.emplace(error->error_code, error->request_code).second) return 0;
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "vantrel: the display refused a request (%s; request %d.%d, resource 0x%lx); the game goes on\n",
               text, error->request_code, error->minor_code, error->resourceid);
  return 0;
}

}  // namespace

void EndWhenTheX11DisplayIsLost() {
  // A write to a server that has gone raises SIGPIPE, which would end the program by a signal
  // before Xlib learns that the connection is broken; ignored, the write fails and Xlib calls the
  // handler.
  ::signal(SIGPIPE, SIG_IGN);
  XSetIOErrorHandler(OnDisplayLost);
}

void ReportX11ErrorsAndGoOn() { XSetErrorHandler(OnRequestRefused); }

}  // namespace platform
