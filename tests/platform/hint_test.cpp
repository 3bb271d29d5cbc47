/*
 * Drives the pointer over hinted controls and moves a virtual clock to check when a hint appears,
 * where its box lies and what takes it away. The tests share the application's single hint object,
 * so the fixture resets it at both ends. A typical test moves onto a control, passes the pause and
 * reads the shown text, which is empty while no hint is up. The sizes of the box are also checked
 * apart from any form, through HintBoxSize.
 */
#include "platform/hint_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "headless_fixture.h"
#include "platform/button.h"
#include "platform/cp932.h"
#include "platform/form.h"
#include "platform/panel.h"

namespace platform_test {
namespace {

using namespace platform;

// A shown form with two hinted buttons and a plain panel, the pointer driven as the window system
// drives it and time passed on the virtual clock.
class HintTest : public HeadlessTest {
 protected:
  // The hint object outlives each test, so a pending hint or a changed hide pause, such as the -1
  // one test sets, is cleared before the form is built up.
  HintTest() : form_("frmHints") {
    App().Hints().Cancel();
    App().Hints().SetHidePause(HintWindow::kDefaultHidePause);
    form_.SetClientSize(200, 120);
    first_.SetBounds(10, 10, 60, 20);
    first_.Hint = "本拠へ";
    second_.SetBounds(100, 10, 60, 20);
    second_.Hint = "体力上限";
    plain_.SetBounds(10, 60, 60, 20);
    form_.Show();
  }
  ~HintTest() override { App().Hints().Cancel(); }

  // Takes a point in the control's own coordinates and delivers it in the form's, with no button
  // held.
  void MoveTo(Control& control, int x, int y) { App().DeliverMouseMove(form_, 0, control.ClientToForm({x, y})); }
  void Pass(int milliseconds) { Backend().Advance(milliseconds); }
  static const std::string& Shown() { return App().Hints().Text(); }

  // The form comes before its controls so that it is constructed first and destroyed last, as they
  // hold it as their parent.
  Form form_;
  Button first_{&form_, "btnFirst"};
  Button second_{&form_, "btnSecond"};
  Panel plain_{&form_, "pnlPlain"};
};

TEST_F(HintTest, AHintShowsOnceThePointerHasRestedForThePause) {
  MoveTo(first_, 5, 5);
  // One millisecond short of the pause nothing may show; the next one brings the hint.
  Pass(HintWindow::kPause - 1);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(App().Hints().HintControl(), nullptr);
  Pass(1);
  EXPECT_EQ(Shown(), "本拠へ");
  EXPECT_EQ(App().Hints().HintControl(), &first_);
  // Below the arrow's picture, at the pointer's column.
  const Rect box = App().Hints().Bounds();
  // The pointer is at (5, 5) in a button placed at (10, 10), so at (15, 15) on the form.
  EXPECT_EQ(box.left, 15);
  EXPECT_EQ(box.top, 15 + HintWindow::kArrowHeight);
  // Three double-byte characters of 12 pixels plus 8 of margin make 44; one line of 12 plus 4
  // makes 16.
  EXPECT_EQ(box.Width(), 3 * 12 + 8);
  EXPECT_EQ(box.Height(), 12 + 4);
}

// Without the restart the hint would be up after the second wait, 800 ms in all. It comes 500 ms
// after the second move instead.
TEST_F(HintTest, MovingBeforeThePauseStartsItAgain) {
  MoveTo(first_, 5, 5);
  Pass(400);
  MoveTo(first_, 8, 6);
  Pass(400);
  EXPECT_EQ(Shown(), "");
  Pass(100);
  EXPECT_EQ(Shown(), "本拠へ");
  // Once up, it stays while the pointer moves about the control.
  MoveTo(first_, 30, 12);
  EXPECT_EQ(Shown(), "本拠へ");
}

TEST_F(HintTest, TheBoxIsDrawnOnTheFormInTheDesktopLook) {
  // A spot on the bare form, between the button and the panel, read before a hint exists so that
  // there is something to compare with at the end.
  const Color before = form_.Render().Pixel(20, 40);
  MoveTo(first_, 5, 5);
  Pass(HintWindow::kPause);
  const Rect box = App().Hints().Bounds();
  const Bitmap& frame = form_.Render();
  EXPECT_EQ(frame.Pixel(box.left, box.top), clBlack);
  // The right and bottom edges are exclusive, so the last pixel of the box lies one before them.
  EXPECT_EQ(frame.Pixel(box.right - 1, box.bottom - 1), clBlack);
  EXPECT_EQ(frame.Pixel(box.left + 1, box.top + 1), clInfoBk);
  int ink = 0;
  // The scan leaves out the one-pixel frame, whose black would otherwise count as text.
  for (int y = box.top + 1; y < box.bottom - 1; ++y) {
    for (int x = box.left + 1; x < box.right - 1; ++x) ink += frame.Pixel(x, y) == clInfoText ? 1 : 0;
  }
  EXPECT_GT(ink, 20) << "the text is drawn in black";
  // Gone, the form shows what lay beneath again.
  MoveTo(plain_, 5, 5);
  EXPECT_EQ(form_.Render().Pixel(20, 40), before);
}

TEST_F(HintTest, WhatEndsAHint) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"the pointer onto a control without a hint", [this] { MoveTo(plain_, 5, 5); }},
      {"the pointer onto the bare form", [this] { MoveTo(form_, 190, 110); }},
      {"the pointer out of the window", [this] { App().DeliverMouseLeave(form_); }},
      {"a key", [this] { App().DeliverKeyDown(form_, keys::Space, 0); }},
      {"a press on the control", [this] { App().DeliverMouseDown(form_, MouseButton::Left, 0, {15, 15}, false); }},
      {"a press of the right button", [this] { App().DeliverMouseDown(form_, MouseButton::Right, 0, {15, 15}, false); }},
      {"the wheel", [this] { App().DeliverMouseWheel(form_, 1, 0, {15, 15}); }},
      {"the form hidden", [this] { form_.Hide(); }},
  };
  for (const Case& c : cases) {
    // Undoes what a case may have left behind: a hidden form takes no input, and a button still
    // held keeps a hint from arming. The releases land at (0, 0), away from the button.
    form_.Show();
    App().DeliverMouseUp(form_, MouseButton::Left, 0, {0, 0});
    App().DeliverMouseUp(form_, MouseButton::Right, 0, {0, 0});
    MoveTo(first_, 5, 5);
    Pass(HintWindow::kPause);
    ASSERT_EQ(Shown(), "本拠へ") << c.what;
    c.act();
    EXPECT_EQ(Shown(), "") << c.what;
    EXPECT_EQ(App().Hints().HintControl(), nullptr) << c.what;
    // Far longer than the pause, so a timer left running by the ended hint would show itself here.
    Pass(5000);
    EXPECT_EQ(Shown(), "") << c.what << ": it does not come back by itself";
  }
}

