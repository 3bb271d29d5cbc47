// What the backend makes of the X server's reports about its windows: whether a window is on
// screen, which frame holds it, and where the reports leave that open. The reports are built here
// as the server sends them, on a connection to a server of the test's own.
#include "platform/sdl/x11_window_tree.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_syswm.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "x_server.h"

namespace {

using platform::X11WindowTree;
using platform_test::Installed;
using platform_test::kXServerProgram;
using platform_test::XServer;

// Window numbers the reports name: the game's window, two frames and another program's window.
constexpr Window kOwn = 0x400001;
constexpr Window kFrame = 0x600001;
constexpr Window kOtherFrame = 0x600002;
constexpr Window kStranger = 0x800001;

// Where a report puts a window in its parent, and its size.
struct Spot {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int border = 0;
};

// One report as the server sends it: `reporter` is the window it is sent about (the window itself,
// or the root for its children), `serial` the last request of the program's the server had done.
// A making, a reparenting or a configuring tells the window's spot; `sent` marks a report another
// program sent (a window manager's of a client's place on the root).
struct Report {
  int type;
  Window window;
  Window reporter;  // 0: the root window
  Window parent = 0;  // for a reparenting or a making (0: the root window)
  unsigned long serial = 1000;
  Spot spot{};
  bool sent = false;
};

class X11WindowTreeTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!Installed(kXServerProgram)) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(server_.Start()) << "the X server did not start";
    display_ = XOpenDisplay(server_.Display().c_str());
    ASSERT_NE(display_, nullptr);
    root_ = DefaultRootWindow(display_);
  }
  void TearDown() override {
    if (display_ != nullptr) XCloseDisplay(display_);
  }

  void Tell(X11WindowTree& tree, const Report& r) {
    SDL_SysWMmsg message{};
    message.subsystem = SDL_SYSWM_X11;
    XEvent& e = message.msg.x11.event;
    e.type = r.type;
    e.xany.display = display_;
    e.xany.serial = r.serial;
    e.xany.send_event = r.sent ? True : False;
    const Window reporter = r.reporter == 0 ? root_ : r.reporter;
    const Window parent = r.parent == 0 ? root_ : r.parent;
    switch (r.type) {
      case MapNotify: e.xmap.event = reporter; e.xmap.window = r.window; break;
      case UnmapNotify: e.xunmap.event = reporter; e.xunmap.window = r.window; break;
      case ReparentNotify:
        e.xreparent.event = reporter; e.xreparent.window = r.window; e.xreparent.parent = parent;
        e.xreparent.x = r.spot.x; e.xreparent.y = r.spot.y;
        break;
      case CreateNotify:
        e.xcreatewindow.parent = parent; e.xcreatewindow.window = r.window;
        e.xcreatewindow.x = r.spot.x; e.xcreatewindow.y = r.spot.y; e.xcreatewindow.width = r.spot.width;
        e.xcreatewindow.height = r.spot.height; e.xcreatewindow.border_width = r.spot.border;
        break;
      case ConfigureNotify:
        e.xconfigure.event = reporter; e.xconfigure.window = r.window;
        e.xconfigure.x = r.spot.x; e.xconfigure.y = r.spot.y; e.xconfigure.width = r.spot.width;
        e.xconfigure.height = r.spot.height; e.xconfigure.border_width = r.spot.border;
        break;
      case DestroyNotify: e.xdestroywindow.event = reporter; e.xdestroywindow.window = r.window; break;
      case Expose: e.xexpose.window = r.window; break;
      default: break;
    }
    tree.Note(message);
  }

  XServer server_;
  ::Display* display_ = nullptr;
  Window root_ = 0;
};

struct TreeCase {
  const char* name;
  std::vector<Report> reports;
  std::optional<bool> viewable;
  std::optional<bool> framed;
  Window top;
};

