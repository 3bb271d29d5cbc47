/*
 * Checks the tree that controls form under a form: stacking order, hit tests, visibility,
 * coordinates, lookup by name, lifetime and focus. The fixture nests an image and an overlapping
 * label in a panel, and most expected values follow from adding up their offsets. The controls are
 * plain members or locals, so the tests also rely on a parent not owning children that were
 * constructed with it as their parent.
 */
#include "platform/control.h"

#include <gtest/gtest.h>

#include <memory>

#include "headless_fixture.h"
#include "platform/form.h"

namespace platform_test {
namespace {

using platform::Control;
using platform::Form;
using platform::Point;

// A control that scrolls its children, as a scroll box does.
class Scrolled : public Control {
 public:
  using Control::Control;
  // Added to each child's position, so a child at (50, 50) appears at (20, 10) in the box.
  Point ChildOrigin() const override { return {-30, -40}; }
};

// The members must be declared in this order: each is built with a pointer to one above it, and
// the label stacks in front of the image because it is built later. In form coordinates the panel
// covers 20 to 220 by 10 to 160, the image 25 to 125 by 15 to 115, and the label 70 to 170 by 60
// to 80, with right and bottom edges excluded.
class ControlTreeTest : public HeadlessTest {
 protected:
  ControlTreeTest() : form_("frmTest"), panel_(&form_, "pnlBack"), image_(&panel_, "imgMap"), label_(&panel_, "lblName") {
    form_.SetClientSize(300, 200);
    form_.Show();
    panel_.SetBounds(20, 10, 200, 150);
    image_.SetBounds(5, 5, 100, 100);
    label_.SetBounds(50, 50, 100, 20);  // over part of the image
  }
  Form form_;
  Control panel_;
  Control image_;
  Control label_;
};

TEST_F(ControlTreeTest, ChildrenStackBackToFrontAndCanBeRestacked) {
  EXPECT_EQ(panel_.Children(), (std::vector<Control*>{&image_, &label_}));
  image_.BringToFront();
  EXPECT_EQ(panel_.Children(), (std::vector<Control*>{&label_, &image_}));
  label_.BringToFront();
  EXPECT_EQ(panel_.Children(), (std::vector<Control*>{&image_, &label_}));
  EXPECT_EQ(image_.OwnerForm(), &form_);
  EXPECT_EQ(form_.OwnerForm(), &form_);
  EXPECT_EQ(image_.Parent(), &panel_);
}

TEST_F(ControlTreeTest, HitTestsFindTheUpperMostShowingEnabledControl) {
  struct Case {
    Point at;  // form coordinates
    const Control* expected;
  };
  const Case cases[] = {
      {{30, 20}, &image_},   // image alone
      {{80, 70}, &label_},   // where the label lies over the image
      {{200, 140}, &panel_}, // the panel's own area
      {{250, 180}, &form_},  // outside the panel
      {{19, 10}, &form_},    // just left of the panel
      {{20, 10}, &panel_},   // its top-left pixel
      {{219, 159}, &panel_}, // its bottom-right pixel
      {{220, 160}, &form_},  // its right and bottom edges are outside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form_.ControlAt(c.at), c.expected) << "at " << c.at.x << "," << c.at.y;
  }
  label_.SetEnabled(false);  // input passes through a disabled control to what lies beneath
  EXPECT_EQ(form_.ControlAt({80, 70}), &image_);
  // The second argument lets disabled controls be found as well. It does not extend to hidden
  // ones, as the next search with it shows.
  EXPECT_EQ(form_.ControlAt({80, 70}, true), &label_);
  label_.SetEnabled(true);
  label_.Hide();
  EXPECT_EQ(form_.ControlAt({80, 70}, true), &image_);
  panel_.Hide();
  // Hiding the panel takes its children out of the search too, though the image itself was never
  // hidden.
  EXPECT_EQ(form_.ControlAt({30, 20}), &form_);
  EXPECT_FALSE(image_.Showing());
}

TEST_F(ControlTreeTest, ShowingAndReachableFollowTheParents) {
  EXPECT_TRUE(image_.Showing());
  EXPECT_TRUE(image_.Reachable());
  panel_.SetEnabled(false);
  EXPECT_TRUE(image_.Showing());
  EXPECT_FALSE(image_.Reachable());
  // Enabled reports the control's own flag, while Reachable also needs the parents to be enabled.
  EXPECT_TRUE(image_.Enabled());
  panel_.SetEnabled(true);
  form_.Hide();
  EXPECT_FALSE(image_.Showing());
  Control orphan(nullptr, "orphan");
  EXPECT_FALSE(orphan.Showing());
}

TEST_F(ControlTreeTest, CoordinatesConvertBetweenControlAndFormIncludingScrolling) {
  // The offsets add up through the parents: 20 + 5 + 1 = 26 across and 10 + 5 + 2 = 17 down.
  EXPECT_EQ(image_.ClientToForm({1, 2}), (Point{26, 17}));
  EXPECT_EQ(image_.FormToClient({26, 17}), (Point{1, 2}));
  Scrolled box(&form_, "slbMap");
  box.SetBounds(0, 0, 100, 100);
  Control inside(&box, "imgInside");
  inside.SetBounds(50, 50, 100, 100);
  EXPECT_EQ(inside.ClientToForm({0, 0}), (Point{20, 10}));
  box.BringToFront();
  // The image in the panel also covers this point, so the box must be in front of the panel for
  // its child to be hit.
  EXPECT_EQ(form_.ControlAt({25, 15}), &inside);
}

TEST_F(ControlTreeTest, BoundsAreNeverNegativeInSize) {
  // The width of -10 becomes 0, so the right edge equals the left at -5; the bottom is -6 + 7 = 1.
  image_.SetBounds(-5, -6, -10, 7);
  EXPECT_EQ(image_.BoundsRect(), (platform::Rect{-5, -6, -5, 1}));
  image_.SetWidth(30);
  image_.SetLeft(2);
  // Setting the left edge moves the control and keeps its width, so the right edge is 2 + 30 = 32.
  EXPECT_EQ(image_.BoundsRect(), (platform::Rect{2, -6, 32, 1}));
}

TEST_F(ControlTreeTest, ComponentsAreFoundByNameAtAnyDepth) {
  EXPECT_EQ(form_.FindComponent("lblName"), &label_);
  EXPECT_EQ(form_.FindComponent("pnlBack"), &panel_);
  EXPECT_EQ(form_.FindComponent("nothing"), nullptr);
  // The name exists, but the label is a plain Control, so the typed search gives null.
  EXPECT_EQ(form_.FindComponentAs<Scrolled>("lblName"), nullptr);
  auto& made = image_.Make<Scrolled>("slbMade");
  EXPECT_EQ(form_.FindComponentAs<Scrolled>("slbMade"), &made);
  EXPECT_EQ(platform::FindDescendantAs<Scrolled>(panel_, "slbMade"), &made);
}

TEST_F(ControlTreeTest, ControlsLeaveTheirParentAndFormWhenDestroyedInAnyOrder) {
  auto parent = std::make_unique<Control>(&form_, "pnlTemp");
  auto child = std::make_unique<Control>(parent.get(), "imgTemp");
  // Focus is set so that destroying the parent must also clear the form's active control, which
  // would otherwise still name a control no longer on the form.
  child->SetFocus();
  EXPECT_EQ(form_.ActiveControl(), child.get());
  parent.reset();  // the child is let go, not destroyed
  EXPECT_EQ(child->Parent(), nullptr);
  EXPECT_EQ(child->OwnerForm(), nullptr);
  EXPECT_EQ(form_.ActiveControl(), nullptr);
  EXPECT_EQ(form_.FindComponent("imgTemp"), nullptr);
  child->SetParent(&panel_);
  EXPECT_EQ(child->OwnerForm(), &form_);
  // A control given a new parent joins at the end of the children, which is the front of the
  // stack.
  EXPECT_EQ(panel_.Children().back(), child.get());
  child.reset();
  EXPECT_EQ(panel_.Children(), (std::vector<Control*>{&image_, &label_}));

  // A form destroyed before its member controls leaves them orphans that can still go.
  auto form = std::make_unique<Form>("frmTemp");
  Control stray(form.get(), "stray");
  form.reset();
  EXPECT_EQ(stray.OwnerForm(), nullptr);
}

TEST_F(ControlTreeTest, FocusMovesBetweenControlsWithEnterAndExitEvents) {
  std::vector<std::string> log;
  image_.OnEnter = [&](Control& c) { log.push_back("enter " + c.Name()); };
  image_.OnExit = [&](Control& c) { log.push_back("exit " + c.Name()); };
  label_.OnEnter = [&](Control& c) { log.push_back("enter " + c.Name()); };
  image_.SetFocus();
  label_.SetFocus();
  EXPECT_TRUE(label_.Focused());
  EXPECT_FALSE(image_.Focused());
  // The old control's exit is reported before the new one's enter. The label has no OnExit
  // handler, and leaving handlers unset is allowed.
  EXPECT_EQ(log, (std::vector<std::string>{"enter imgMap", "exit imgMap", "enter lblName"}));
}

}  // namespace
}  // namespace platform_test
