#include "platform/render.h"

#include <algorithm>
#include <cstring>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/image.h"

namespace platform {
namespace {

// Copies the `area` of `from` (in `from`'s coordinates) to `to`, shifted by `shift`.
void CopyArea(const Bitmap& from, const Rect& area, Bitmap& to, Point shift) {
  const std::size_t bytes = static_cast<std::size_t>(area.Width()) * sizeof(Color);
  for (int y = area.top; y < area.bottom; ++y) {
    std::memcpy(to.Row(y + shift.y) + area.left + shift.x, from.Row(y) + area.left, bytes);
  }
}

// An image whose picture covers it, with nothing on it; nullptr for any other control.
const Image* PlainPicture(const Control& control) {
  const auto* image = dynamic_cast<const Image*>(&control);
  if (image == nullptr || !image->Opaque() || !image->Children().empty()) return nullptr;
  return image;
}

// `pieces` less the rectangle `hole`.
void CutOut(std::vector<Rect>& pieces, const Rect& hole) {
  std::vector<Rect> left;
  for (const Rect& r : pieces) {
    const Rect common = Intersect(r, hole);
    if (common.Empty()) {
      left.push_back(r);
      continue;
    }
    const Rect parts[] = {Rect{r.left, r.top, r.right, common.top}, Rect{r.left, common.bottom, r.right, r.bottom},
                          Rect{r.left, common.top, common.left, common.bottom},
                          Rect{common.right, common.top, r.right, common.bottom}};
    for (const Rect& part : parts) {
      if (!part.Empty()) left.push_back(part);
    }
  }
  pieces = std::move(left);
}

}  // namespace

std::vector<Rect> UncoveredByChildren(const Control& parent, const Rect& area) {
  std::vector<Rect> pieces;
  if (!area.Empty()) pieces.push_back(area);
  const Rect clip = parent.ChildClip();
  const Point origin = parent.ChildOrigin();
  for (const Control* child : parent.Children()) {
    if (pieces.empty()) break;
    if (!child->Visible() || !child->Opaque()) continue;
    CutOut(pieces, Intersect(RectAt(child->Left() + origin.x, child->Top() + origin.y, child->Width(), child->Height()),
                             clip));
  }
  return pieces;
}

// A control shown whole in the part being repainted is painted straight onto the surface beneath
// it, through a window of its own size that already holds what lies beneath: its origin and its
// clipping come with the window, and each of its pixels is written once. One cut by its parent or by
// the part being repainted is painted on a surface of its own size that it keeps (so a redraw
// allocates nothing), starting out with what lies beneath; the part that shows is then copied onto
// the parent's surface. A control sees the part being repainted as its PaintClip and may draw just
// that. Where a control's own painting cannot be seen, its opaque children covering the part being
// repainted, the control is left out: its children go straight onto the surface beneath it, so a
// picture in a frame (the map in its scroll box) is copied once, not into the frame and then on.
// Every control on the toolkit that calls itself opaque paints each pixel of its PaintClip, so that
// what its surface held before never shows and the two ways give the same pixels.
class ControlPainter {
 public:
  static void PaintOn(Control& control, Bitmap& surface, const Rect& shown) {
    control.paint_clip_ = shown;
    Canvas canvas(surface);
    control.Paint(canvas);
    PaintChildren(control, surface, Point{0, 0}, shown);
  }

 private:
  // `surface` holds `parent`'s pixels with the parent's top-left corner at `at`; `parent_shown`
  // is the part being repainted, in the parent's coordinates, and lies on `surface`.
  static void PaintChildren(Control& parent, Bitmap& surface, Point at, const Rect& parent_shown) {
    const Rect clip = Intersect(parent.ChildClip(), parent_shown);
    if (clip.Empty()) return;
    const Point origin = parent.ChildOrigin();
    for (Control* child : parent.Children()) {
      if (!child->Visible()) continue;
      const Rect place = RectAt(child->Left() + origin.x, child->Top() + origin.y, child->Width(),
                                child->Height());
      const Rect shown = Intersect(place, clip);
      if (shown.Empty()) continue;

      const Rect shown_in_child = RectAt(shown.left - place.left, shown.top - place.top, shown.Width(),
                                         shown.Height());
      const Point child_at{at.x + place.left, at.y + place.top};
      if (const Image* image = PlainPicture(*child)) {
        // No more than a picture at its corner: it goes straight onto the parent's surface.
        CopyArea(image->Picture(), shown_in_child, surface, child_at);
      } else if (!child->Children().empty() && UncoveredByChildren(*child, shown_in_child).empty()) {
        PaintChildren(*child, surface, child_at, shown_in_child);
      } else if (shown == place) {
        Bitmap window = Bitmap::WindowOnto(surface, Offset(place, at.x, at.y));
        PaintOn(*child, window, shown_in_child);
      } else {
        PaintOnOwnSurface(*child, surface, child_at, shown_in_child);
      }
    }
  }

  // `shown` is the part of `control` being repainted, in its coordinates; `surface` holds the
  // control's top-left corner at `at`. The control keeps its surface once made, also while it is
  // painted through windows: a control cut in one frame and whole in the next would otherwise make
  // a new one each time it is cut.
  static void PaintOnOwnSurface(Control& control, Bitmap& surface, Point at, const Rect& shown) {
    Bitmap& own = control.surface_;
    if (own.Width() != control.Width() || own.Height() != control.Height()) {
      own.Resize(control.Width(), control.Height());
    }
    if (!control.Opaque()) CopyArea(surface, Offset(shown, at.x, at.y), own, Point{-at.x, -at.y});
    PaintOn(control, own, shown);
    CopyArea(own, shown, surface, at);
  }
};

void PaintControlTree(Control& root, Bitmap& surface, const Rect& area) {
  ControlPainter::PaintOn(root, surface, Intersect(area, Rect{0, 0, surface.Width(), surface.Height()}));
}

}  // namespace platform