TEST_F(X11WindowTreeTest, TheReportsTellWhetherAWindowIsOnScreenAndWhatHoldsIt) {
  const TreeCase cases[] = {
      {"made, never mapped", {}, false, false, kOwn},
      {"mapped on the root", {{MapNotify, kOwn, kOwn}}, true, false, kOwn},
      {"mapped and unmapped again", {{MapNotify, kOwn, kOwn}, {UnmapNotify, kOwn, kOwn}}, false, false, kOwn},
      {"in a frame not yet mapped",
       {{CreateNotify, kFrame, 0}, {ReparentNotify, kOwn, kOwn, kFrame}, {MapNotify, kOwn, kOwn}},
       false, true, kFrame},
      {"in a frame mapped after it",
       {{CreateNotify, kFrame, 0}, {ReparentNotify, kOwn, kOwn, kFrame}, {MapNotify, kOwn, kOwn}, {MapNotify, kFrame, 0}},
       true, true, kFrame},
      {"its frame hidden",
       {{CreateNotify, kFrame, 0}, {ReparentNotify, kOwn, kOwn, kFrame}, {MapNotify, kOwn, kOwn}, {MapNotify, kFrame, 0},
        {UnmapNotify, kFrame, 0}},
       false, true, kFrame},
      {"let go of by its frame",
       {{CreateNotify, kFrame, 0}, {ReparentNotify, kOwn, kOwn, kFrame}, {MapNotify, kOwn, kOwn}, {MapNotify, kFrame, 0},
        {UnmapNotify, kOwn, kOwn}, {ReparentNotify, kOwn, kOwn, 0}, {DestroyNotify, kFrame, 0}},
       false, false, kOwn},
      {"put into another frame",
       {{CreateNotify, kFrame, 0}, {ReparentNotify, kOwn, kOwn, kFrame}, {ReparentNotify, kOwn, kOwn, 0},
        {CreateNotify, kOtherFrame, 0}, {ReparentNotify, kOwn, kOwn, kOtherFrame}, {MapNotify, kOwn, kOwn},
        {MapNotify, kOtherFrame, 0}},
       true, true, kOtherFrame},
      // The server exposes only what is on screen, whatever reports are still to come.
      {"exposed in its frame",
       {{CreateNotify, kFrame, 0}, {ReparentNotify, kOwn, kOwn, kFrame}, {Expose, kOwn, kOwn}},
       true, true, kFrame},
      {"another program's window shown", {{MapNotify, kOwn, kOwn}, {MapNotify, kStranger, 0}}, true, false, kOwn},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    X11WindowTree tree;
    tree.Add(kOwn);
    for (const Report& r : c.reports) Tell(tree, r);
    EXPECT_EQ(tree.Viewable(kOwn), c.viewable);
    EXPECT_EQ(tree.Framed(kOwn), c.framed);
    EXPECT_EQ(tree.TopLevel(kOwn), c.top);
    EXPECT_TRUE(tree.HoldsOwn(c.top));
    EXPECT_FALSE(tree.HoldsOwn(kStranger));
  }
}

// A report from before the program's own request tells nothing of the window after it.
TEST_F(X11WindowTreeTest, AReportFromBeforeTheProgramsOwnRequestIsNotTakenForItsOutcome) {
  X11WindowTree tree;
  tree.Add(kOwn);
  Tell(tree, {MapNotify, kOwn, kOwn, 0, 10});
  tree.Withdrawn(kOwn, 20);
  EXPECT_EQ(tree.Viewable(kOwn), false);
  Tell(tree, {MapNotify, kOwn, kOwn, 0, 19});  // the first showing, reported late
  Tell(tree, {Expose, kOwn, kOwn, 0, 19});
  EXPECT_EQ(tree.Viewable(kOwn), false);
  Tell(tree, {MapNotify, kOwn, kOwn, 0, 20});  // shown again after the withdrawal
  EXPECT_EQ(tree.Viewable(kOwn), true);

  // Asked on screen and withdrawn before the showing was reported, the window may be in a frame
  // no report has told of yet.
  tree.MapAsked(kOwn, 30);
  tree.Withdrawn(kOwn, 31);
  EXPECT_EQ(tree.Framed(kOwn), std::nullopt);
  Tell(tree, {MapNotify, kOwn, kOwn, 0, 32});
  EXPECT_EQ(tree.Framed(kOwn), false);
}

