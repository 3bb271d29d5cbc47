#pragma once
// Where the program's X windows stand in the X server's tree of windows, as the server's reports
// tell it: mapped or not, on the root window or held by a window manager's frame, and the root's
// child that holds each (the frame, or the window itself), where each stands and the order of the
// root's children in the stack. Asking the server costs a round trip
// each time, and the program asks at each window it shows, raises or finds moved; the reports come
// anyway (the program watches the root's children and SDL its own windows). Where the reports
// cannot tell (a frame held inside another window, a window withdrawn before its last showing was
// reported), the answer is left open and the caller asks the server.
#include <SDL2/SDL.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/window_fit.h"

namespace platform {

// Where a window stands as the reports tell: its client area's top left corner on the root, and
// the edges of the frame around it where a window manager's frame holds it.
struct X11ReportedPlace {
  Point client;
  std::optional<WindowFrame> frame;
};

class X11WindowTree {
 public:
  // A window of the program's, just made on the root window.
  void Add(unsigned long window);
  // The program asked for `window` on screen, or off screen, in its request numbered `serial`: a
  // report from before then tells nothing of the window's state after it.
  void MapAsked(unsigned long window, unsigned long serial);
  void Withdrawn(unsigned long window, unsigned long serial);
  // Takes in what `message` reports.
  void Note(const SDL_SysWMmsg& message);

  // Whether `window` is viewable (it and every window holding it mapped); unset where the
  // reports do not tell.
  std::optional<bool> Viewable(unsigned long window) const;
  // Whether a window other than the root holds `window`; unset where the reports do not tell.
  std::optional<bool> Framed(unsigned long window) const;
  // The root's child that holds `window`; 0 where the reports do not tell.
  unsigned long TopLevel(unsigned long window) const;
  // Whether `window` is one of the program's windows or the root's child holding one.
  bool HoldsOwn(unsigned long window) const;
  // Where `window` stood at the latest report read: unset where the reports do not tell (the
  // window not reported viewable, its place or its frame's not reported since it was made, or its
  // frame held inside another window).
  std::optional<X11ReportedPlace> Place(unsigned long window) const;

  // The root's children from the bottom of the stack up, as the server's answer taken in last and
  // the reports since tell; null before any answer, and once a report names a window the order does
  // not hold (then the server is asked again).
  const std::vector<unsigned long>* Stacking() const { return stacking_ ? &*stacking_ : nullptr; }
  // The server's list of the root's children, asked in the program's request numbered `serial`:
  // the reports from before it are in the list already.
  void TakeStacking(std::vector<unsigned long> children, unsigned long serial);

 private:
  void NoteStacking(const SDL_SysWMmsg& message);
  // A window's place in its parent and its size, as its last real report of them said.
  struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int border = 0;
  };
  struct Own {
    unsigned long parent = 0;  // 0: the root window
    unsigned long top = 0;     // the root's child holding the window, 0 where unknown
    bool mapped = false;
    // Asked on screen, and the report of its mapping not seen yet.
    bool map_unreported = false;
    unsigned long reports_from = 0;  // the first serial whose reports count
    std::optional<Geometry> geometry;  // in its parent
  };
  std::map<unsigned long, Own> own_;
  // The root's children made since the program watched them, and those mapped.
  std::set<unsigned long> root_children_;
  std::set<unsigned long> mapped_tops_;
  // The places of the root's children the reports told of since the program watched them.
  std::map<unsigned long, Geometry> top_geometry_;
  std::optional<std::vector<unsigned long>> stacking_;
  unsigned long stacking_from_ = 0;  // the first serial whose reports change the stacking
};

}  // namespace platform
