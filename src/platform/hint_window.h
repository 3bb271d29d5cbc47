#pragma once
// Hints: the short text a control carries (Control::Hint), shown in a small box below the pointer
// once the pointer has rested on the control for a moment, as the desktop shows them. The box goes
// when the pointer leaves the control or its window, when a mouse button or a key is pressed, when
// a modal window opens, and after the hide pause unless that is negative (then it stays as long as
// the pointer stays). The box is drawn inside the form the pointer is over, in front of every
// control, and kept within the form, so that it shows in the form's frames and screenshots.
#include <memory>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/timer.h"

namespace platform {

class Control;
class Form;
class HintBox;

// The desktop's colours for hints: pale yellow behind black text, in a black frame.
inline constexpr Color clInfoBk = 0xE1FFFF;
inline constexpr Color clInfoText = 0x000000;

// The box's size for a text: the widest line and the lines of the 12-pixel face, with a margin of
// three pixels left and top, five right and one below, frame included. Lines end at "\r\n".
Point HintBoxSize(std::string_view text);

class HintWindow {
 public:
  static constexpr int kPause = 500;              // the rest before a hint shows
  static constexpr int kDefaultHidePause = 2500;  // how long a hint stays up by default
  // How far below the pointer's hot spot the box begins when the cursor has no picture of its own:
  // the height of the desktop's arrow.
  static constexpr int kArrowHeight = 20;

  HintWindow();
  ~HintWindow();
  HintWindow(const HintWindow&) = delete;
  HintWindow& operator=(const HintWindow&) = delete;

  int HidePause() const { return hide_pause_; }
  void SetHidePause(int milliseconds) { hide_pause_ = milliseconds; }  // negative: never by time

  // The hint showing now: its control (nullptr when none shows), its text (CP932) and where its
  // box lies on the control's form.
  const Control* HintControl() const;
  const std::string& Text() const;
  Rect Bounds() const;

  // For the application: the pointer moved to `p` of `form` (client coordinates); it left the
  // window of `form`; a button or key was pressed or a modal window opened; a control went away or
  // a form was hidden.
  void PointerMoved(Form& form, Point p);
  void PointerLeft(const Form& form);
  void Cancel();
  void Forget(const Control* control);

 private:
  enum class State { Idle, Waiting, Shown, Expired };
  void Arm(int milliseconds);
  void Tick();
  void Show();
  Point BoxPosition(Point size) const;

  State state_ = State::Idle;
  Control* target_ = nullptr;
  Form* form_ = nullptr;
  Point pointer_{};
  int hide_pause_ = kDefaultHidePause;
  Timer timer_;
  std::unique_ptr<HintBox> box_;
};

}  // namespace platform
