#include "platform/render.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "platform/canvas.h"
#include "platform/control.h"

namespace platform {
namespace {

// One scratch surface per nesting depth, kept from frame to frame so that a redraw allocates nothing.
std::deque<Bitmap>& ScratchSurfaces() {
  static std::deque<Bitmap> surfaces;
  return surfaces;
}

Rect Intersect(const Rect& a, const Rect& b) {
  return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// Copies the `area` of `from` (in `from`'s coordinates) to `to`, shifted by `shift`.
void CopyArea(const Bitmap& from, const Rect& area, Bitmap& to, Point shift) {
  const std::size_t bytes = static_cast<std::size_t>(area.Width()) * sizeof(Color);
  for (int y = area.top; y < area.bottom; ++y) {
    std::memcpy(to.Row(y + shift.y) + area.left + shift.x, from.Row(y) + area.left, bytes);
  }
}

void PaintChildren(Control& parent, Bitmap& surface, std::size_t depth);

void PaintOn(Control& control, Bitmap& surface, std::size_t depth) {
  Canvas canvas(surface);
  control.Paint(canvas);
  PaintChildren(control, surface, depth);
}

void PaintChildren(Control& parent, Bitmap& surface, std::size_t depth) {
  const Rect bounds{0, 0, surface.Width(), surface.Height()};
  const Rect clip = Intersect(parent.ChildClip(), bounds);
  if (clip.Empty()) return;
  const Point origin = parent.ChildOrigin();
  for (Control* child : parent.Children()) {
    if (!child->Visible()) continue;
    const Rect place = RectAt(child->Left() + origin.x, child->Top() + origin.y, child->Width(),
                              child->Height());
    const Rect shown = Intersect(place, clip);
    if (shown.Empty()) continue;

    std::deque<Bitmap>& scratch = ScratchSurfaces();
    if (scratch.size() <= depth) scratch.resize(depth + 1);
    Bitmap& own = scratch[depth];
    if (own.Width() != child->Width() || own.Height() != child->Height()) {
      own.Resize(child->Width(), child->Height());
    }
    const Point to_child{-place.left, -place.top};
    if (!child->Opaque()) CopyArea(surface, shown, own, to_child);
    PaintOn(*child, own, depth + 1);
    const Rect back = RectAt(shown.left - place.left, shown.top - place.top, shown.Width(),
                             shown.Height());
    CopyArea(own, back, surface, Point{place.left, place.top});
  }
}

}  // namespace

void PaintControlTree(Control& root, Bitmap& surface) { PaintOn(root, surface, 0); }

}  // namespace platform
