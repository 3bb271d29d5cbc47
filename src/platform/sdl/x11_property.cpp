/*
 * Reads lists of 32-bit items from window properties and sends requests to the window manager as
 * client messages. Both functions look the atom up by name at each call, creating it on a server
 * that lacks it.
 */
#include "platform/sdl/x11_property.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace platform {

std::vector<unsigned long> X11Items32(Display* display, Window window, const char* property, Atom type) {
  Atom found = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  std::vector<unsigned long> items;
  // At most 64 items are read, from the start of the property; another type or format gives an
  // empty list.
  if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 64, False, type, &found, &format,
                         &count, &after, &value) == Success &&
      value != nullptr && format == 32) {
    // Items of format 32 come as longs.
    const std::span<const unsigned long> listed(reinterpret_cast<const unsigned long*>(value), count);
    items.assign(listed.begin(), listed.end());
  }
  if (value != nullptr) XFree(value);
  return items;
}

void AskWindowManager(Display* display, Window window, const char* message, std::initializer_list<long> data) {
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(display, message, False);
  request.xclient.format = 32;
  // The message holds five longs: fewer leave the rest zero, more are cut off.
  std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), request.xclient.data.l);
  // Sent to the root, where the window manager listens with the redirect mask; the caller flushes.
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

}  // namespace platform