// A frame inside another window: the holder among the root's children is the server's answer,
// and whether the window is on screen is left to the server.
TEST_F(X11WindowTreeTest, AFrameInsideAFrameIsAskedOfTheServer) {
  const Window outer = XCreateSimpleWindow(display_, root_, 0, 0, 50, 50, 0, 0, 0);
  const Window inner = XCreateSimpleWindow(display_, outer, 0, 0, 40, 40, 0, 0, 0);
  const Window own = XCreateSimpleWindow(display_, inner, 0, 0, 30, 30, 0, 0, 0);
  XSync(display_, False);
  X11WindowTree tree;
  tree.Add(own);
  Tell(tree, {ReparentNotify, own, own, inner});
  Tell(tree, {MapNotify, own, own});
  EXPECT_EQ(tree.TopLevel(own), outer);
  EXPECT_EQ(tree.Viewable(own), std::nullopt);
  EXPECT_EQ(tree.Framed(own), true);
  EXPECT_TRUE(tree.HoldsOwn(outer));
  Tell(tree, {ConfigureNotify, own, own, 0, 1000, {5, 5, 30, 30, 0}});
  EXPECT_FALSE(tree.Place(own).has_value());
}

struct PlaceCase {
  const char* name;
  std::vector<Report> reports;
  std::optional<platform::Point> client;  // unset: the reports do not tell
  std::optional<platform::WindowFrame> frame;
};

// Where a window stands, from the reports alone: on the root, or in a frame among the root's
// children, the frame's edges around it; where they do not tell, the server is asked.
TEST_F(X11WindowTreeTest, TheReportsTellWhereAWindowStandsAndItsFrame) {
  // The game's window, 200 x 100, and a frame 220 x 140 with a border of 1, the window 10 to its
  // right and 30 down inside it: the frame's edges are 11, 31, 11 and 11 pixels.
  const Report configured{ConfigureNotify, kOwn, kOwn, 0, 1000, {100, 50, 200, 100, 0}};
  const Report frame_made{CreateNotify, kFrame, 0, 0, 1000, {90, 20, 220, 140, 1}};
  const Report reparented{ReparentNotify, kOwn, kOwn, kFrame, 1000, {10, 30}};
  const Report mapped{MapNotify, kOwn, kOwn};
  const Report frame_mapped{MapNotify, kFrame, 0};
  const platform::WindowFrame edges{.left = 11, .top = 31, .right = 11, .bottom = 11};
  const PlaceCase cases[] = {
      {"on the root", {configured, mapped}, platform::Point{100, 50}, std::nullopt},
      {"on the root, with a border", {{ConfigureNotify, kOwn, kOwn, 0, 1000, {100, 50, 200, 100, 2}}, mapped},
       platform::Point{102, 52}, std::nullopt},
      {"moved on the root", {configured, mapped, {ConfigureNotify, kOwn, kOwn, 0, 1000, {400, 300, 200, 100, 0}}},
       platform::Point{400, 300}, std::nullopt},
      {"never configured", {mapped}, std::nullopt, std::nullopt},
      {"not mapped", {configured}, std::nullopt, std::nullopt},
      {"in its frame", {configured, frame_made, reparented, mapped, frame_mapped}, platform::Point{101, 51}, edges},
      {"its frame moved",
       {configured, frame_made, reparented, mapped, frame_mapped, {ConfigureNotify, kFrame, 0, 0, 1000, {300, 200, 220, 140, 1}}},
       platform::Point{311, 231}, edges},
      // A window manager tells a client its place on the root: it is no place in the frame.
      {"told its place on the root by the window manager",
       {configured, frame_made, reparented, mapped, frame_mapped,
        {ConfigureNotify, kOwn, kOwn, 0, 1000, {101, 51, 200, 100, 0}, true}},
       platform::Point{101, 51}, edges},
      {"its frame not yet mapped", {configured, frame_made, reparented, mapped}, std::nullopt, std::nullopt},
      {"let go of by its frame",
       {configured, frame_made, reparented, mapped, frame_mapped, {ReparentNotify, kOwn, kOwn, 0, 1000, {120, 70}},
        {DestroyNotify, kFrame, 0}},
       platform::Point{120, 70}, std::nullopt},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    X11WindowTree tree;
    tree.Add(kOwn);
    for (const Report& r : c.reports) Tell(tree, r);
    const std::optional<platform::X11ReportedPlace> place = tree.Place(kOwn);
    ASSERT_EQ(place.has_value(), c.client.has_value());
    if (!place) continue;
    EXPECT_EQ(place->client, *c.client);
    ASSERT_EQ(place->frame.has_value(), c.frame.has_value());
    if (!place->frame) continue;
    EXPECT_EQ(place->frame->left, c.frame->left);
    EXPECT_EQ(place->frame->top, c.frame->top);
    EXPECT_EQ(place->frame->right, c.frame->right);
    EXPECT_EQ(place->frame->bottom, c.frame->bottom);
  }
}

}  // namespace

