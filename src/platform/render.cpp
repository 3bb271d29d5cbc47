#include "platform/render.h"

#include <algorithm>
#include <cstring>

#include "platform/canvas.h"
#include "platform/control.h"

namespace platform {
namespace {

// Copies the `area` of `from` (in `from`'s coordinates) to `to`, shifted by `shift`.
void CopyArea(const Bitmap& from, const Rect& area, Bitmap& to, Point shift) {
  const std::size_t bytes = static_cast<std::size_t>(area.Width()) * sizeof(Color);
  for (int y = area.top; y < area.bottom; ++y) {
    std::memcpy(to.Row(y + shift.y) + area.left + shift.x, from.Row(y) + area.left, bytes);
  }
}

}  // namespace

// Each control is painted on a surface of its own size that it keeps (so a redraw allocates
// nothing), starting out with what lies beneath; the part that shows is then copied onto the
// parent's surface, which gives every control its origin and its clipping. Only the part being
// repainted is copied either way; a control sees it as its PaintClip and may draw just that.
class ControlPainter {
 public:
  static void PaintOn(Control& control, Bitmap& surface, const Rect& shown) {
    control.paint_clip_ = shown;
    Canvas canvas(surface);
    control.Paint(canvas);
    PaintChildren(control, surface, shown);
  }

 private:
  static void PaintChildren(Control& parent, Bitmap& surface, const Rect& parent_shown) {
    const Rect clip = Intersect(parent.ChildClip(), parent_shown);
    if (clip.Empty()) return;
    const Point origin = parent.ChildOrigin();
    for (Control* child : parent.Children()) {
      if (!child->Visible()) continue;
      const Rect place = RectAt(child->Left() + origin.x, child->Top() + origin.y, child->Width(),
                                child->Height());
      const Rect shown = Intersect(place, clip);
      if (shown.Empty()) continue;

      Bitmap& own = child->surface_;
      if (own.Width() != child->Width() || own.Height() != child->Height()) {
        own.Resize(child->Width(), child->Height());
      }
      const Point to_child{-place.left, -place.top};
      if (!child->Opaque()) CopyArea(surface, shown, own, to_child);
      const Rect shown_in_child = RectAt(shown.left - place.left, shown.top - place.top, shown.Width(),
                                         shown.Height());
      PaintOn(*child, own, shown_in_child);
      CopyArea(own, shown_in_child, surface, Point{place.left, place.top});
    }
  }
};

void PaintControlTree(Control& root, Bitmap& surface, const Rect& area) {
  ControlPainter::PaintOn(root, surface, Intersect(area, Rect{0, 0, surface.Width(), surface.Height()}));
}

}  // namespace platform
