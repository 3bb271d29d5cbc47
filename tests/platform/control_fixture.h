#pragma once
// A shown form for tests of the standard controls, with input delivered the way the window system
// delivers it: presses and releases at points of a control, keys and typed bytes to the form.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/form.h"

namespace platform_test {

class ControlTest : public ::testing::Test {
 protected:
  ControlTest() : form_("frmTest") {
    form_.SetClientSize(320, 240);
    form_.Show();
  }

  // A press and release of `button` at (x, y) of `control`; `shift` adds Ctrl or Shift.
  void ClickAt(platform::Control& control, int x, int y, platform::MouseButton button = platform::MouseButton::Left,
               platform::ShiftState shift = 0) {
    Press(control, x, y, button, shift);
    Release(control, x, y, button);
  }
  void Press(platform::Control& control, int x, int y, platform::MouseButton button = platform::MouseButton::Left,
             platform::ShiftState shift = 0, bool double_click = false) {
    platform::App().DeliverMouseDown(form_, button, shift, control.ClientToForm({x, y}), double_click);
  }
  void Release(platform::Control& control, int x, int y, platform::MouseButton button = platform::MouseButton::Left) {
    platform::App().DeliverMouseUp(form_, button, 0, control.ClientToForm({x, y}));
  }
  void MoveTo(platform::Control& control, int x, int y) {
    platform::App().DeliverMouseMove(form_, platform::ssLeft, control.ClientToForm({x, y}));
  }
  // A click and a second press and release in quick succession.
  void DoubleClickAt(platform::Control& control, int x, int y) {
    ClickAt(control, x, y);
    Press(control, x, y, platform::MouseButton::Left, 0, true);
    Release(control, x, y);
  }
  void Key(int key, platform::ShiftState shift = 0) {
    platform::App().DeliverKeyDown(form_, key, shift);
    platform::App().DeliverKeyUp(form_, key, shift);
  }
  void Type(std::string_view bytes) {
    for (char c : bytes) platform::App().DeliverChar(form_, c);
  }
  // The colour of a pixel of `control` as the form shows it now.
  platform::Color PixelOf(const platform::Control& control, int x, int y) {
    const platform::Point p = control.ClientToForm({x, y});
    return form_.Render().Pixel(p.x, p.y);
  }

  platform::Form form_;
};

}  // namespace platform_test