TEST_F(HintTest, AfterAPressTheNextMoveArmsTheHintAgain) {
  MoveTo(first_, 5, 5);
  Pass(HintWindow::kPause);
  App().DeliverMouseDown(form_, MouseButton::Left, 0, first_.ClientToForm({5, 5}), false);
  MoveTo(first_, 6, 5);  // with the button held: no hint
  Pass(HintWindow::kPause);
  EXPECT_EQ(Shown(), "");
  // The hint stays away while the button is down, so the release has to come before the move that
  // arms it.
  App().DeliverMouseUp(form_, MouseButton::Left, 0, first_.ClientToForm({6, 5}));
  MoveTo(first_, 7, 5);
  Pass(HintWindow::kPause);
  EXPECT_EQ(Shown(), "本拠へ");
}

TEST_F(HintTest, FromOneControlToAnotherTheOtherHintWaitsItsOwnPause) {
  MoveTo(first_, 5, 5);
  Pass(HintWindow::kPause);
  // The old hint goes at once, and the new one does not follow straight on as if the pause had
  // already been served.
  MoveTo(second_, 5, 5);
  EXPECT_EQ(Shown(), "");
  Pass(HintWindow::kPause);
  EXPECT_EQ(Shown(), "体力上限");
  EXPECT_EQ(App().Hints().HintControl(), &second_);
}

TEST_F(HintTest, AControlThatGoesAwayTakesItsHintWithIt) {
  auto doomed = std::make_unique<Button>(&form_, "btnDoomed");
  doomed->SetBounds(10, 90, 60, 20);
  doomed->Hint = "宝星";
  MoveTo(*doomed, 5, 5);
  Pass(HintWindow::kPause);
  ASSERT_EQ(Shown(), "宝星");
  // Destroying the control must also clear the hint's pointer to it, or HintControl would return a
  // dangling one.
  doomed.reset();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(App().Hints().HintControl(), nullptr);
}

// Presses fall through a disabled control to what lies beneath, but resting the pointer still
// finds it.
TEST_F(HintTest, ADisabledControlShowsItsHintToo) {
  first_.SetEnabled(false);
  MoveTo(first_, 5, 5);
  Pass(HintWindow::kPause);
  EXPECT_EQ(Shown(), "本拠へ");
}

