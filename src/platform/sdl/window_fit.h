#pragma once
// How the game's windows fit the desktop: the whole scale factor for the screen, and a window's
// position kept on the usable area. Pure arithmetic on sizes in screen pixels, so that it can be
// checked for any screen.
#include <optional>
#include <span>

#include "platform/geometry.h"

namespace platform {

// The frame a window system draws around a client area: the pixels it adds on each side.
struct WindowFrame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

inline constexpr int kMaxScale = 8;

// The largest whole factor 1..kMaxScale at which a client area of `client` pixels, with `frame`
// around it, fits inside `usable`; 1 when even that does not fit.
int ScaleToFit(Point client, const WindowFrame& frame, const Rect& usable);

// As above for a main window of `client` centred on the area, and at most as large as lets every
// window of `placed` fit too: client rectangles at factor 1 that show at their own spot (scaled,
// from the screen's corner), each with `frame` around it, moved onto the area where the spot would
// let it hang over an edge.
int ScaleToFit(Point client, std::span<const Rect> placed, const WindowFrame& frame, const Rect& usable);

// The client position nearest to `wanted` at which a client of `size` pixels with its frame lies
// inside `usable`; a window larger than the area keeps its frame's top left corner on the area's.
Point ClipToArea(Point wanted, Point size, const WindowFrame& frame, const Rect& usable);

// A window manager takes the position a program asks for a framed window in a way of its own:
// as the frame's top left corner, as the desktop conventions have it for windows that name no
// gravity (the client then lies the frame's left and top edges further in), as the client's own,
// or in between (twm counts its border but not its title bar). The client lands at the position
// asked plus an offset within the frame's left and top edges, the same for each move.

// The position to ask for so that the client lands at `client`, where the window manager adds
// `offset` to the position asked.
Point PositionToAsk(Point client, Point offset);

// The offset the window manager added to the position `asked`, from where the client `landed`
// with `frame` around it; none where it put the window elsewhere (placed it itself, or the user
// moved it).
std::optional<Point> OffsetOfMove(Point asked, Point landed, const WindowFrame& frame);

// The offset a window manager that follows the desktop conventions adds: the frame's left and top.
Point ConventionalOffset(const WindowFrame& frame);

// The room a panel or dock keeps for itself along the screen's edges, as it declares it: a band
// `left` pixels wide at the left edge, spanning rows `left_from`..`left_to` (inclusive), and so
// on for each edge; a band of width 0 keeps nothing.
struct Strut {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int left_from = 0;
  int left_to = 0;
  int right_from = 0;
  int right_to = 0;
  int top_from = 0;
  int top_to = 0;
  int bottom_from = 0;
  int bottom_to = 0;
};

// The part of `screen` (a monitor of the X screen of `root` pixels, in its coordinates) that lies
// on no panel: what is left when each band of `struts` that reaches over `screen` is cut off.
// A band as wide as the whole X screen or wider is taken as declaring nothing, and so are bands
// that together would leave nothing.
Rect AreaBesideStruts(const Rect& screen, Point root, std::span<const Strut> struts);

// The scale the player asked for in VANTREL_SCALE (1..kMaxScale); 0 when unset or out of range.
int ScaleFromText(const char* text);

}  // namespace platform
