/*
 * Shows children through a viewport whose origin shifts with two scroll bars. Layout measures the
 * visible children, decides which bars are needed and gives them bounds and ranges; it runs on
 * demand, once after each change that clears laid_out_. The scroll positions live in the bars, and
 * the children's origin is derived from them. LaidOutView and LaidOutOrigin read the bars as they
 * stand, so Layout must have run before them.
 */
#include "platform/scroll_box.h"

#include <algorithm>
#include <utility>

#include "platform/look.h"
#include "platform/render.h"

namespace platform {
namespace {

constexpr int kBorder = 2;
constexpr int kLineStep = 8;

}  // namespace

ScrollBox::ScrollBox(Control* parent, std::string name) : Control(parent, std::move(name)) {
  horz_.SetLineStep(kLineStep);
  vert_.SetLineStep(kLineStep);
}

int ScrollBox::HorzRange() const { return Extent().x; }

int ScrollBox::VertRange() const { return Extent().y; }

Point ScrollBox::Extent() const {
  // Starting from 0, a child lying wholly left of or above the origin adds nothing to the range.
  Point extent{0, 0};
  for (const Control* child : Children()) {
    if (!child->Visible()) continue;
    extent.x = std::max(extent.x, child->Left() + child->Width());
    extent.y = std::max(extent.y, child->Top() + child->Height());
  }
  return extent;
}

void ScrollBox::Layout() const {
  if (laid_out_) return;
  laid_out_ = true;
  const Point extent = Extent();
  const int horz_range = extent.x;
  const int vert_range = extent.y;
  int view_width = std::max(Width() - 2 * kBorder, 0);
  int view_height = std::max(Height() - 2 * kBorder, 0);
  // One bar takes room from the other direction, which may then need its bar too.
  bool need_horz = false;
  bool need_vert = false;
  // Two passes suffice, since the view only shrinks and a bar once needed stays needed. With a
  // view of 96 by 96, bars of 16 and an extent of 90 by 200, the first pass asks for the vertical
  // bar only; the width left is 80, so the second adds the horizontal one.
  for (int pass = 0; pass < 2; ++pass) {
    need_horz = horz_range > view_width;
    need_vert = vert_range > view_height;
    view_width = std::max(Width() - 2 * kBorder - (need_vert ? look::kScrollBarSize : 0), 0);
    view_height = std::max(Height() - 2 * kBorder - (need_horz ? look::kScrollBarSize : 0), 0);
  }
  // An empty rectangle stands for an absent bar: LaidOutView then extends to the border, and Paint
  // skips the bar.
  horz_.SetBounds(need_horz ? RectAt(kBorder, kBorder + view_height, view_width, look::kScrollBarSize) : Rect{});
  vert_.SetBounds(need_vert ? RectAt(kBorder + view_width, kBorder, look::kScrollBarSize, view_height) : Rect{});
  horz_.SetRange(horz_range, view_width);
  vert_.SetRange(vert_range, view_height);
}

Rect ScrollBox::ViewRect() const {
  Layout();
  return LaidOutView();
}

Rect ScrollBox::LaidOutView() const {
  const int right = vert_.Bounds().Empty() ? Width() - kBorder : vert_.Bounds().left;
  const int bottom = horz_.Bounds().Empty() ? Height() - kBorder : horz_.Bounds().top;
  // Keeps the rectangle from turning inside out when the box is smaller than its borders.
  return Rect{kBorder, kBorder, std::max(right, kBorder), std::max(bottom, kBorder)};
}

int ScrollBox::HorzPosition() const {
  Layout();
  return horz_.Position();
}

int ScrollBox::VertPosition() const {
  Layout();
  return vert_.Position();
}

void ScrollBox::SetHorzPosition(int position) {
  Layout();
  if (horz_.SetPosition(position)) Invalidate();
}

void ScrollBox::SetVertPosition(int position) {
  Layout();
  if (vert_.SetPosition(position)) Invalidate();
}

Point ScrollBox::ChildOrigin() const {
  Layout();
  return LaidOutOrigin();
}

// Scrolling moves the origin the opposite way: at position 40 it lies at 2 - 40 = -38.
Point ScrollBox::LaidOutOrigin() const { return Point{kBorder - horz_.Position(), kBorder - vert_.Position()}; }

Control::ChildView ScrollBox::ChildPlacement() const {
  Layout();
  return ChildView{LaidOutOrigin(), LaidOutView()};
}

void ScrollBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) {
    Layout();
    // A press that takes the thumb returns false, so nothing is repainted until a drag moves it.
    if (horz_.Press(Point{x, y}) || vert_.Press(Point{x, y})) Invalidate();
  }
  Control::MouseDown(button, shift, x, y);
}

void ScrollBox::MouseMove(ShiftState shift, int x, int y) {
  // Drag does not test the bounds, so the thumb follows the mouse even off the bar.
  if ((horz_.Dragging() && horz_.Drag(Point{x, y})) || (vert_.Dragging() && vert_.Drag(Point{x, y}))) {
    Invalidate();
  }
  Control::MouseMove(shift, x, y);
}

void ScrollBox::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) {
    horz_.Release();
    vert_.Release();
  }
  Control::MouseUp(button, shift, x, y);
}

void ScrollBox::Paint(Canvas& canvas) {
  Layout();
  const Rect all{0, 0, Width(), Height()};
  const Rect clip = Intersect(all, PaintClip());
  // Only the face that no opaque child hides is filled. The edge and the bars come afterwards, as
  // the fill would paint over them.
  for (const Rect& r : UncoveredByChildren(*this, clip)) look::Fill(canvas, r, look::kFace);
  look::DrawSunkenEdge(canvas, all);
  const bool enabled = look::ShowsEnabled(*this);
  if (!Intersect(horz_.Bounds(), clip).Empty()) horz_.Paint(canvas, enabled);
  if (!Intersect(vert_.Bounds(), clip).Empty()) vert_.Paint(canvas, enabled);
}

}  // namespace platform
