// Asks a window to close as a window manager's close button does, for the desktop test under a
// window manager that has no close key of its own (twm's is a menu entry and a click): it sends the
// window the WM_DELETE_WINDOW message of its WM_PROTOCOLS.
//
//   vantrel-wm-close WINDOW
//
// Exits 0 once the message is sent, 2 when there is no display or the window does not take the
// message.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vantrel-wm-close WINDOW\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || window == 0) {
    std::fprintf(stderr, "vantrel-wm-close: no display, or a bad window\n");
    return 2;
  }
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Atom* taken = nullptr;
  int count = 0;
  bool takes = false;
  if (XGetWMProtocols(display, window, &taken, &count) != 0) {
    for (int i = 0; i < count; ++i) takes = takes || taken[i] == delete_window;
    XFree(taken);
  }
  if (!takes) {
    std::fprintf(stderr, "vantrel-wm-close: window %s does not take WM_DELETE_WINDOW\n", argv[1]);
    return 2;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(delete_window);
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return 0;
}
