// How the windows stand on the desktop: every form belongs to the main form, a modal form is
// brought back to the front when the window it locks is clicked or activated, and the sizes the
// user may give a window are told to the window system and kept.
#include <gtest/gtest.h>

#include <functional>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"

namespace platform_test {
namespace {

using platform::App;
using platform::Point;

class DesktopWindowsTest : public HeadlessTest {
 protected:
  DesktopWindowsTest() {
    main_.SetClientSize(300, 200);
    dialog_.SetClientSize(120, 80);
    tool_.SetClientSize(90, 90);
    App().SetMainForm(main_);  // until main_ goes, with the test
  }

  const platform::HeadlessWindow& Window(const platform::Form& form) {
    const platform::HeadlessWindow* window = Backend().WindowOf(form);
    EXPECT_NE(window, nullptr) << form.Name() << " was never shown";
    static const platform::HeadlessWindow none;
    return window != nullptr ? *window : none;
  }

  platform::Form main_{"frmMain"};
  platform::Form dialog_{"frmDialog"};
  platform::Form tool_{"frmTool"};
};

TEST_F(DesktopWindowsTest, EveryOtherWindowBelongsToTheMainWindow) {
  main_.Show();
  tool_.Show();
  EXPECT_EQ(Window(main_).owner, nullptr);
  EXPECT_EQ(Window(tool_).owner, &main_);
  EXPECT_FALSE(Window(tool_).modal);
  WhenIdle([&] {
    EXPECT_EQ(Window(dialog_).owner, &main_);
    EXPECT_TRUE(Window(dialog_).modal);
    dialog_.SetModalResult(platform::mrOk);
  });
  dialog_.ShowModal();
  EXPECT_FALSE(Window(dialog_).modal) << "hidden, it is no longer modal";
  tool_.Hide();
  main_.Hide();
}

TEST_F(DesktopWindowsTest, AModalWindowComesToTheFrontWhenItOpensAndWhenTheWindowItLocksIsUsed) {
  main_.Show();
  tool_.Show();
  WhenIdle([&] {
    EXPECT_EQ(Window(dialog_).raised, 1) << "on opening";
    struct Case {
      const char* what;
      std::function<void()> input;
      int raised;  // afterwards
    };
    const Case cases[] = {
        {"a click on the main window", [&] { App().DeliverMouseDown(main_, platform::MouseButton::Left, 0, Point{5, 5}, false); }, 2},
        {"the main window activated", [&] { App().DeliverActivate(main_); }, 3},
        {"a click on another locked window", [&] { App().DeliverMouseDown(tool_, platform::MouseButton::Right, 0, Point{5, 5}, false); }, 4},
        {"a click on the modal window itself", [&] { App().DeliverMouseDown(dialog_, platform::MouseButton::Left, 0, Point{5, 5}, false); }, 4},
    };
    for (const Case& c : cases) {
      c.input();
      EXPECT_EQ(Window(dialog_).raised, c.raised) << c.what;
    }
    EXPECT_EQ(Window(main_).raised, 0) << "the locked window never comes forward";
    dialog_.SetModalResult(platform::mrOk);
  });
  dialog_.ShowModal();
  // Without a modal window a click raises nothing.
  App().DeliverMouseDown(main_, platform::MouseButton::Left, 0, Point{5, 5}, false);
  EXPECT_EQ(Window(dialog_).raised, 1 + 3);
  tool_.Hide();
  main_.Hide();
}

TEST_F(DesktopWindowsTest, AFixedWindowsLimitsAreItsSizeAndAResizeDoesNotChangeIt) {
  int resizes = 0;
  tool_.OnResize = [&resizes](platform::Form&) { ++resizes; };
  tool_.Show();
  EXPECT_FALSE(tool_.UserSizeable());
  EXPECT_EQ(Window(tool_).min_size, (Point{90, 90}));
  EXPECT_EQ(Window(tool_).max_size, (Point{90, 90}));
  // The game may still change its size: the limits follow.
  tool_.SetClientSize(100, 60);
  EXPECT_EQ(Window(tool_).min_size, (Point{100, 60}));
  EXPECT_EQ(Window(tool_).max_size, (Point{100, 60}));
  App().DeliverResize(tool_, Point{400, 300});
  EXPECT_EQ(tool_.ClientWidth(), 100);
  EXPECT_EQ(tool_.ClientHeight(), 60);
  EXPECT_EQ(resizes, 0);
  tool_.Hide();
}

TEST_F(DesktopWindowsTest, ASizeableWindowTakesSizesWithinItsLimits) {
  int resizes = 0;
  tool_.OnResize = [&resizes](platform::Form&) { ++resizes; };
  tool_.SetSizeLimits(Point{90, 50}, Point{90, 150});
  tool_.Show();
  EXPECT_TRUE(tool_.UserSizeable());
  EXPECT_EQ(Window(tool_).min_size, (Point{90, 50}));
  EXPECT_EQ(Window(tool_).max_size, (Point{90, 150}));
  struct Case {
    Point asked;
    Point taken;
    int resizes;  // so far
  };
  const Case cases[] = {
      {{90, 120}, {90, 120}, 1},
      {{200, 120}, {90, 120}, 1},  // the same size: no resize
      {{10, 10}, {90, 50}, 2},
      {{90, 999}, {90, 150}, 3},
  };
  for (const Case& c : cases) {
    App().DeliverResize(tool_, c.asked);
    EXPECT_EQ((Point{tool_.ClientWidth(), tool_.ClientHeight()}), c.taken) << c.asked.x << "x" << c.asked.y;
    EXPECT_EQ(resizes, c.resizes) << c.asked.x << "x" << c.asked.y;
  }
  tool_.Hide();
}

}  // namespace
}  // namespace platform_test
