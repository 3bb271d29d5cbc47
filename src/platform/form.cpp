/*
 * Turns changes to a window into two kinds of notice: what concerns the window itself is reported
 * to the application through Changed(), while what concerns the look of the client area is only
 * marked for the next Render(). Render() takes the marked rectangles over into last_rendered_ and
 * repaints just those in frame_, which keeps its pixels from call to call. Closing runs through
 * the two close handlers here, but a modal form only gets a result set.
 */
#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/render.h"

namespace platform {

Form::Form(std::string name) : Control(nullptr, std::move(name)) {
  BecomeForm(this);
  App().RegisterForm(*this);
}

Form::~Form() {
  // The children go while the form is still registered and its own members still exist; once this
  // body ends, only the Control part is left.
  ReleaseChildren();
  App().UnregisterForm(*this);
}

void Form::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

void Form::SetBorderStyle(BorderStyle border) {
  if (border == border_) return;
  border_ = border;
  Changed();
}

void Form::SetCloseBox(bool shown) {
  if (shown == close_box_) return;
  close_box_ = shown;
  Changed();
}

void Form::SetStayOnTop(bool on_top) {
  if (on_top == stay_on_top_) return;
  stay_on_top_ = on_top;
  Changed();
}

void Form::SetBackgroundColor(Color color) {
  background_ = color;
  MarkDirty();
}

void Form::Close() {
  if (modal_) {
    modal_result_ = mrCancel;  // the modal loop asks the close handlers
    return;
  }
  bool can_close = true;
  if (OnCloseQuery) OnCloseQuery(*this, can_close);
  if (!can_close) return;
  CloseAction action = CloseAction::Hide;
  if (OnClose) OnClose(*this, action);
  if (action == CloseAction::None) return;
  if (App().MainForm() == this) {
    App().Terminate();
    return;
  }
  Hide();
}

int Form::ShowModal() { return App().RunModal(*this); }

void Form::SetActiveControl(Control* control) {
  if (control == active_) return;
  Control* previous = active_;
  // Switched before either control is told, so code run by FocusChanged already sees the new
  // control in ActiveControl().
  active_ = control;
  if (previous != nullptr) previous->FocusChanged(false);
  if (control != nullptr) control->FocusChanged(true);
  MarkDirty();
}

const Bitmap& Form::Render() {
  const Rect all{0, 0, Width(), Height()};
  // A resized frame holds no picture worth keeping, so the whole area is painted.
  if (frame_.Width() != Width() || frame_.Height() != Height()) {
    frame_.Resize(Width(), Height());
    all_dirty_ = true;
  }
  if (all_dirty_) {
    last_rendered_.clear();
    // A form without width or height leaves the list empty, and nothing is painted.
    if (!all.Empty()) last_rendered_.push_back(all);
  } else {
    ShowStale();
    last_rendered_ = dirty_.Rects();
  }
  // Cleared before painting: a control that invalidates while painting asks for a next frame.
  all_dirty_ = false;
  dirty_.Clear();
  stale_.Clear();
  for (const Rect& r : last_rendered_) PaintControlTree(*this, frame_, r);
  return frame_;
}

void Form::ShowStale() {
  for (const Rect& r : stale_.Rects()) dirty_.Add(r);
  stale_.Clear();
}

void Form::Paint(Canvas& canvas) {
  canvas.brush = Brush{background_, BrushStyle::Solid};
  for (const Rect& r : UncoveredByChildren(*this, PaintClip())) canvas.FillRect(r);
}

void Form::ForgetControl(const Control* control) {
  // No FocusChanged(false) here: the control is going away.
  if (active_ == control) active_ = nullptr;
  App().ForgetControl(control);
}

void Form::NotifyDestroy() {
  if (destroyed_) return;
  // Set before the handler runs, so a second call made from inside OnDestroy returns at once.
  destroyed_ = true;
  if (OnDestroy) OnDestroy(*this);
}

void Form::VisibleChanged() {
  if (Visible()) {
    MarkDirty();
    if (OnShow) OnShow(*this);
    Changed();
    App().DeliverActivate(*this);  // a window that appears takes the focus
    return;
  }
  if (OnHide) OnHide(*this);
  Changed();
}

void Form::SetSizeLimits(Point min, Point max) {
  sizeable_ = true;
  min_size_ = min;
  // The maximum is raised to the minimum where it is smaller: min 300x200 with max 0x400 gives
  // 300x400.
  max_size_ = Point{std::max(max.x, min.x), std::max(max.y, min.y)};
  Changed();
}

void Form::SizeChanged() { Changed(); }

void Form::Moved() { Changed(); }

void Form::Changed() { App().FormChanged(*this); }

}  // namespace platform
