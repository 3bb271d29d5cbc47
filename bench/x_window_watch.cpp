/*
 * Looks at another process's window from outside, over an X connection of its own. Open makes the
 * connection, FindWindow picks a window by its owner's pid and its size, and Shows compares that
 * window's pixels with an expected picture. The window id passes from one to the other through the
 * caller, and nothing about it is kept between calls.
 */
#include "x_window_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bench {

struct XWindowWatch::Connection {
  Display* display = nullptr;
  Atom pid_atom = None;
  ~Connection() {
    if (display != nullptr) XCloseDisplay(display);
  }
};

XWindowWatch::XWindowWatch(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

// Defined here, where Connection is a complete type, as the unique_ptr needs to delete it.
XWindowWatch::~XWindowWatch() = default;

std::unique_ptr<XWindowWatch> XWindowWatch::Open() {
  auto connection = std::make_unique<Connection>();
  connection->display = XOpenDisplay(nullptr);
  if (connection->display == nullptr) return nullptr;
  // False has the atom created if no client has used the name yet.
  connection->pid_atom = XInternAtom(connection->display, "_NET_WM_PID", False);
  return std::unique_ptr<XWindowWatch>(new XWindowWatch(std::move(connection)));
}

unsigned long XWindowWatch::FindWindow(pid_t pid, int width, int height) {
  Display* display = connection_->display;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // Lists only the root's direct children; windows nested deeper are not searched.
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
  unsigned long found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool told = XGetWindowProperty(display, children[i], connection_->pid_atom, 0, 1, False, XA_CARDINAL, &type,
                                         &format, &items, &left, &data) == Success &&
                      data != nullptr && format == 32 && items == 1;
    // Xlib hands out format 32 items as longs, even where a long has 64 bits, hence the cast.
    const bool its = told && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data != nullptr) XFree(data);
    XWindowAttributes attributes;
    // A window not yet viewable is passed over: XGetImage on it would raise an X error instead of
    // returning a picture.
    if (its && XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
        attributes.width == width && attributes.height == height) {
      found = children[i];
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool XWindowWatch::Shows(unsigned long window, const std::vector<std::uint32_t>& expected, int width, int height) {
  Display* display = connection_->display;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool same = true;
  for (int y = 0; y < height && same; ++y) {
    for (int x = 0; x < width; ++x) {
      // The mask drops the bits above the 24 of colour. Rows lie one after another in `expected`:
      // at width 640, x 2 of row 1 is entry 642.
      if ((XGetPixel(image, x, y) & 0xFFFFFFu) != expected[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]) {
        same = false;
        break;
      }
    }
  }
  XDestroyImage(image);
  return same;
}

}  // namespace bench
