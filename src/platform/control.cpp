/*
 * Keeps the tree of controls and each one's link to its form, and maps points and areas between a
 * control and that form. State setters store the new value, mark the screen area dirty through the
 * form, and then call a hook for subclasses. A control's position is relative to its parent's
 * child origin, and the order of children_ is the stacking order, front-most last. The default
 * input methods just pass the event to its handler if one is set.
 */
#include "platform/control.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"

namespace platform {

Control::Control(Control* parent, std::string name) : name_(std::move(name)) {
  if (parent != nullptr) {
    Attach(parent);
    // Set directly: a new control has no children to pass the form on to.
    form_ = parent->form_;
  }
}

Control::~Control() {
  ReleaseChildren();
  // Children go first, while this control is still in the tree. A form is not told about itself,
  // since its Form part is already destroyed when this destructor runs.
  Form* form = form_;
  Detach();
  if (form != nullptr && form != static_cast<Control*>(this)) form->ForgetControl(this);
}

void Control::ReleaseChildren() {
  owned_.clear();  // each owned child detaches itself
  // What remains are children this control does not own; they outlive it with neither parent nor
  // form.
  for (Control* child : children_) {
    child->parent_ = nullptr;
    child->SetFormRecursive(nullptr);
  }
  children_.clear();
  ChildrenChanged();
}

void Control::BecomeForm(Form* form) {
  form_ = form;
  visible_ = false;
}

void Control::Attach(Control* parent) {
  parent_ = parent;
  parent->children_.push_back(this);
  parent->ChildrenChanged();
}

void Control::Detach() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_->ChildrenChanged();
  // Needs parent_, so it comes before the reset. form_ is left alone here; SetParent updates it
  // afterwards.
  parent_->Invalidate();
  parent_ = nullptr;
}

void Control::SetFormRecursive(Form* form) {
  // Stopping here relies on a whole subtree sharing one form. Otherwise the old form is told
  // before the link changes.
  if (form_ == form) return;
  if (form_ != nullptr) form_->ForgetControl(this);
  form_ = form;
  for (Control* child : children_) child->SetFormRecursive(form);
}

void Control::SetParent(Control* parent) {
  if (parent == parent_ || parent == this) return;
  Detach();
  if (parent != nullptr) Attach(parent);
  SetFormRecursive(parent != nullptr ? parent->form_ : nullptr);
  Invalidate();
}

void Control::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const bool moved = left != left_ || top != top_;
  const bool resized = width != width_ || height != height_;
  if (!moved && !resized) return;
  Invalidate();  // where it was
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (parent_ != nullptr) parent_->ChildrenChanged();
  Invalidate();
  // The hooks run last, so they see the new bounds in place.
  if (moved) Moved();
  if (resized) SizeChanged();
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (parent_ != nullptr) parent_->ChildrenChanged();
  Invalidate();
  VisibleChanged();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Invalidate();
  EnabledChanged();
}

bool Control::Showing() const {
  const Control* c = this;
  while (c->parent_ != nullptr) {
    if (!c->visible_) return false;
    c = c->parent_;
  }
  // The topmost control must be the form itself, so a control outside any form is not showing even
  // if its own flag is set.
  return c == form_ && c->visible_;
}

bool Control::Reachable() const {
  if (!Showing()) return false;
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->enabled_) return false;
  }
  return true;
}

void Control::BringToFront() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  // Moved to the end of children_, where ControlAt looks first.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.push_back(this);
  Invalidate();
}

bool Control::HitTest(Point p) const { return Rect{0, 0, width_, height_}.Contains(p); }

// `p` is in this control's own coordinates. A hidden control, or a disabled one unless included,
// is skipped with its whole subtree, and the point falls to what lies behind it.
Control* Control::ControlAt(Point p, bool include_disabled) {
  if (!visible_ || (!enabled_ && !include_disabled) || !HitTest(p)) return nullptr;
  if (ChildClip().Contains(p)) {
    const Point origin = ChildOrigin();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      Control* child = *it;
      // With p (50, 40), origin (2, 2) and a child at (10, 20), the child is asked about (38, 18).
      const Point local{p.x - origin.x - child->left_, p.y - origin.y - child->top_};
      if (Control* hit = child->ControlAt(local, include_disabled)) return hit;
    }
  }
  return this;
}

Point Control::ClientToForm(Point p) const {
  // The topmost control's own position is not added, so the result is relative to its corner.
  for (const Control* c = this; c->parent_ != nullptr; c = c->parent_) {
    const Point origin = c->parent_->ChildOrigin();
    p.x += c->left_ + origin.x;
    p.y += c->top_ + origin.y;
  }
  return p;
}

Point Control::FormToClient(Point p) const {
  // The mapping is a pure shift, so subtracting the image of (0, 0) undoes it: with zero at (30,
  // 40), (35, 50) becomes (5, 10).
  const Point zero = ClientToForm(Point{0, 0});
  return Point{p.x - zero.x, p.y - zero.y};
}

// Clips at every ancestor: x from 0 to 100 at left_ 80 becomes 80 to 180, then 80 to 150 under a
// clip ending at 150. Visibility is not looked at, so a control just hidden can still mark the
// area it covered.
Rect Control::AreaOnForm(const Rect& area) const {
  if (form_ == nullptr) return Rect{};
  Rect r = area;
  const Control* c = this;
  for (; c->parent_ != nullptr; c = c->parent_) {
    const ChildView view = c->parent_->ChildPlacement();
    r = Intersect(Offset(r, c->left_ + view.origin.x, c->top_ + view.origin.y), view.clip);
    if (r.Empty()) return Rect{};
  }
  return c == form_ ? r : Rect{};
}

void Control::InvalidateArea(const Rect& area) {
  const Rect r = AreaOnForm(area);
  // AreaOnForm returns an empty area without a form, so form_ is not null here.
  if (!r.Empty()) form_->MarkDirty(r);
}

void Control::MarkAreaStale(const Rect& area) {
  const Rect r = AreaOnForm(area);
  if (!r.Empty()) form_->MarkStale(r);
}

void Control::Paint(Canvas&) {}

void Control::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
}

void Control::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(*this, button, shift, x, y);
}

void Control::MouseMove(ShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(*this, shift, x, y);
}

void Control::Click() {
  if (OnClick) OnClick(*this);
}

void Control::DblClick() {
  if (OnDblClick) OnDblClick(*this);
}

void Control::KeyDown(int& key, ShiftState shift) {
  if (OnKeyDown) OnKeyDown(*this, key, shift);
}

void Control::KeyUp(int& key, ShiftState shift) {
  if (OnKeyUp) OnKeyUp(*this, key, shift);
}

void Control::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(*this, key);
}

bool Control::MouseWheel(int, ShiftState, int, int) { return false; }

void Control::SetFocus() {
  if (form_ != nullptr && form_ != static_cast<Control*>(this)) form_->SetActiveControl(this);
}

// True for the active control itself, not for its ancestors.
bool Control::Focused() const { return form_ != nullptr && form_->ActiveControl() == this; }

void Control::FocusChanged(bool focused) {
  NotifyEvent& event = focused ? OnEnter : OnExit;
  if (event) event(*this);
}

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. This control's own name is not tested.
Control* Control::FindDescendant(std::string_view name) const {
  for (Control* child : children_) {
    if (child->name_ == name) return child;
    if (Control* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

}  // namespace platform