TEST_F(HintTest, AModalWindowTakesTheHintAway) {
  Form dialog("frmDialog");
  dialog.SetClientSize(80, 40);
  MoveTo(first_, 5, 5);
  Pass(HintWindow::kPause);
  ASSERT_EQ(Shown(), "本拠へ");
  // The start value is not empty, so the last check fails if the idle callback never runs.
  std::string during = "unset";
  WhenIdle([&] {
    during = Shown();
    MoveTo(first_, 6, 6);  // the window beneath takes no input now: no hint for it
    Pass(HintWindow::kPause);
    EXPECT_EQ(Shown(), "");
    dialog.SetModalResult(mrOk);
  });
  dialog.ShowModal();
  EXPECT_EQ(during, "");
}

TEST_F(HintTest, TheHidePauseTakesItAwayUntilThePointerLeaves) {
  MoveTo(first_, 5, 5);
  Pass(HintWindow::kPause);
  // The hide pause counts from the moment the hint appears, not from the move that armed it.
  Pass(HintWindow::kDefaultHidePause - 1);
  EXPECT_EQ(Shown(), "本拠へ");
  Pass(1);
  EXPECT_EQ(Shown(), "");
  // Unlike after a press, a move within the same control is not enough here; the pointer has to go
  // elsewhere and return.
  MoveTo(first_, 9, 9);
  Pass(HintWindow::kPause);
  EXPECT_EQ(Shown(), "") << "moving about the same control does not bring it back";
  MoveTo(plain_, 5, 5);
  MoveTo(first_, 5, 5);
  Pass(HintWindow::kPause);
  EXPECT_EQ(Shown(), "本拠へ");
}

TEST_F(HintTest, ANegativeHidePauseKeepsItUpWhileThePointerRests) {
  App().Hints().SetHidePause(-1);
  MoveTo(first_, 5, 5);
  Pass(HintWindow::kPause);
  Pass(600000);
  EXPECT_EQ(Shown(), "本拠へ");
  // A negative due time means that no timer is pending.
  EXPECT_LT(App().NextTimerDue(), 0) << "nothing ticks while it is up";
}

TEST_F(HintTest, TheBoxStaysWithinTheForm) {
  // The second line is the wider: ten double-byte characters and six single-byte ones give 120 +
  // 36, and with the margin 164. Begun at column 195 it would end at 359, well past the 200 of the
  // form, so the box is pushed left and likewise up.
  second_.Hint = "存続大義\r\n(流軍,賊軍,官軍,王軍,皇軍)";
  second_.SetBounds(100, 80, 100, 40);
  MoveTo(second_, 95, 35);  // (195, 115), near the bottom right corner
  Pass(HintWindow::kPause);
  const Rect box = App().Hints().Bounds();
  EXPECT_EQ(box.right, form_.Width());
  EXPECT_EQ(box.bottom, form_.Height());
  EXPECT_EQ(box.Height(), 2 * 12 + 4);
}

TEST_F(HintTest, TheBoxBeginsBelowTheCursorsPicture) {
  // The picture is 30 rows high with its hot spot on row 4, so 26 rows reach down from the pointer
  // and the box begins at 15 + 26 = 41.
  App().SetCursorShape(7, CursorShape{Bitmap(16, 30, clWhite), Point{2, 4}});
  App().SetScreenCursor(7);
  MoveTo(first_, 5, 5);
  Pass(HintWindow::kPause);
  EXPECT_EQ(App().Hints().Bounds().top, 15 + 26);
  // The cursor belongs to the application, so later tests would inherit it.
  App().SetScreenCursor(crDefault);
  MoveTo(plain_, 5, 5);
}

TEST(HintBoxSizeTest, TheWidestLineAndTheLinesOfTheTwelvePixelFace) {
  struct Case {
    const char* text;
    Point size;
  };
  // A double-byte character is 12 pixels wide and a single-byte one 6, half-width katakana
  // included. In the fourth case the second line wins with 10 * 6 + 2 * 12 = 84 against 72 for the
  // first. The last case shows that an empty line still takes its 12 pixels of height.
  const Case cases[] = {
      {"本拠へ", {3 * 12 + 8, 12 + 4}},
      {"abc", {3 * 6 + 8, 12 + 4}},
      {"中央行政力\r\n(無<劣<良<優)", {4 * 12 + 5 * 6 + 8, 2 * 12 + 4}},
      {"移動指定時の\r\nﾏｳｽｶｰｿﾙ馬ｱﾆﾒ。", {10 * 6 + 2 * 12 + 8, 2 * 12 + 4}},
      {"a\r\n\r\nb", {6 + 8, 3 * 12 + 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HintBoxSize(c.text).x, c.size.x) << cp932::ToUtf8(c.text);
    EXPECT_EQ(HintBoxSize(c.text).y, c.size.y) << cp932::ToUtf8(c.text);
  }
}

}  // namespace
}  // namespace platform_test
