/*
 * Shows a control's hint in a small box once the pointer has rested on it, and takes it away after
 * a time. PointerMoved picks the target and starts the pause; when the timer fires, Tick shows the
 * box or hides it, depending on state_. One timer serves both delays. An expired hint keeps its
 * target, so it does not come back until the pointer leaves the control. Target and form are plain
 * pointers, so Forget has to be called before either is destroyed.
 */
#include "platform/hint_window.h"

#include <algorithm>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/form.h"

namespace platform {
namespace {

constexpr int kTextLeft = 3;
constexpr int kTextTop = 3;
constexpr int kExtraWidth = 8;   // both margins and the frame
constexpr int kExtraHeight = 4;

// The lines of a hint text; "\r\n" (or a bare "\n") ends a line.
std::vector<std::string_view> HintLines(std::string_view text) {
  // The views point into `text`, which must outlive them. An empty text gives one empty line, and
  // "a\n" gives "a" and an empty line.
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

Font HintFont() {
  Font font;  // the 12-pixel Gothic face
  font.color = clInfoText;
  return font;
}

}  // namespace

// The box itself: a control in front of everything on its form that no input ever reaches.
class HintBox : public Control {
 public:
  HintBox() : Control(nullptr, "HintBox") { Hide(); }

  const std::string& Text() const { return text_; }
  void SetText(std::string text) {
    text_ = std::move(text);
    Invalidate();
  }

  // If the box took the pointer, PointerMoved would see another control under it and cancel the
  // hint.
  bool HitTest(Point) const override { return false; }
  bool Opaque() const override { return true; }
  void Paint(Canvas& canvas) override {
    canvas.pen = Pen{clBlack, 1, PenStyle::Solid};
    canvas.brush = Brush{clInfoBk, BrushStyle::Solid};
    canvas.Rectangle(0, 0, Width(), Height());
    // Cleared after the background is drawn, so the text does not paint a ground of its own.
    canvas.brush.style = BrushStyle::Clear;
    canvas.font = HintFont();
    int y = kTextTop;
    for (std::string_view line : HintLines(text_)) {
      canvas.TextOut(kTextLeft, y, line);
      y += canvas.font.PixelHeight();
    }
  }

 private:
  std::string text_;
};

Point HintBoxSize(std::string_view text) {
  // The bitmap is there only to give a canvas for measuring. The font is the one Paint uses, so
  // box and text agree.
  Bitmap scratch(1, 1);
  Canvas canvas(scratch);
  canvas.font = HintFont();
  int width = 0;
  const std::vector<std::string_view> lines = HintLines(text);
  for (std::string_view line : lines) width = std::max(width, canvas.TextWidth(line));
  return Point{width + kExtraWidth, static_cast<int>(lines.size()) * canvas.font.PixelHeight() + kExtraHeight};
}

HintWindow::HintWindow() : box_(std::make_unique<HintBox>()) {
  timer_.SetEnabled(false);
  timer_.OnTimer = [this](Timer&) { Tick(); };
}

// Defined here because destroying box_ needs the complete HintBox type.
HintWindow::~HintWindow() = default;

const Control* HintWindow::HintControl() const { return state_ == State::Shown ? target_ : nullptr; }

const std::string& HintWindow::Text() const {
  static const std::string none;
  return state_ == State::Shown ? box_->Text() : none;
}

Rect HintWindow::Bounds() const { return state_ == State::Shown ? box_->BoundsRect() : Rect{}; }

void HintWindow::PointerMoved(Form& form, Point p) {
  // A form that takes no input counts as having no control under the pointer, so a hint on it is
  // cancelled.
  Control* over = App().AcceptsInput(form) ? form.ControlAt(p, true) : nullptr;
  if (over != nullptr && over == target_) {
    // Resting means not moving: the pause starts again; a hint up (or timed out) stays as it is.
    pointer_ = p;
    if (state_ == State::Waiting) Arm(kPause);
    return;
  }
  Cancel();
  if (over == nullptr || over->Hint.empty()) return;
  target_ = over;
  form_ = &form;
  pointer_ = p;
  state_ = State::Waiting;
  Arm(kPause);
}

void HintWindow::PointerLeft(const Form& form) {
  // A leave reported for another form does not disturb the hint that is waiting or up on this one.
  if (form_ == &form) Cancel();
}

void HintWindow::Cancel() {
  timer_.SetEnabled(false);
  box_->Hide();
  state_ = State::Idle;
  target_ = nullptr;
  form_ = nullptr;
}

void HintWindow::Forget(const Control* control) {
  // Only addresses are compared. Without the null test, a null argument would match the empty
  // target_ in the idle state.
  if (control != nullptr && (control == target_ || control == form_)) Cancel();
}

void HintWindow::Arm(int milliseconds) {
  // Switched off and on again so that a pause already running starts from the beginning.
  timer_.SetEnabled(false);
  timer_.SetInterval(milliseconds);
  timer_.SetEnabled(true);
}

void HintWindow::Tick() {
  // Makes each delay fire once; Show arms the timer again for hiding.
  timer_.SetEnabled(false);
  if (state_ == State::Shown) {
    box_->Hide();
    state_ = State::Expired;  // until the pointer leaves the control
    return;
  }
  if (state_ != State::Waiting) return;
  // The hint, the control or the modal state may have changed during the pause, so all are checked
  // again.
  if (target_->Hint.empty() || !target_->Showing() || !App().AcceptsInput(*form_)) {
    Cancel();
    return;
  }
  Show();
}

void HintWindow::Show() {
  box_->SetText(target_->Hint);
  const Point size = HintBoxSize(target_->Hint);
  const Point at = BoxPosition(size);
  // The parent comes before the bounds, since the position is measured on that form.
  box_->SetParent(form_);
  box_->SetBounds(at.x, at.y, size.x, size.y);
  box_->BringToFront();
  box_->Show();
  state_ = State::Shown;
  // With a pause of zero or less the hint stays up until it is cancelled.
  if (hide_pause_ > 0) Arm(hide_pause_);
}

Point HintWindow::BoxPosition(Point size) const {
  // Below the cursor's picture, moved left and up as far as needed to stay within the form.
  const CursorShape* cursor = App().FindCursorShape(App().ScreenCursor());
  const int below = cursor != nullptr && !cursor->image.Empty() ? cursor->image.Height() - cursor->hotspot.y
                                                                 : kArrowHeight;
  // On a form 200 wide, a box of 68 with the pointer at 180 moves left to 132. A box wider than
  // the form starts at 0, which keeps the beginning of the text in view.
  const int left = std::max(std::min(pointer_.x, form_->Width() - size.x), 0);
  const int top = std::max(std::min(pointer_.y + below, form_->Height() - size.y), 0);
  return Point{left, top};
}

}  // namespace platform
