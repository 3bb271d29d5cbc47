/*
 * Checks that a form keeps its settings, runs its handlers in a fixed order and paints its
 * controls into one picture. Two small controls make the painting testable: one covers its whole
 * area and marks its corner, the other sets a single pixel and leaves the rest alone. Reading
 * single pixels of the rendered form then tells which control lies on top and where a child was
 * cut off. The headless fixture supplies the backend, so no real window is needed.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/canvas.h"
#include "platform/control.h"

namespace platform_test {
namespace {

using platform::Canvas;
using platform::Color;
using platform::Control;
using platform::Form;

// Fills itself with one colour and marks its own top-left pixel black.
class Block : public Control {
 public:
  Block(Control* parent, std::string name, Color color) : Control(parent, std::move(name)), color_(color) {}
  void Paint(Canvas& canvas) override {
    canvas.brush.color = color_;
    canvas.FillRect(platform::Rect{0, 0, Width(), Height()});
    canvas.SetPixel(0, 0, platform::clBlack);
  }
  // Holds because Paint covers the full width and height, so nothing beneath the block can show
  // through.
  bool Opaque() const override { return true; }

 private:
  Color color_;
};

// Paints a single dot and leaves the rest as it finds it.
class Dot : public Control {
 public:
  using Control::Control;
  void Paint(Canvas& canvas) override { canvas.SetPixel(1, 1, platform::clLime); }
};

class FormTest : public HeadlessTest {};

TEST_F(FormTest, AFormStartsHiddenInTheClassicGreyAndKeepsItsSettings) {
  Form form("frmTest");
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(form.BackgroundColor(), 0xC0C0C0u);
  form.SetCaption("人物小窓");
  form.SetClientSize(248, 132);
  form.SetBorderStyle(platform::BorderStyle::ToolWindow);
  form.SetCloseBox(false);
  form.SetStayOnTop(true);
  form.SetLeft(335);
  form.SetTop(344);
  EXPECT_EQ(form.Caption(), "人物小窓");
  EXPECT_EQ(form.ClientWidth(), 248);
  EXPECT_EQ(form.ClientHeight(), 132);
  EXPECT_EQ(form.Border(), platform::BorderStyle::ToolWindow);
  EXPECT_FALSE(form.HasCloseBox());
  EXPECT_TRUE(form.StayOnTop());
  EXPECT_EQ(form.Left(), 335);
  EXPECT_EQ(platform::App().FindForm("frmTest"), &form);
  // Without a close box the window system's close request does nothing.
  form.Show();
  platform::App().DeliverCloseRequest(form);
  EXPECT_TRUE(form.Visible());
}

TEST_F(FormTest, ShowAndCloseRunTheirHandlers) {
  Form form("frmTest");
  std::vector<std::string> log;
  form.OnShow = [&](Form&) { log.push_back("show"); };
  form.OnActivate = [&](Form&) { log.push_back("activate"); };
  form.OnHide = [&](Form&) { log.push_back("hide"); };
  int queries = 0;
  form.OnCloseQuery = [&](Form&, bool& can_close) {
    log.push_back("query");
    // The first query counts to 1 and 1 > 1 is false, so that close is refused; the second counts
    // to 2 and lets the form go.
    can_close = ++queries > 1;
  };
  form.OnClose = [&](Form&, platform::CloseAction&) { log.push_back("close"); };
  form.Show();  // showing a form activates it
  form.Close();  // refused
  EXPECT_TRUE(form.Visible());
  form.Close();
  EXPECT_FALSE(form.Visible());
  // The refused close leaves only its "query" behind: OnClose and OnHide run once the query has
  // agreed, in that order.
  EXPECT_EQ(log, (std::vector<std::string>{"show", "activate", "query", "query", "close", "hide"}));
}

TEST_F(FormTest, RenderingPaintsEachControlAtItsPlaceClippedToItsParent) {
  Form form("frmTest");
  form.SetClientSize(100, 80);
  Block panel(&form, "pnlBlue", platform::clBlue);
  panel.SetBounds(10, 10, 50, 40);
  Block child(&panel, "imgRed", platform::clRed);
  // Bounds are relative to the parent, so the block starts at (50, 40) on the form and would reach
  // (80, 70); the panel ends at (60, 50), which leaves 10 by 10 pixels of it.
  child.SetBounds(40, 30, 30, 30);  // reaches past the panel's right and bottom edges
  Dot dot(&form, "imgDot");
  dot.SetBounds(70, 60, 5, 5);

  const platform::Bitmap& picture = form.Render();
  ASSERT_EQ(picture.Width(), 100);
  ASSERT_EQ(picture.Height(), 80);
  struct Case {
    int x, y;
    Color expected;
  };
  // Pixels come in pairs on either side of an edge: (59, 49) is the last one the clipped child may
  // paint, and (60, 49) and (59, 50) just past it show the form again.
  const Case cases[] = {
      {0, 0, platform::clBtnFace},   {9, 9, platform::clBtnFace},  {10, 10, platform::clBlack},
      {11, 10, platform::clBlue},    {49, 39, platform::clBlue},   {50, 40, platform::clBlack},
      {59, 49, platform::clRed},     {60, 49, platform::clBtnFace}, {59, 50, platform::clBtnFace},
      {71, 61, platform::clLime},    {70, 60, platform::clBtnFace}, {74, 64, platform::clBtnFace},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(picture.Pixel(c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
  }

  // Stacking, visibility and the background colour show in the next picture.
  EXPECT_FALSE(form.NeedsRender());
  child.Hide();
  form.SetBackgroundColor(platform::clWhite);
  EXPECT_TRUE(form.NeedsRender());
  const platform::Bitmap& again = form.Render();
  EXPECT_EQ(again.Pixel(59, 49), platform::clBlue);
  EXPECT_EQ(again.Pixel(0, 0), platform::clWhite);
  // The dot paints at (1, 1) of its own area, which is now (10, 10) on the form, the very pixel
  // the panel marks black. Whichever of the two is in front decides its colour.
  dot.SetBounds(9, 9, 5, 5);  // its dot on the panel's corner
  panel.BringToFront();
  EXPECT_EQ(form.Render().Pixel(10, 10), platform::clBlack);
  dot.BringToFront();
  EXPECT_EQ(form.Render().Pixel(10, 10), platform::clLime);
  EXPECT_EQ(form.Render().Pixel(12, 12), platform::clBlue) << "a transparent control keeps what lies beneath";
}

}  // namespace
}  // namespace platform_test
