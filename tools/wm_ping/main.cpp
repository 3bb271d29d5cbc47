// Watches whether a program still answers its window manager, as the desktop test needs to tell a
// game that stopped from one that is slow: once a second it sends the window a _NET_WM_PING, as a
// window manager does, and listens on the root window for the reply (a client answers a ping by
// sending the event back to the root, where SubstructureNotifyMask receives it).
//
//   vantrel-wm-ping WINDOW SECONDS
//
// Exits 0 when the window or the display goes away (the program ended, or its server did), 3
// after SECONDS without an answer to a ping, with one line on stdout saying since when, and 4 when
// the watch itself fails (it can no longer wait for the display), with a line on stderr saying why:
// a watch that cannot watch tells neither of the others.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int kHang = 3;
constexpr int kWatchFailed = 4;

// The window is gone once a request on it fails: the program destroyed it on its way out.
bool window_gone = false;

int OnXError(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow) window_gone = true;
  return 0;
}

// A lost display is the end of the program watched (its server was killed), not a hang.
int OnIoError(Display*) { _exit(0); }

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The timestamps of this watcher's pings: far above a server time of the first days, so that a
// window manager's own pings, and the program's answers to them, are never taken for ours.
constexpr long kStampBase = 0x40000000L;

void SendPing(Display* display, Window window, Atom protocols, Atom ping, long stamp) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = stamp;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vantrel-wm-ping WINDOW SECONDS\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const double limit = std::atof(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || window == 0 || limit <= 0) {
    std::fprintf(stderr, "vantrel-wm-ping: no display, or a bad window or time\n");
    return 2;
  }
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnIoError);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSelectInput(display, window, StructureNotifyMask);
  XSync(display, False);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);

  const double started = Now();
  std::vector<double> sent_at;  // when each ping was sent, by its stamp less kStampBase
  // The pings answered: an answer stands for those sent before it too, as a program reads its
  // events in order.
  long answered = 0;
  double next_ping = started;
  while (!window_gone) {
    const double now = Now();
    if (now >= next_ping) {
      SendPing(display, window, protocols, ping, kStampBase + static_cast<long>(sent_at.size()));
      sent_at.push_back(now);
      next_ping = now + 1.0;
    }
    const long sent = static_cast<long>(sent_at.size());
    const double unanswered_since = answered < sent ? sent_at[static_cast<size_t>(answered)] : 0;
    if (answered < sent && now - unanswered_since >= limit) {
      std::printf("no answer to the window manager's ping for %.1f s (since %.1f s after the watch began)\n",
                  now - unanswered_since, unanswered_since - started);
      std::fflush(stdout);
      return kHang;
    }
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == DestroyNotify && event.xdestroywindow.window == window) window_gone = true;
      if (event.type == ClientMessage && event.xclient.message_type == protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == ping && event.xclient.data.l[2] == static_cast<long>(window) &&
          event.xclient.data.l[1] >= kStampBase + answered && event.xclient.data.l[1] < kStampBase + sent) {
        answered = event.xclient.data.l[1] - kStampBase + 1;
      }
    }
    pollfd wait{ConnectionNumber(display), POLLIN, 0};
    const int timeout_ms = static_cast<int>((next_ping - Now()) * 1000) + 1;
    if (poll(&wait, 1, timeout_ms > 0 ? timeout_ms : 0) < 0 && errno != EINTR) {
      std::fprintf(stderr, "vantrel-wm-ping: cannot wait for the display: %s\n", std::strerror(errno));
      return kWatchFailed;
    }
    if (wait.revents & (POLLHUP | POLLERR)) return 0;
  }
  return 0;
}
