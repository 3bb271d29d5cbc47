// How the application routes mouse and keyboard input to the controls of a form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/form.h"

namespace platform_test {
namespace {

using platform::App;
using platform::Control;
using platform::MouseButton;
using platform::Point;

std::string ButtonName(MouseButton b) {
  return b == MouseButton::Left ? "left" : b == MouseButton::Right ? "right" : "middle";
}

// A control that logs every event it receives, with its points.
class Logged : public Control {
 public:
  // The handlers keep a reference to the log, so the log must outlive the control. Points are
  // logged as received, in the control's own coordinates.
  Logged(Control* parent, std::string name, std::vector<std::string>& log) : Control(parent, std::move(name)) {
    OnMouseDown = [&log](Control& c, MouseButton b, platform::ShiftState s, int x, int y) {
      // The double mark comes from the shift state of the press, which is separate from the
      // OnDblClick event that follows it.
      log.push_back(c.Name() + " down " + ButtonName(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                    ((s & platform::ssDouble) != 0 ? " double" : ""));
    };
    OnMouseUp = [&log](Control& c, MouseButton b, platform::ShiftState, int x, int y) {
      log.push_back(c.Name() + " up " + ButtonName(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    OnClick = [&log](Control& c) { log.push_back(c.Name() + " click"); };
    OnDblClick = [&log](Control& c) { log.push_back(c.Name() + " dblclick"); };
    OnKeyDown = [&log](Control& c, int& key, platform::ShiftState) {
      log.push_back(c.Name() + " key " + std::to_string(key));
    };
    OnKeyPress = [&log](Control& c, char& key) { log.push_back(c.Name() + " char " + std::string(1, key)); };
  }
  // Off by default, so a press does not move the focus unless a test asks for it.
  bool CanFocus() const override { return focusable && Reachable(); }
  // Returning false declines the wheel and lets it pass on to the parent; the sum shows which
  // control used it.
  bool MouseWheel(int delta, platform::ShiftState, int, int) override {
    if (!takes_wheel) return false;
    wheel += delta;
    return true;
  }
  bool focusable = false;
  bool takes_wheel = false;
  int wheel = 0;
};

class InputTest : public HeadlessTest {
 protected:
  // The marker is a child of the map, which is a child of the form, so a point over the marker
  // lies over all three.
  InputTest() : form_("frmTest"), map_(&form_, "imgMMap", log_), marker_(&map_, "imgGun_1", log_) {
    form_.SetClientSize(300, 200);
    form_.Show();
    map_.SetBounds(10, 10, 200, 150);
    marker_.SetBounds(20, 20, 30, 30);  // form (30, 30)..(60, 60)
  }
  // The caller says whether a press is the second of a double click; no timing is involved here.
  void Down(Point p, MouseButton b = MouseButton::Left, bool dbl = false) {
    App().DeliverMouseDown(form_, b, 0, p, dbl);
  }
  void Up(Point p, MouseButton b = MouseButton::Left) { App().DeliverMouseUp(form_, b, 0, p); }

  // Declared ahead of the controls because they are constructed with the log and the form, and
  // must be destroyed before either.
  std::vector<std::string> log_;
  platform::Form form_;
  Logged map_;
  Logged marker_;
};

TEST_F(InputTest, APressAndReleaseOnAControlClicksItWithPointsInItsCoordinates) {
  Down({35, 36});
  Up({36, 37});
  // The marker begins at (30, 30) on the form, so (35, 36) becomes 5,6. The release is reported
  // before the click.
  EXPECT_EQ(log_, (std::vector<std::string>{"imgGun_1 down left 5,6", "imgGun_1 up left 6,7", "imgGun_1 click"}));
}

TEST_F(InputTest, TheReleaseGoesToThePressedControlAndClicksOnlyInsideIt) {
  Down({35, 35});
  // The point becomes 70,70 for the marker, outside its 30 by 30 area: it still gets the release
  // but no click.
  Up({100, 100});  // released over the map: the marker has the mouse
  EXPECT_EQ(log_, (std::vector<std::string>{"imgGun_1 down left 5,5", "imgGun_1 up left 70,70"}));
}

TEST_F(InputTest, TheRightButtonReportsItsButtonAndDoesNotClick) {
  Down({100, 100}, MouseButton::Right);
  Up({100, 100}, MouseButton::Right);
  EXPECT_EQ(log_, (std::vector<std::string>{"imgMMap down right 90,90", "imgMMap up right 90,90"}));
}

TEST_F(InputTest, ASecondPressInQuickSuccessionIsADoubleClick) {
  Down({100, 100});
  Up({100, 100});
  Down({100, 100}, MouseButton::Left, true);
  Up({100, 100});
  // The second press brings down and dblclick at once, and its release gives no second click.
  EXPECT_EQ(log_, (std::vector<std::string>{"imgMMap down left 90,90", "imgMMap up left 90,90", "imgMMap click",
                                            "imgMMap down left 90,90 double", "imgMMap dblclick",
                                            "imgMMap up left 90,90"}));
}

TEST_F(InputTest, ADisabledControlPassesTheMouseToWhatLiesBeneath) {
  // The same point is now 25,25, measured from the map's corner at (10, 10).
  marker_.SetEnabled(false);
  Down({35, 35});
  Up({35, 35});
  EXPECT_EQ(log_, (std::vector<std::string>{"imgMMap down left 25,25", "imgMMap up left 25,25", "imgMMap click"}));
}

TEST_F(InputTest, AControlDestroyedBetweenPressAndReleaseGetsNothingMore) {
  auto doomed = std::make_unique<Logged>(&form_, "btnDoomed", log_);
  doomed->SetBounds(250, 150, 20, 20);
  Down({255, 155});
  // The control holds the mouse at this moment. Its destruction has to release that hold, or the
  // next events would go to a dead object.
  doomed.reset();
  Up({255, 155});  // the form beneath has no handlers
  App().DeliverMouseMove(form_, 0, {256, 156});
  EXPECT_EQ(log_, (std::vector<std::string>{"btnDoomed down left 5,5"}));
}

TEST_F(InputTest, KeysGoToTheFocusedControlAndToTheFormFirstWithKeyPreview) {
  // The key is passed by reference: setting it to 0 uses it up, and the focused control does not
  // see it.
  form_.OnKeyDown = [&](Control&, int& key, platform::ShiftState) {
    log_.push_back("form key " + std::to_string(key));
    if (key == 'X') key = 0;  // the form keeps this one
  };
  App().DeliverKeyDown(form_, 'A', 0);  // nothing focused: the form takes it
  marker_.focusable = true;
  Down({35, 35});  // a press focuses a control that takes the focus
  Up({35, 35});
  // Drops the form's own key entry and the press that set the focus, leaving the routing of the
  // next keys alone to compare.
  log_.clear();
  App().DeliverKeyDown(form_, 'B', 0);
  App().DeliverChar(form_, 'b');
  // Without preview 'B' went to the marker only. With it 'C' reaches the form and then the marker,
  // while 'X' stops at the form.
  form_.KeyPreview = true;
  App().DeliverKeyDown(form_, 'C', 0);
  App().DeliverKeyDown(form_, 'X', 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"imgGun_1 key 66", "imgGun_1 char b", "form key 67", "imgGun_1 key 67",
                                            "form key 88"}));
  EXPECT_TRUE(marker_.Focused());
}

TEST_F(InputTest, TheWheelGoesUpTheParentsToTheFirstControlThatUsesIt) {
  map_.takes_wheel = true;
  // The point is over the marker, which declines, so its parent the map takes the -2. Once the
  // marker accepts, the map's sum stays as it was.
  App().DeliverMouseWheel(form_, -2, 0, {35, 35});
  EXPECT_EQ(map_.wheel, -2);
  marker_.takes_wheel = true;
  App().DeliverMouseWheel(form_, 1, 0, {35, 35});
  EXPECT_EQ(marker_.wheel, 1);
  EXPECT_EQ(map_.wheel, -2);
}

TEST_F(InputTest, AHiddenFormTakesNoInput) {
  form_.Hide();
  Down({35, 35});
  Up({35, 35});
  App().DeliverKeyDown(form_, 'A', 0);
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace platform_test
