#include "platform/sdl/window_fit.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

int ScaleToFit(Point client, const WindowFrame& frame, const Rect& usable) {
  const int room_x = usable.Width() - frame.left - frame.right;
  const int room_y = usable.Height() - frame.top - frame.bottom;
  if (client.x <= 0 || client.y <= 0) return 1;
  return std::clamp(std::min(room_x / client.x, room_y / client.y), 1, kMaxScale);
}

int ScaleToFit(Point client, std::span<const Rect> placed, const WindowFrame& frame, const Rect& usable) {
  int scale = ScaleToFit(client, frame, usable);
  // Such a window is moved onto the area where its spot would let it hang over an edge, as every
  // window is when it shows: it fits when, so moved, it lies wholly on the area.
  auto fits = [&frame, &usable](const Rect& r, int s) {
    const Point size{r.Width() * s, r.Height() * s};
    const Point at = ClipToArea(Point{r.left * s, r.top * s}, size, frame, usable);
    return at.x - frame.left >= usable.left && at.y - frame.top >= usable.top &&
           at.x + size.x + frame.right <= usable.right && at.y + size.y + frame.bottom <= usable.bottom;
  };
  for (const Rect& r : placed) {
    while (scale > 1 && !fits(r, scale)) --scale;
  }
  return scale;
}

namespace {

// One axis: the lowest and the highest client start that keep the framed window inside.
int ClipAxis(int wanted, int size, int before, int after, int area_start, int area_end) {
  const int lowest = area_start + before;
  const int highest = area_end - after - size;
  return std::max(std::min(wanted, highest), lowest);
}

}  // namespace

Point ClipToArea(Point wanted, Point size, const WindowFrame& frame, const Rect& usable) {
  return Point{ClipAxis(wanted.x, size.x, frame.left, frame.right, usable.left, usable.right),
               ClipAxis(wanted.y, size.y, frame.top, frame.bottom, usable.top, usable.bottom)};
}

Point PositionToAsk(Point client, Point offset) { return Point{client.x - offset.x, client.y - offset.y}; }

std::optional<Point> OffsetOfMove(Point asked, Point landed, const WindowFrame& frame) {
  const Point offset{landed.x - asked.x, landed.y - asked.y};
  if (offset.x < 0 || offset.y < 0 || offset.x > frame.left || offset.y > frame.top) return std::nullopt;
  return offset;
}

Point ConventionalOffset(const WindowFrame& frame) { return Point{frame.left, frame.top}; }

Rect AreaBesideStruts(const Rect& screen, Point root, std::span<const Strut> struts) {
  Rect area = screen;
  // A band counts where its span meets the monitor's side along that edge.
  auto counts = [](int width, int whole, int from, int to, int start, int end) {
    return width > 0 && width < whole && from <= to && from < end && to >= start;
  };
  for (const Strut& s : struts) {
    if (counts(s.left, root.x, s.left_from, s.left_to, screen.top, screen.bottom)) {
      area.left = std::max(area.left, s.left);
    }
    if (counts(s.right, root.x, s.right_from, s.right_to, screen.top, screen.bottom)) {
      area.right = std::min(area.right, root.x - s.right);
    }
    if (counts(s.top, root.y, s.top_from, s.top_to, screen.left, screen.right)) {
      area.top = std::max(area.top, s.top);
    }
    if (counts(s.bottom, root.y, s.bottom_from, s.bottom_to, screen.left, screen.right)) {
      area.bottom = std::min(area.bottom, root.y - s.bottom);
    }
  }
  return area.Empty() ? screen : area;
}

int ScaleFromText(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  char* end = nullptr;
  const long scale = std::strtol(text, &end, 10);
  if (*end != '\0' || scale < 1 || scale > kMaxScale) return 0;
  return static_cast<int>(scale);
}

}  // namespace platform