namespace {

// The root's children from the bottom of the stack up, as the server lists them.
std::vector<unsigned long> ServerStacking(::Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return {};
  std::vector<unsigned long> stacking(children, children + count);
  if (children != nullptr) XFree(children);
  return stacking;
}

}  // namespace

// Another program restacks, makes, destroys and reparents the root's children: the order kept from
// the reports is the server's at each step, and a report from before the server's answer was
// already in it.
TEST_F(X11WindowTreeTest, TheStackingKeptFromTheReportsIsTheServers) {
  ::Display* other = XOpenDisplay(server_.Display().c_str());
  ASSERT_NE(other, nullptr);
  XSelectInput(display_, root_, SubstructureNotifyMask);
  XSync(display_, False);
  Window w[4] = {};
  for (Window& window : w) {
    window = XCreateSimpleWindow(other, root_, 0, 0, 20, 20, 0, 0, 0);
    XMapWindow(other, window);
  }
  XSync(other, False);
  XSync(display_, False);  // their reports are queued, from before the answer below
  X11WindowTree tree;
  EXPECT_EQ(tree.Stacking(), nullptr);
  const unsigned long serial = NextRequest(display_);
  tree.TakeStacking(ServerStacking(display_), serial);
  const auto take_reports = [&] {
    XSync(other, False);
    XSync(display_, False);
    while (XPending(display_) > 0) {
      SDL_SysWMmsg message{};
      message.subsystem = SDL_SYSWM_X11;
      XNextEvent(display_, &message.msg.x11.event);
      tree.Note(message);
    }
  };
  take_reports();
  ASSERT_NE(tree.Stacking(), nullptr);
  EXPECT_EQ(*tree.Stacking(), ServerStacking(other)) << "the reports from before the answer";

  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"the bottom one raised", [&] { XRaiseWindow(other, w[0]); }},
      {"the top one lowered", [&] { XLowerWindow(other, w[0]); }},
      {"one put above another",
       [&] {
         XWindowChanges changes{};
         changes.sibling = w[1];
         changes.stack_mode = Above;
         XConfigureWindow(other, w[3], CWSibling | CWStackMode, &changes);
       }},
      {"one put below another",
       [&] {
         XWindowChanges changes{};
         changes.sibling = w[1];
         changes.stack_mode = Below;
         XConfigureWindow(other, w[2], CWSibling | CWStackMode, &changes);
       }},
      {"moved without restacking", [&] { XMoveWindow(other, w[1], 40, 40); }},
      {"circulated up", [&] { XCirculateSubwindowsUp(other, root_); }},
      {"circulated down", [&] { XCirculateSubwindowsDown(other, root_); }},
      {"one made", [&] { XMapWindow(other, XCreateSimpleWindow(other, root_, 0, 0, 20, 20, 0, 0, 0)); }},
      {"one put into another", [&] { XReparentWindow(other, w[2], w[1], 0, 0); }},
      {"and back onto the root", [&] { XReparentWindow(other, w[2], root_, 0, 0); }},
      {"one destroyed", [&] { XDestroyWindow(other, w[0]); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    take_reports();
    ASSERT_NE(tree.Stacking(), nullptr);
    EXPECT_EQ(*tree.Stacking(), ServerStacking(other));
  }
  XCloseDisplay(other);

  // A report of a window the order does not hold leaves it unknown: the server is asked again.
  Tell(tree, {DestroyNotify, kStranger, 0});
  EXPECT_EQ(tree.Stacking(), nullptr);
}
