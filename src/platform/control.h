#pragma once
// Base interface ready for controls.
//
// The base of every visible thing in a window: a named rectangle on a parent, with children stacked
// back to front, visibility, enabling, hit tests, painting and the toolkit's input events. A control
// derived from this one draws itself in Paint and may refine the input hooks; game code assigns the
// public event slots (OnClick, OnMouseDown, ...) with its handlers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/geometry.h"

namespace platform {

class Form;
class Control;
class ControlPainter;

using NotifyEvent = std::function<void(Control& sender)>;
using MouseEvent = std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Control& sender, ShiftState shift, int x, int y)>;
using KeyEvent = std::function<void(Control& sender, int& key, ShiftState shift)>;
using KeyPressEvent = std::function<void(Control& sender, char& key)>;

class Control {
 public:
  // The control joins `parent` on top of its siblings; only a form has no parent. The parent does
  // not own it (controls are usually members of their form); Make creates one that it does own.
  Control(Control* parent, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // A child owned by this control, for controls made at run time.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    auto made = std::make_unique<T>(this, std::forward<Args>(args)...);
    T& result = *made;
    owned_.push_back(std::move(made));
    return result;
  }

  const std::string& Name() const { return name_; }
  Form* OwnerForm() const { return form_; }  // the form itself for a form
  Control* Parent() const { return parent_; }
  void SetParent(Control* parent);  // moves the control onto another parent, on top of its children
  const std::vector<Control*>& Children() const { return children_; }  // back to front

  // Bounds in the parent's coordinates (a form's are its screen position and client size).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect BoundsRect() const { return RectAt(left_, top_, width_, height_); }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  void SetBounds(int left, int top, int width, int height);  // negative sizes become 0

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Visible itself and through all its parents up to a visible form.
  bool Showing() const;
  // Showing, and enabled through all its parents: it can take input.
  bool Reachable() const;

  int Tag = 0;  // free for the program's own use
  std::string Hint;  // CP932; shown beside the pointer when it rests on the control ("" for none)

  void BringToFront();

  // The deepest showing control at `p` (in this control's coordinates), this control itself when no
  // child is hit, nullptr when `p` misses it. Input passes through disabled controls to what lies
  // beneath them; `include_disabled` finds them as well.
  Control* ControlAt(Point p, bool include_disabled = false);
  // Whether `p` (this control's coordinates) belongs to the control; the default is its rectangle.
  virtual bool HitTest(Point p) const;

  Point ClientToForm(Point p) const;
  Point FormToClient(Point p) const;

  // Asks for the part of the form this control covers (as far as it shows through its parents) to
  // be painted again before it next reaches the screen; InvalidateArea asks it for the part
  // `area` (this control's coordinates) only.
  void Invalidate() { InvalidateArea(Rect{0, 0, width_, height_}); }
  void InvalidateArea(const Rect& area);
  // Tells the form that the part `area` (this control's coordinates) was drawn on without asking
  // for a frame: whichever frame comes next shows it, as it shows everything else that changed.
  void MarkAreaStale(const Rect& area);

  // Painting. The canvas covers exactly the control: (0, 0) is its top-left corner and nothing
  // drawn outside it shows. The surface starts out holding what lies beneath, so a transparent
  // control paints only its own marks. Children are painted afterwards, on top.
  virtual void Paint(Canvas& canvas);
  // True when Paint covers every pixel; what lies beneath is then not copied in first.
  virtual bool Opaque() const { return false; }
  // While Paint runs: the part of the control that shows in the frame (the rest is clipped away
  // by its parents), so that a large control may skip drawing what nobody sees.
  Rect PaintClip() const { return paint_clip_; }
  // Where the children's coordinate origin lies in this control (a scrolled box moves it), and the
  // part of this control in which children show.
  virtual Point ChildOrigin() const { return {0, 0}; }
  virtual Rect ChildClip() const { return Rect{0, 0, width_, height_}; }
  // Both at once: a control that must work them out first (a scroll box places its bars) does it
  // once for the two.
  struct ChildView {
    Point origin;
    Rect clip;
  };
  virtual ChildView ChildPlacement() const { return {ChildOrigin(), ChildClip()}; }

  // Input hooks, called by the application with points in this control's coordinates. The defaults
  // fire the matching event slot; a control that refines one calls the base to keep the event.
  virtual void MouseDown(MouseButton button, ShiftState shift, int x, int y);
  virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
  virtual void MouseMove(ShiftState shift, int x, int y);
  virtual void Click();
  virtual void DblClick();
  virtual void KeyDown(int& key, ShiftState shift);
  virtual void KeyUp(int& key, ShiftState shift);
  virtual void KeyPress(char& key);
  // The mouse wheel turned by `delta` notches (positive: away from the user) over the control;
  // returns whether it used the turn, else it goes on to the parent.
  virtual bool MouseWheel(int delta, ShiftState shift, int x, int y);

  // Keyboard focus. A control that takes the keyboard returns true from CanFocus (when showing and
  // enabled); the form keeps the focused one.
  virtual bool CanFocus() const { return false; }
  void SetFocus();
  bool Focused() const;
  virtual void FocusChanged(bool focused);  // fires OnEnter / OnExit

  NotifyEvent OnClick;
  NotifyEvent OnDblClick;
  NotifyEvent OnEnter;
  NotifyEvent OnExit;
  MouseEvent OnMouseDown;
  MouseEvent OnMouseUp;
  MouseMoveEvent OnMouseMove;
  KeyEvent OnKeyDown;
  KeyEvent OnKeyUp;
  KeyPressEvent OnKeyPress;

  // The first descendant named `name` (depth first, back to front), nullptr when there is none.
  Control* FindDescendant(std::string_view name) const;

 protected:
  // Notifications after a property changed, for derived controls.
  virtual void VisibleChanged() {}
  virtual void EnabledChanged() {}
  virtual void SizeChanged() {}
  virtual void Moved() {}
  // A child was added, taken away, moved, resized, shown or hidden.
  virtual void ChildrenChanged() {}

  // Set once by a form for itself: it belongs to itself and starts hidden.
  void BecomeForm(Form* form);
  // Destroys the owned children and lets go of the others; a form does it before it stops being one.
  void ReleaseChildren();

 private:
  // `area` (this control's coordinates) on its form, as far as it shows through the parents;
  // empty when none of it does or the control is on no form.
  Rect AreaOnForm(const Rect& area) const;
  void Attach(Control* parent);
  void Detach();
  void SetFormRecursive(Form* form);

  friend class ControlPainter;

  std::string name_;
  Form* form_ = nullptr;
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  std::vector<std::unique_ptr<Control>> owned_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  Bitmap surface_;  // its own, made the first time it is painted cut by its parent or by the part repainted
  Rect paint_clip_{};
};

// The control a typed lookup found, or nullptr when there is none or it is of another type.
template <class T>
T* FindDescendantAs(const Control& root, std::string_view name) {
  return dynamic_cast<T*>(root.FindDescendant(name));
}

}  // namespace platform
