// The SDL backend on a real X server of the test's own (skipped where Xvfb is not installed): a
// request the server refuses is told and the program goes on, a window raised before the window
// manager has put it on screen gets the focus once it is there, a window that another program has
// the window manager make fullscreen or maximised keeps the size (and a fixed one the place) its
// form allows, a window shown and hidden again tells the window manager nothing anew and never
// waits for it, and the frames go out through the X server's shared-memory image whatever the
// player asks of SDL's framebuffer.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/label.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/timer.h"
#include "scratch_folder.h"

namespace platform_test {
// The form's border of that name, which Xlib's macro of the same name would hide below.
constexpr platform::BorderStyle kWithoutFrame = platform::BorderStyle::None;
}  // namespace platform_test

// Xlib's names (None, Window, Success...) are macros and types: after the game's headers.
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/sdl/display_lost.h"
#include "platform/sdl/x11_parent.h"
#include "platform/sdl/x11_present.h"
#include "x_server.h"

namespace platform_test {
namespace {

class SdlX11Test : public HeadlessTest {
 protected:
  ~SdlX11Test() override {
    // The backend closes its display before the server goes.
    platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
  }

  // The server, with `window_manager` on it unless empty, and the SDL backend on it at factor 1;
  // false when something is missing (the test is then skipped or has failed).
  bool Open(const std::string& window_manager = "", const std::string& config = "") {
    return StartServer(window_manager, config) && OpenBackend();
  }

  bool StartServer(const std::string& window_manager = "", const std::string& config = "") {
    if (!Installed(kXServerProgram)) {
      skipped_ = "no virtual X server (Xvfb) is installed";
      return false;
    }
    if (!window_manager.empty() && !Installed(window_manager)) {
      skipped_ = window_manager + " is not installed";
      return false;
    }
    EXPECT_TRUE(x_.Start(screen_, {}, shared_memory_)) << "the X server did not start";
    if (x_.Pid() < 0) return false;
    // A window manager that will not start is no fault of the game's: the test says so and is skipped.
    if (!window_manager.empty() && !x_.StartWindowManager(window_manager, config)) {
      skipped_ = x_.WindowManagerProblem();
      return false;
    }
    display_.emplace("DISPLAY", x_.Display());
    driver_.emplace("SDL_VIDEODRIVER", "x11");
    return !testing::Test::HasFailure();
  }

  bool OpenBackend() {
    std::string error;
    std::unique_ptr<platform::Backend> backend = platform::OpenSdlBackend(&error, scale_);
    // A busy machine may keep the server from taking a new client in time: tried again a moment later.
    for (int attempt = 0; attempt < 20 && backend == nullptr; ++attempt) {
      ::usleep(200 * 1000);
      backend = platform::OpenSdlBackend(&error, scale_);
    }
    EXPECT_NE(backend, nullptr) << error;
    if (backend == nullptr) return false;
    sdl_ = backend.get();
    platform::App().SetBackend(std::move(backend));
    return !testing::Test::HasFailure();
  }

  SDL_Window* WindowOf(const platform::Form& form) { return platform::SdlWindowOf(*sdl_, form); }

  // The X display SDL talks to and the X window of `form`.
  static bool X11Of(SDL_Window* window, ::Display*& display, Window& xwindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return true;
  }

  std::string skipped_;
  std::string screen_ = "800x600x24";
  bool shared_memory_ = true;
  int scale_ = 1;  // the backend's factor
  XServer x_;
  std::optional<ScopedEnv> display_;
  std::optional<ScopedEnv> driver_;
  platform::Backend* sdl_ = nullptr;
};

#define OPEN_OR_SKIP(...)                                 \
  if (!Open(__VA_ARGS__)) {                                \
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;       \
    return;                                                \
  }

// The server alone, for a test that plays the window manager or opens the backend itself.
#define START_OR_SKIP()                                    \
  if (!StartServer()) {                                    \
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;       \
    return;                                                \
  }

TEST_F(SdlX11Test, ARefusedRequestIsToldOnceForEachKindAndTheProgramGoesOn) {
  OPEN_OR_SKIP();
  platform::Form form("frmShown");
  form.SetClientSize(120, 80);
  form.Show();
  platform::App().ProcessMessages();
  ::Display* display = nullptr;
  Window xwindow = 0;
  ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
  // Requests about a window that does not exist, made on SDL's own connection: Xlib's own
  // handler would end the program at the first.
  constexpr Window kNoWindow = 0x1fffff0;
  struct Refusal {
    void (*make)(::Display*);
    const char* told;  // empty: nothing more is told
  };
  const Refusal refusals[] = {
      {[](::Display* d) { XMapWindow(d, kNoWindow); }, "(BadWindow (invalid Window parameter); request 8.0, resource 0x1fffff0)"},
      {[](::Display* d) { XMapWindow(d, kNoWindow); }, ""},
      {[](::Display* d) {
         Window root = 0;
         int x = 0, y = 0;
         unsigned width = 0, height = 0, border = 0, depth = 0;
         XGetGeometry(d, kNoWindow, &root, &x, &y, &width, &height, &border, &depth);
       },
       "request 14.0, resource 0x1fffff0"},
  };
  for (const Refusal& refusal : refusals) {
    testing::internal::CaptureStderr();
    refusal.make(display);
    XSync(display, False);
    const std::string said = testing::internal::GetCapturedStderr();
    if (*refusal.told == '\0') {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_NE(said.find(refusal.told), std::string::npos) << said;
      EXPECT_NE(said.find("the game goes on"), std::string::npos) << said;
    }
  }
  // The window still takes frames.
  form.SetBackgroundColor(platform::Rgb(0, 200, 0));
  const std::int64_t frames = platform::App().FramesShown();
  platform::App().ProcessMessages();
  EXPECT_GT(platform::App().FramesShown(), frames);
}

// Under a reparenting window manager the window itself is mapped first and its frame a moment
// later: a focus asked for in between is refused, so it is asked again once the window is on
// screen.
TEST_F(SdlX11Test, AWindowRaisedBeforeItsFrameIsOnScreenGetsTheFocusOnceItIs) {
  OPEN_OR_SKIP("/usr/bin/fluxbox");
  platform::Form main("frmMain");
  main.SetClientSize(200, 150);
  platform::App().SetMainForm(main);
  main.Show();
  platform::App().ProcessMessages();
  platform::Form dialog("frmDialog");
  dialog.SetClientSize(120, 80);
  testing::internal::CaptureStderr();
  dialog.Show();
  sdl_->RaiseForm(dialog);  // as a modal window is raised the moment it shows
  ::Display* display = nullptr;
  Window xwindow = 0;
  ASSERT_TRUE(X11Of(WindowOf(dialog), display, xwindow));
  Window focus = 0;
  for (int tries = 0; tries < 500 && focus != xwindow; ++tries) {
    platform::App().ProcessMessages();
    ::usleep(10 * 1000);
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
  }
  XSync(display, False);
  platform::App().ProcessMessages();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no request was refused";
  EXPECT_EQ(focus, xwindow) << "the dialogue has the focus";
  dialog.Hide();
}

// Another program on the same display (a pager, wmctrl, a window manager's key): it asks the
// window manager to put a window in states and reads what the window manager did.
class OtherClient {
 public:
  explicit OtherClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    // A busy machine may keep the server from taking a new client in time: tried again a moment later.
    for (int attempt = 0; attempt < 20 && display_ == nullptr; ++attempt) {
      ::usleep(200 * 1000);
      display_ = XOpenDisplay(display.c_str());
    }
  }
  ~OtherClient() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  OtherClient(const OtherClient&) = delete;
  OtherClient& operator=(const OtherClient&) = delete;

  bool Connected() const { return display_ != nullptr; }

  // The request a program sends the window manager to add `states` to a mapped window.
  void AskStates(Window window, const std::vector<std::string>& states) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = Intern("_NET_WM_STATE");
    request.xclient.format = 32;
    request.xclient.data.l[0] = 1;  // add
    for (std::size_t i = 0; i < states.size() && i < 2; ++i) {
      request.xclient.data.l[i + 1] = static_cast<long>(Intern(states[i].c_str()));
    }
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(display_);
  }

  // Whether the window manager lists any of `states` on `window`.
  bool HasAnyState(Window window, const std::vector<std::string>& states) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    bool found = false;
    if (XGetWindowProperty(display_, window, Intern("_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &value) == Success &&
        value != nullptr) {
      const auto* listed = reinterpret_cast<const Atom*>(value);
      for (const std::string& state : states) {
        found = found || std::find(listed, listed + count, Intern(state.c_str())) != listed + count;
      }
    }
    if (value != nullptr) XFree(value);
    return found;
  }

  // Whether the window manager has taken `window` in: it sets the window's ICCCM state.
  bool Managed(Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const bool set = XGetWindowProperty(display_, window, Intern("WM_STATE"), 0, 2, False, AnyPropertyType, &type,
                                        &format, &count, &after, &value) == Success && count > 0;
    if (value != nullptr) XFree(value);
    return set;
  }

  // From now on the X server reports to this client the changes of `window`'s properties and of
  // its place, size and stacking.
  void Watch(Window window) {
    XSelectInput(display_, window, PropertyChangeMask | StructureNotifyMask);
    XSync(display_, False);
  }

  // What the server reported of a watched window since the last call: the name of each property
  // that changed and each move, resize or restacking, and the number of times it was mapped.
  struct Reported {
    std::vector<std::string> changes;
    int mapped = 0;
  };
  Reported TakeReports() {
    XSync(display_, False);
    Reported reported;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == MapNotify) ++reported.mapped;
      if (event.type == ConfigureNotify) reported.changes.emplace_back("ConfigureNotify");
      if (event.type == PropertyNotify) {
        char* name = XGetAtomName(display_, event.xproperty.atom);
        reported.changes.emplace_back(name != nullptr ? name : "?");
        if (name != nullptr) XFree(name);
      }
    }
    return reported;
  }

  // Takes the window manager's part on a screen without one, and then does nothing: a window asked
  // on screen stays off it.
  void TakeTheScreenAndMapNothing() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask);
    XSync(display_, False);
  }

  // Takes the window manager's part on a screen without one and acts it when asked (Serve): a
  // window asked on screen is put there, one asked to move or resize is, unless it is held
  // fullscreen (MakeFullscreenSizeFirst); a window asked to leave fullscreen gets its old size back.
  void TakeTheScreenToServe() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask);
    XSync(display_, False);
  }

  void Serve() {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == MapRequest) XMapWindow(display_, event.xmaprequest.window);
      if (event.type == ConfigureRequest && event.xconfigurerequest.window != held_) {
        const XConfigureRequestEvent& asked = event.xconfigurerequest;
        XWindowChanges changes{};
        changes.x = asked.x;
        changes.y = asked.y;
        changes.width = asked.width;
        changes.height = asked.height;
        XConfigureWindow(display_, asked.window, static_cast<unsigned>(asked.value_mask) & (CWX | CWY | CWWidth | CWHeight),
                         &changes);
      }
      if (event.type == ClientMessage && event.xclient.message_type == Intern("_NET_WM_STATE") &&
          event.xclient.window == held_ && event.xclient.data.l[0] == 0 &&
          static_cast<Atom>(event.xclient.data.l[1]) == Intern("_NET_WM_STATE_FULLSCREEN")) {
        XDeleteProperty(display_, held_, Intern("_NET_WM_STATE"));
        XResizeWindow(display_, held_, static_cast<unsigned>(held_size_.x), static_cast<unsigned>(held_size_.y));
        held_ = 0;
      }
    }
    XFlush(display_);
  }

  // Fullscreen as a window manager may make it, the size first: `window` gets the screen's size
  // and keeps it against its own requests; the state is listed on it later (ListFullscreen).
  void MakeFullscreenSizeFirst(Window window) {
    held_ = window;
    held_size_ = Size(window);
    XMoveResizeWindow(display_, window, 0, 0, 800, 600);
    XSync(display_, False);
  }

  void ListFullscreen(Window window) {
    const Atom fullscreen = Intern("_NET_WM_STATE_FULLSCREEN");
    XChangeProperty(display_, window, Intern("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&fullscreen), 1);
    XSync(display_, False);
  }

  // Whether `window` is on screen: itself and the window manager's frame around it mapped.
  bool Viewable(Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
  }

  // Whether `window` sits in a frame of the window manager's: a window mapped while the window
  // manager lets go of it may end up on screen without one, unmanaged.
  bool Framed(Window window) {
    Window parent = 0;
    Window root = 0;
    return platform::X11ParentOf(display_, window, parent, root) && parent != root;
  }

  // Where `window`'s client area lies on the screen.
  platform::Rect ClientOnScreen(Window window) {
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    const platform::Point size = Size(window);
    return platform::RectAt(x, y, size.x, size.y);
  }

  // The frame the window manager reports around `window` (nothing where it reports none).
  platform::Rect FramedOnScreen(Window window) {
    platform::Rect framed = ClientOnScreen(window);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display_, window, Intern("_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &value) == Success &&
        value != nullptr && count == 4) {
      const auto* extents = reinterpret_cast<const long*>(value);  // left, right, top, bottom
      framed = platform::Rect{framed.left - static_cast<int>(extents[0]), framed.top - static_cast<int>(extents[2]),
                              framed.right + static_cast<int>(extents[1]), framed.bottom + static_cast<int>(extents[3])};
    }
    if (value != nullptr) XFree(value);
    return framed;
  }

  // Whether the window manager's frame around `front` lies above the one around `behind`.
  bool InFront(Window front, Window behind) {
    const Window top = TopLevel(front);
    const Window other = TopLevel(behind);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) return false;
    int top_at = -1;
    int other_at = -1;
    for (unsigned i = 0; i < count; ++i) {  // from the bottom up
      if (children[i] == top) top_at = static_cast<int>(i);
      if (children[i] == other) other_at = static_cast<int>(i);
    }
    if (children != nullptr) XFree(children);
    return top_at > other_at && other_at >= 0;
  }

  Window Focus() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
  }

  // The title `property` of `window` holds, decoded to UTF-8, and the name of its encoding.
  std::string Title(Window window, const char* property, std::string& encoding) {
    XTextProperty text{};
    std::string title;
    if (XGetTextProperty(display_, window, &text, Intern(property)) == 0) return title;
    char* name = XGetAtomName(display_, text.encoding);
    encoding = name != nullptr ? name : "";
    if (name != nullptr) XFree(name);
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display_, &text, &list, &count) == Success && count > 0) title = list[0];
    if (list != nullptr) XFreeStringList(list);
    if (text.value != nullptr) XFree(text.value);
    return title;
  }

  // Takes the window manager's part on a screen without one: a window asked on screen is put in a
  // frame of this client's and shown there when it serves (ServeFrames); a window withdrawn is
  // taken out of its frame and put back on the root window.
  void TakeTheScreenToFrame() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask);
    XSync(display_, False);
  }

  void ServeFrames() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == MapRequest) {
        const Window client = event.xmaprequest.window;
        const platform::Point size = Size(client);
        const Window frame = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 40, 40,
                                                 static_cast<unsigned>(size.x), static_cast<unsigned>(size.y + 20), 0, 0, 0);
        XAddToSaveSet(display_, client);
        XReparentWindow(display_, client, frame, 0, 20);
        XMapWindow(display_, client);
        XMapWindow(display_, frame);
        frames_.emplace_back(client, frame);
      }
      // A withdrawal: the program's own notice to the root window.
      if (event.type == UnmapNotify && event.xunmap.send_event) {
        for (auto it = frames_.begin(); it != frames_.end(); ++it) {
          if (it->first != event.xunmap.window) continue;
          XUnmapWindow(display_, it->first);
          XReparentWindow(display_, it->first, DefaultRootWindow(display_), 40, 60);
          XRemoveFromSaveSet(display_, it->first);
          XDestroyWindow(display_, it->second);
          frames_.erase(it);
          break;
        }
      }
    }
    XSync(display_, False);
  }

  platform::Point Size(Window window) {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display_, window, &root, &x, &y, &width, &height, &border, &depth);
    return platform::Point{static_cast<int>(width), static_cast<int>(height)};
  }

 private:
  Atom Intern(const char* name) { return XInternAtom(display_, name, False); }

  // The window manager's frame around `window`, or `window` itself where nothing frames it.
  Window TopLevel(Window window) {
    for (;;) {
      Window parent = 0;
      Window root = 0;
      if (!platform::X11ParentOf(display_, window, parent, root) || parent == root || parent == 0) return window;
      window = parent;
    }
  }

  ::Display* display_;
  std::vector<std::pair<Window, Window>> frames_;  // clients and the frames this client put them in
  Window held_ = 0;  // the window held fullscreen by this client acting as the window manager
  platform::Point held_size_;
};

// i3 with no more than it needs to start.
constexpr const char* kI3Config = "# i3 config file (v4)\nfont pango:monospace 8\n";

// A parameterised test's name for the window manager it runs: its program's file name.
template <typename Case>
std::string ProgramName(const testing::TestParamInfo<Case>& wm) {
  const std::string program = wm.param.program;
  return program.substr(program.rfind('/') + 1);
}

// The window manager's configuration written into `scratch`, for its -c option; empty for its own.
std::string ConfigFile(ScratchFolder& scratch, const char* config) {
  return *config != '\0' ? scratch.Write("config", config).string() : "";
}

const std::vector<std::string> kFullscreen{"_NET_WM_STATE_FULLSCREEN"};
const std::vector<std::string> kMaximised{"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"};

struct SizeStateCase {
  bool sizeable;                    // the form has size limits (120 wide, 80..160 high)
  std::vector<std::string> states;  // asked for by another program
};

struct WindowManagerCase {
  const char* program;
  const char* config;  // the configuration it starts with; empty for its own
  // The requests this window manager grants a window of that kind, which are the ones to undo.
  std::vector<SizeStateCase> granted;
  friend void PrintTo(const WindowManagerCase& c, std::ostream* out) { *out << c.program; }
};

class SdlX11WindowManagerTest : public SdlX11Test, public testing::WithParamInterface<WindowManagerCase> {};

// openbox makes any normal window fullscreen whatever its hints say and maximises a sizeable one;
// fluxbox maximises and makes fullscreen windows of both kinds, beyond their size limits. A window
// of fixed size leaves the state and gets its size and its place back (fluxbox would put it
// elsewhere); a sizeable one ends within its limits, the form at the window's size.
TEST_P(SdlX11WindowManagerTest, AWindowAskedIntoFullscreenOrMaximisedKeepsASizeItsFormTakes) {
  ScratchFolder scratch;
  const std::string config = ConfigFile(scratch, GetParam().config);
  OPEN_OR_SKIP(GetParam().program, config);
  OtherClient other(x_.Display());
  ASSERT_TRUE(other.Connected());
  for (const SizeStateCase& c : GetParam().granted) {
    SCOPED_TRACE(std::string(c.sizeable ? "sizeable " : "fixed ") + c.states.front());
    platform::Form form("frmAsked");
    form.SetBounds(320, 20, 120, 80);
    if (c.sizeable) form.SetSizeLimits(platform::Point{120, 80}, platform::Point{120, 160});
    form.Show();
    ::Display* display = nullptr;
    Window xwindow = 0;
    ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
    for (int tries = 0; tries < 1500 && !other.Managed(xwindow); ++tries) {
      platform::App().ProcessMessages();
      ::usleep(10 * 1000);
    }
    ASSERT_TRUE(other.Managed(xwindow)) << "the window manager took the window in";
    // Where the window stands once the window manager has placed it and it has gone to its spot.
    platform::Rect placed = other.ClientOnScreen(xwindow);
    for (int tries = 0, still = 0; tries < 1500 && still < 20; ++tries) {
      platform::App().ProcessMessages();
      ::usleep(10 * 1000);
      const platform::Rect now = other.ClientOnScreen(xwindow);
      still = other.Viewable(xwindow) && now == placed ? still + 1 : 0;
      placed = now;
    }
    // The program's messages wait while the window manager grants the request; a sizeable window
    // gets a size of the window manager's choosing with it (a fixed one may keep its own).
    other.AskStates(xwindow, c.states);
    const auto granted = [&] {
      return other.HasAnyState(xwindow, c.states) && (!c.sizeable || other.Size(xwindow) != platform::Point{120, 80});
    };
    for (int tries = 0; tries < 1500 && !granted(); ++tries) ::usleep(10 * 1000);
    ASSERT_TRUE(granted()) << "the window manager granted the request";
    const auto settled = [&] {
      const platform::Point size = other.Size(xwindow);
      const bool form_has_it = size == platform::Point{form.ClientWidth(), form.ClientHeight()};
      if (!c.sizeable) {
        return form_has_it && size == platform::Point{120, 80} && !other.HasAnyState(xwindow, c.states) &&
               other.ClientOnScreen(xwindow) == placed;
      }
      return form_has_it && size.x == 120 && size.y >= 80 && size.y <= 160;
    };
    // A busy machine may keep the window manager from the requests for seconds.
    for (int tries = 0; tries < 1500 && !settled(); ++tries) {
      platform::App().ProcessMessages();
      ::usleep(10 * 1000);
    }
    const platform::Point size = other.Size(xwindow);
    const platform::Rect at = other.ClientOnScreen(xwindow);
    EXPECT_TRUE(settled()) << "window " << size.x << "x" << size.y << " at " << at.left << "," << at.top << " (placed at "
                           << placed.left << "," << placed.top << "), form " << form.ClientWidth() << "x"
                           << form.ClientHeight() << (other.HasAnyState(xwindow, c.states) ? ", still in the state" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    , SdlX11WindowManagerTest,
    testing::Values(WindowManagerCase{"/usr/bin/openbox", "", {{false, kFullscreen}, {true, kFullscreen}, {true, kMaximised}}},
                    WindowManagerCase{"/usr/bin/fluxbox", "",
                                      {{false, kFullscreen}, {false, kMaximised}, {true, kFullscreen}, {true, kMaximised}}},
                    WindowManagerCase{"/usr/bin/i3", kI3Config, {{false, kFullscreen}}}),
    ProgramName<WindowManagerCase>);

// A window manager may give a window the screen's size for fullscreen before it lists the state
// on the window (fluxbox does, now and then, on a busy machine): the size the game puts back at
// once is refused, and there is no state yet to ask it to leave. Once the state is listed the game
// asks, and a sizeable window ends within its limits.
TEST_F(SdlX11Test, ASizeableWindowResizedBeforeItsFullscreenIsListedEndsWithinItsLimits) {
  START_OR_SKIP();
  OtherClient wm(x_.Display());
  ASSERT_TRUE(wm.Connected());
  wm.TakeTheScreenToServe();
  ASSERT_TRUE(OpenBackend());
  platform::Form form("frmInfo");
  form.SetBounds(320, 20, 120, 80);
  form.SetSizeLimits(platform::Point{120, 80}, platform::Point{120, 160});
  form.Show();
  ::Display* display = nullptr;
  Window xwindow = 0;
  ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
  const auto serve = [&](int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
      wm.Serve();
      platform::App().ProcessMessages();
      ::usleep(10 * 1000);
    }
  };
  serve(300);
  ASSERT_TRUE(wm.Viewable(xwindow));
  wm.MakeFullscreenSizeFirst(xwindow);
  serve(300);  // the game has seen the screen's size and asked for its own, in vain
  wm.ListFullscreen(xwindow);
  const auto settled = [&] {
    const platform::Point size = wm.Size(xwindow);
    return !wm.HasAnyState(xwindow, kFullscreen) && size.x == 120 && size.y >= 80 && size.y <= 160 &&
           size == platform::Point{form.ClientWidth(), form.ClientHeight()};
  };
  for (int tries = 0; tries < 100 && !settled(); ++tries) serve(100);
  const platform::Point size = wm.Size(xwindow);
  EXPECT_TRUE(settled()) << "window " << size.x << "x" << size.y << ", form " << form.ClientWidth() << "x"
                         << form.ClientHeight() << (wm.HasAnyState(xwindow, kFullscreen) ? ", still fullscreen" : "");
  form.Hide();
}

// What the window manager is told of a window, as the changes of its properties show.
const std::vector<std::string> kToldProperties{"WM_NAME", "_NET_WM_NAME", "WM_NORMAL_HINTS", "_MOTIF_WM_HINTS",
                                               "WM_TRANSIENT_FOR", "_NET_WM_STATE"};

struct RepeatedShowCase {
  const char* what;
  platform::BorderStyle border;
  bool sizeable;  // with limits 248x100..248x200
  bool on_top;
};

// A window that comes and goes, as the person window does many times a year, tells the window
// manager its caption, size, limits, frame and stacking when it first shows, and nothing more
// until one of them changes. Without a window manager every change the server reports is the
// game's own.
TEST_F(SdlX11Test, ShowingAndHidingAnUnchangedWindowTellsTheWindowManagerNothingAnew) {
  OPEN_OR_SKIP();
  OtherClient other(x_.Display());
  ASSERT_TRUE(other.Connected());
  platform::Form main("frmMain");
  main.SetClientSize(300, 200);
  platform::App().SetMainForm(main);
  main.Show();
  platform::App().ProcessMessages();
  const RepeatedShowCase cases[] = {
      {"tool window", platform::BorderStyle::ToolWindow, false, false},
      {"sizeable window", platform::BorderStyle::Sizeable, true, false},
      {"window without a frame", kWithoutFrame, false, false},
      {"window on top", platform::BorderStyle::Dialog, false, true},
  };
  constexpr int kShows = 20;
  for (const RepeatedShowCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Form form("frmComing");
    form.SetBorderStyle(c.border);
    form.SetCaption("人物小窓");
    form.SetBounds(35, 34, 248, 132);
    if (c.sizeable) form.SetSizeLimits(platform::Point{248, 100}, platform::Point{248, 200});
    form.SetStayOnTop(c.on_top);
    form.Show();
    platform::App().ProcessMessages();
    ::Display* display = nullptr;
    Window xwindow = 0;
    ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
    XSync(display, False);
    other.Watch(xwindow);
    for (int shown = 0; shown < kShows; ++shown) {
      form.Hide();
      platform::App().ProcessMessages();
      form.Show();
      platform::App().ProcessMessages();
    }
    XSync(display, False);
    const OtherClient::Reported reported = other.TakeReports();
    EXPECT_EQ(reported.mapped, kShows) << "the window came back each time";
    std::vector<std::string> told;
    for (const std::string& change : reported.changes) {
      if (change == "ConfigureNotify" ||
          std::find(kToldProperties.begin(), kToldProperties.end(), change) != kToldProperties.end()) {
        told.push_back(change);
      }
    }
    EXPECT_EQ(told, std::vector<std::string>{}) << "all changes reported: " << testing::PrintToString(reported.changes);
    // SDL learns from the server that the window is on screen.
    for (int tries = 0; tries < 500 && (SDL_GetWindowFlags(WindowOf(form)) & SDL_WINDOW_SHOWN) == 0; ++tries) {
      platform::App().ProcessMessages();
      ::usleep(1000);
    }
    EXPECT_NE(SDL_GetWindowFlags(WindowOf(form)) & SDL_WINDOW_SHOWN, 0u);
    form.Hide();
    for (int tries = 0; tries < 500 && (SDL_GetWindowFlags(WindowOf(form)) & SDL_WINDOW_HIDDEN) == 0; ++tries) {
      platform::App().ProcessMessages();
      ::usleep(1000);
    }
    EXPECT_NE(SDL_GetWindowFlags(WindowOf(form)) & SDL_WINDOW_HIDDEN, 0u);
  }
  main.Hide();
}

// The work area is read once and kept until it changes: a window centred on the screen after the
// window manager has reported a new one is centred on the new area.
TEST_F(SdlX11Test, AWindowCentredAfterTheWorkAreaChangedIsCentredOnTheNewOne) {
  OPEN_OR_SKIP();
  ::Display* manager = XOpenDisplay(x_.Display().c_str());
  ASSERT_NE(manager, nullptr);
  const Window root = DefaultRootWindow(manager);
  const platform::Rect areas[] = {platform::RectAt(0, 0, 800, 600), platform::RectAt(100, 40, 500, 400),
                                  platform::RectAt(0, 200, 400, 400)};
  std::vector<std::unique_ptr<platform::Form>> forms;
  for (const platform::Rect& area : areas) {
    SCOPED_TRACE(testing::Message() << "work area at " << area.left << "," << area.top);
    const long items[4] = {area.left, area.top, area.Width(), area.Height()};
    XChangeProperty(manager, root, XInternAtom(manager, "_NET_WORKAREA", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items), 4);
    XSync(manager, False);
    for (int round = 0; round < 20; ++round) {
      platform::App().ProcessMessages();
      ::usleep(5 * 1000);
    }
    auto& form = forms.emplace_back(std::make_unique<platform::Form>("frmCentred"));
    form->SetClientSize(100, 80);
    form->SetPosition(platform::FormPosition::ScreenCenter);
    form->Show();
    platform::App().ProcessMessages();
    ::Display* display = nullptr;
    Window xwindow = 0;
    ASSERT_TRUE(X11Of(WindowOf(*form), display, xwindow));
    XSync(display, False);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, xwindow, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    EXPECT_EQ(x, area.left + (area.Width() - 100) / 2);
    EXPECT_EQ(y, area.top + (area.Height() - 80) / 2);
  }
  for (auto& form : forms) form->Hide();
  XCloseDisplay(manager);
}

// A window manager that takes a window in and never puts it on screen (hung, or busy for a long
// time) holds the game up a moment at most: the window counts as shown, and the game goes on
// drawing and taking input. The game runs in a child process, which an alarm ends by a signal if
// it waits.
TEST_F(SdlX11Test, AWindowManagerThatNeverMapsAWindowDoesNotStopTheGame) {
  START_OR_SKIP();
  OtherClient hung(x_.Display());
  ASSERT_TRUE(hung.Connected());
  hung.TakeTheScreenAndMapNothing();
  EXPECT_EXIT(
      {
        ::alarm(20);
        if (!OpenBackend()) std::_Exit(2);
        platform::Form main("frmMain");
        main.SetClientSize(300, 200);
        platform::App().SetMainForm(main);
        main.Show();
        platform::App().ProcessMessages();
        platform::Form form("frmComing");
        form.SetBorderStyle(platform::BorderStyle::ToolWindow);
        form.SetClientSize(248, 132);
        for (int shown = 0; shown < 5; ++shown) {
          form.Show();
          sdl_->RaiseForm(form);
          platform::App().ProcessMessages();
          form.SetBackgroundColor(platform::Rgb(0, static_cast<std::uint8_t>(40 * shown), 0));
          const std::int64_t frames = platform::App().FramesShown();
          platform::App().ProcessMessages();
          if (platform::App().FramesShown() == frames) std::_Exit(3);
          form.Hide();
          platform::App().ProcessMessages();
        }
        main.Hide();
        platform::App().ProcessMessages();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

struct PlacingWindowManager {
  const char* program;
  const char* config;  // the configuration it starts with; empty for its own
  friend void PrintTo(const PlacingWindowManager& wm, std::ostream* out) { *out << wm.program; }
};

class SdlX11PlacementTest : public SdlX11Test, public testing::WithParamInterface<PlacingWindowManager> {};

// A window manager may place a window itself: a tiling one floats a window of fixed size where it
// likes, another centres a transient window on its owner, and one that takes a window's position
// as its frame's puts the client a title bar lower. Each time the window shows, once the window
// manager has placed it, the window goes back to its spot, which lies within the screen.
TEST_P(SdlX11PlacementTest, AWindowShownAgainAndAgainComesBackToItsSpotOnTheScreen) {
  ScratchFolder scratch;
  const std::string config = ConfigFile(scratch, GetParam().config);
  OPEN_OR_SKIP(GetParam().program, config);
  OtherClient other(x_.Display());
  ASSERT_TRUE(other.Connected());
  platform::Form main("frmMain");
  main.SetBounds(20, 20, 632, 425);
  platform::App().SetMainForm(main);
  main.Show();
  platform::App().ProcessMessages();
  platform::Form form("frmComing");
  form.SetBorderStyle(platform::BorderStyle::ToolWindow);
  form.SetBounds(335, 344, 248, 132);
  const platform::Rect screen = platform::RectAt(0, 0, 800, 600);
  for (int shown = 0; shown < 6; ++shown) {
    SCOPED_TRACE("show " + std::to_string(shown + 1));
    form.Show();
    ::Display* display = nullptr;
    Window xwindow = 0;
    ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
    const auto at_spot = [&] {
      const platform::Rect framed = other.FramedOnScreen(xwindow);
      const platform::Rect client = other.ClientOnScreen(xwindow);
      return other.Viewable(xwindow) && other.Framed(xwindow) && framed.left >= 0 && framed.top >= 0 && framed.right <= screen.right &&
             framed.bottom <= screen.bottom && client.left == 335 && client.top == 344;
    };
    // A busy machine may keep the window manager from the window for seconds; the window stays at
    // its spot once there.
    for (int tries = 0, there = 0; tries < 1000 && there < 20; ++tries) {
      platform::App().ProcessMessages();
      ::usleep(10 * 1000);
      there = at_spot() ? there + 1 : 0;
    }
    const platform::Rect client = other.ClientOnScreen(xwindow);
    const platform::Rect framed = other.FramedOnScreen(xwindow);
    EXPECT_TRUE(at_spot()) << "client at " << client.left << "," << client.top << ", framed " << framed.left << ","
                           << framed.top << " to " << framed.right << "," << framed.bottom
                           << (other.Framed(xwindow) ? "" : ", outside any frame")
                           << (other.Viewable(xwindow) ? "" : ", not on screen");
    form.Hide();
    platform::App().ProcessMessages();
  }
  main.Hide();
}

INSTANTIATE_TEST_SUITE_P(, SdlX11PlacementTest,
                         testing::Values(PlacingWindowManager{"/usr/bin/i3", kI3Config},
                                         PlacingWindowManager{"/usr/bin/icewm", ""},
                                         PlacingWindowManager{"/usr/bin/fluxbox", ""},
                                         PlacingWindowManager{"/usr/bin/openbox", ""},
                                         PlacingWindowManager{"/usr/bin/twm", ""}),
                         ProgramName<PlacingWindowManager>);

class SdlX11ModalTest : public SdlX11Test, public testing::WithParamInterface<PlacingWindowManager> {};

// herbstluftwm raises the window clicked and ignores a program's own restacking; twm and icewm
// raise it too. While a modal window is up, each click on the main window (real input, through
// xdotool) ends with the modal window in front of it again, with the focus.
TEST_P(SdlX11ModalTest, AModalWindowComesBackInFrontOfTheMainWindowAtEachClickOnIt) {
  OPEN_OR_SKIP(GetParam().program);
  if (!Installed("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
  OtherClient other(x_.Display());
  ASSERT_TRUE(other.Connected());
  platform::Form main("frmMain");
  main.SetBounds(20, 40, 400, 300);
  platform::App().SetMainForm(main);
  main.Show();
  platform::Form modal("frmModal");
  modal.SetBorderStyle(platform::BorderStyle::Dialog);
  modal.SetBounds(260, 240, 200, 120);
  ::Display* display = nullptr;
  Window main_window = 0;
  ASSERT_TRUE(X11Of(WindowOf(main), display, main_window));
  platform::Timer script;
  script.SetInterval(100);
  int kept = 0;
  std::string seen;
  script.OnTimer = [&](platform::Timer& timer) {
    timer.SetEnabled(false);
    Window modal_window = 0;
    if (!X11Of(WindowOf(modal), display, modal_window)) return modal.SetModalResult(platform::mrCancel);
    // In front with the focus for a fifth of a second on end, within a few seconds.
    const auto settles_in_front = [&] {
      for (int tries = 0, there = 0; tries < 500; ++tries) {
        platform::App().ProcessMessages();
        ::usleep(10 * 1000);
        there = other.InFront(modal_window, main_window) && other.Focus() == modal_window ? there + 1 : 0;
        if (there == 20) return true;
      }
      return false;
    };
    settles_in_front();
    const std::string click = "xdotool mousemove --window " + std::to_string(main_window) + " 10 10 click 1";
    for (int clicks = 0; clicks < 20; ++clicks) {
      if (std::system(click.c_str()) != 0) break;
      if (settles_in_front()) {
        ++kept;
      } else {
        seen += " click " + std::to_string(clicks + 1) + (other.InFront(modal_window, main_window) ? "" : ": behind") +
                (other.Focus() == modal_window ? "" : ": without the focus");
      }
    }
    modal.SetModalResult(platform::mrOk);
  };
  modal.ShowModal();
  EXPECT_EQ(kept, 20) << seen;
  main.Hide();
}

INSTANTIATE_TEST_SUITE_P(, SdlX11ModalTest,
                         testing::Values(PlacingWindowManager{"/usr/bin/herbstluftwm", ""},
                                         PlacingWindowManager{"/usr/bin/twm", ""},
                                         PlacingWindowManager{"/usr/bin/icewm", ""}),
                         ProgramName<PlacingWindowManager>);

class SdlX11FocusTest : public SdlX11Test, public testing::WithParamInterface<PlacingWindowManager> {};

// A window manager need not give the focus back when a window closes (twm gives it to none), and
// one with focus-stealing prevention may keep it from a window that shows: the game gives it itself. Each window shown,
// a modal one and one beside the main window, takes the keys (real ones, through xdotool), and
// once the key closes it the next key goes to the main window, on every window manager.
TEST_P(SdlX11FocusTest, TheKeysGoToEachWindowShownAndBackToTheMainWindowOnceItCloses) {
  ScratchFolder scratch;
  const std::string config = ConfigFile(scratch, GetParam().config);
  OPEN_OR_SKIP(GetParam().program, config);
  if (!Installed("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
  OtherClient other(x_.Display());
  ASSERT_TRUE(other.Connected());
  platform::Form main("frmMain");
  main.SetBounds(20, 40, 400, 300);
  int main_keys = 0;
  main.OnKeyDown = [&](platform::Control&, int& key, platform::ShiftState) {
    ++main_keys;
    key = 0;
  };
  platform::App().SetMainForm(main);
  main.Show();
  ::Display* display = nullptr;
  Window main_window = 0;
  ASSERT_TRUE(X11Of(WindowOf(main), display, main_window));
  // A window manager that focuses the window under the pointer (twm) finds it on the main window.
  ASSERT_EQ(std::system(("xdotool mousemove --window " + std::to_string(main_window) + " 10 10").c_str()), 0);
  const auto run_until = [](const std::function<bool()>& done) {
    for (int tries = 0; tries < 300; ++tries) {
      platform::App().ProcessMessages();
      if (done()) return true;
      ::usleep(10 * 1000);
    }
    return false;
  };
  // The focus on `window` for a tenth of a second on end, within a few seconds.
  const auto settles_on = [&](Window window) {
    int there = 0;
    return run_until([&] { return (there = other.Focus() == window ? there + 1 : 0) == 10; });
  };
  const auto press = [](const char* key) { return std::system((std::string("xdotool key ") + key).c_str()) == 0; };
  std::string seen;
  // The main window has the keys again: the focus, and a key pressed reaches it.
  const auto main_takes_keys = [&](const std::string& after) {
    if (!settles_on(main_window)) seen += " " + after + ": the main window without the focus;";
    const int before = main_keys;
    if (!press("a") || !run_until([&] { return main_keys > before; })) seen += " " + after + ": a key went elsewhere;";
  };
  ASSERT_TRUE(settles_on(main_window)) << "the main window has the focus at the start";

  platform::Form modal("frmModal");
  modal.SetBorderStyle(platform::BorderStyle::Dialog);
  modal.SetBounds(260, 240, 200, 120);
  modal.OnKeyDown = [&](platform::Control&, int& key, platform::ShiftState) {
    if (key == platform::keys::Return) modal.SetModalResult(platform::mrOk);
  };
  platform::Form beside("frmBeside");
  beside.SetBorderStyle(platform::BorderStyle::ToolWindow);
  beside.SetBounds(440, 60, 200, 160);
  beside.OnKeyDown = [&](platform::Control&, int& key, platform::ShiftState) {
    if (key == platform::keys::Return) beside.Hide();
  };
  platform::Timer script;
  script.SetInterval(50);
  script.OnTimer = [&](platform::Timer& timer) {
    timer.SetEnabled(false);
    Window modal_window = 0;
    if (!X11Of(WindowOf(modal), display, modal_window) || !settles_on(modal_window)) seen += " a modal window without the focus;";
    if (!press("Return") || !run_until([&] { return modal.ModalResult() != platform::mrNone; })) {
      seen += " the key to a modal window went elsewhere;";
      modal.SetModalResult(platform::mrCancel);
    }
  };
  constexpr int kRounds = 5;
  for (int round = 1; round <= kRounds; ++round) {
    const std::string at = "round " + std::to_string(round);
    script.SetEnabled(true);
    modal.ShowModal();
    main_takes_keys(at + ", a modal window closed");
    beside.Show();
    Window beside_window = 0;
    if (!X11Of(WindowOf(beside), display, beside_window) || !settles_on(beside_window)) seen += " " + at + ": a window shown without the focus;";
    if (!press("Return") || !run_until([&] { return !beside.Visible(); })) {
      seen += " " + at + ": the key to a window went elsewhere;";
      beside.Hide();
    }
    main_takes_keys(at + ", a window closed");
  }
  EXPECT_EQ(seen, "");
  main.Hide();
}

INSTANTIATE_TEST_SUITE_P(, SdlX11FocusTest,
                         testing::Values(PlacingWindowManager{"/usr/bin/marco", ""},
                                         PlacingWindowManager{"/usr/bin/openbox", ""},
                                         PlacingWindowManager{"/usr/bin/fluxbox", ""},
                                         PlacingWindowManager{"/usr/bin/icewm", ""},
                                         PlacingWindowManager{"/usr/bin/i3", kI3Config},
                                         PlacingWindowManager{"/usr/bin/herbstluftwm", ""},
                                         PlacingWindowManager{"/usr/bin/twm", ""}),
                         ProgramName<PlacingWindowManager>);

// A window manager that reads only WM_NAME and WM_ICON_NAME (twm) finds the title there in compound
// text, which names its character sets, at the window's making and at each change of its caption.
TEST_F(SdlX11Test, EveryTitlePropertyHoldsTheCaptionReadably) {
  OPEN_OR_SKIP();
  OtherClient other(x_.Display());
  ASSERT_TRUE(other.Connected());
  platform::Form form("frmTitled");
  form.SetClientSize(120, 80);
  form.SetCaption("人物小窓");
  form.Show();
  platform::App().ProcessMessages();
  ::Display* display = nullptr;
  Window xwindow = 0;
  ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
  XSync(display, False);
  struct Step {
    const char* caption;  // CP932, as the game has it
    const char8_t* shown;
    const char* encoding;  // of the older properties
  };
  const Step steps[] = {{"人物小窓", u8"人物小窓", "COMPOUND_TEXT"},
                        {"情報小窓 ｱｲｳ", u8"情報小窓 ｱｲｳ", "COMPOUND_TEXT"},
                        {"Vantrel", u8"Vantrel", "STRING"}};
  for (const Step& step : steps) {
    form.SetCaption(step.caption);
    platform::App().ProcessMessages();
    XSync(display, False);
    const std::string shown(reinterpret_cast<const char*>(step.shown));
    for (const char* property : {"WM_NAME", "WM_ICON_NAME", "_NET_WM_NAME"}) {
      std::string encoding;
      EXPECT_EQ(other.Title(xwindow, property, encoding), shown) << property;
      if (std::string(property) != "_NET_WM_NAME") {
        EXPECT_EQ(encoding, step.encoding) << property;
      }
    }
  }
  form.Hide();
}

// A window withdrawn while its window manager is busy stays in the frame until the window manager
// gets to it. Shown again meanwhile, it is not mapped into the frame the window manager drops; the
// game goes on, and the window is mapped, and framed anew, once the window manager has put it back
// on the root window.
TEST_F(SdlX11Test, AWindowShownAgainWhileItsOldFrameHoldsItMapsOnceTheWindowManagerLetsGo) {
  START_OR_SKIP();
  OtherClient manager(x_.Display());
  ASSERT_TRUE(manager.Connected());
  manager.TakeTheScreenToFrame();
  ASSERT_TRUE(OpenBackend());
  platform::Form form("frmComing");
  form.SetClientSize(248, 132);
  form.Show();
  ::Display* display = nullptr;
  Window xwindow = 0;
  ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
  const auto serve_until = [&](const auto& done) {
    for (int tries = 0; tries < 500 && !done(); ++tries) {
      platform::App().ProcessMessages();
      manager.ServeFrames();
      ::usleep(5 * 1000);
    }
    return done();
  };
  ASSERT_TRUE(serve_until([&] { return manager.Viewable(xwindow) && manager.Framed(xwindow); }));
  for (int shown = 0; shown < 3; ++shown) {
    SCOPED_TRACE("show " + std::to_string(shown + 2));
    form.Hide();
    platform::App().ProcessMessages();
    form.Show();
    form.SetBackgroundColor(platform::Rgb(0, static_cast<std::uint8_t>(60 * shown), 0));
    platform::App().ProcessMessages();
    XSync(display, False);
    EXPECT_TRUE(manager.Framed(xwindow)) << "the window manager has not let go yet";
    EXPECT_FALSE(manager.Viewable(xwindow)) << "not mapped into the frame the window manager drops";
    EXPECT_TRUE(serve_until([&] { return manager.Viewable(xwindow) && manager.Framed(xwindow); }))
        << "mapped and framed anew";
  }
  form.Hide();
  platform::App().ProcessMessages();
}

// SDL's texture framebuffer would put OpenGL on the present's path, where a lost display ends in a
// crash inside the GL library: the player's SDL_FRAMEBUFFER_ACCELERATION does not bring it back.
TEST_F(SdlX11Test, FramesGoThroughTheSharedImageWhateverThePlayerAsksOfSdlsFramebuffer) {
  // What the player's SDL_FRAMEBUFFER_ACCELERATION says.
  const std::optional<std::string> cases[] = {std::nullopt, "0", "1", "opengl"};
  START_OR_SKIP();
  // SDL's texture path would load the GL driver, which keeps memory past its unloading that the
  // leak check would report: each case runs in a child process, which ends without that check.
  for (const std::optional<std::string>& c : cases) {
    ScopedEnv asked("SDL_FRAMEBUFFER_ACCELERATION", c);
    SCOPED_TRACE("SDL_FRAMEBUFFER_ACCELERATION " + c.value_or("unset"));
    EXPECT_EXIT(
        {
          if (!OpenBackend()) std::_Exit(2);  // SDL reads the choice anew each time its video starts
          platform::Form form("frmShown");
          form.SetClientSize(120, 80);
          form.Show();
          platform::App().ProcessMessages();
          if (WindowOf(form) == nullptr) std::_Exit(3);
          std::_Exit(SDL_GetRenderer(WindowOf(form)) == nullptr ? 0 : 1);  // no 2D renderer presents
        },
        ::testing::ExitedWithCode(0), "");
  }
}

// What `window` shows, read by a client of its own: its raw pixels, and where red, green and blue
// lie in them.
struct ShownPixels {
  platform::Bitmap raw;
  unsigned long red = 0;
  unsigned long green = 0;
  unsigned long blue = 0;
};
ShownPixels Shown(const std::string& display_name, Window window, int width, int height) {
  ShownPixels shown{platform::Bitmap(width, height)};
  ::Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return {};
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (image != nullptr) {
    shown.red = image->red_mask;
    shown.green = image->green_mask;
    shown.blue = image->blue_mask;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) shown.raw.SetPixel(x, y, static_cast<platform::Color>(XGetPixel(image, x, y)));
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return image != nullptr ? shown : ShownPixels{};
}

// An 8-bit colour value as a display keeping it in `mask` holds it: its high bits where there are
// fewer than 8, spread over them where there are more (0xFF stays all ones), as a 24-bit display
// would show it.
unsigned long InMask(unsigned long value, unsigned long mask) {
  const int bits = __builtin_popcountl(mask);
  const int shift = __builtin_ctzl(mask);
  const unsigned long kept = bits >= 8 ? (value << (bits - 8)) | (value >> (16 - bits)) : value >> (8 - bits);
  return kept << shift;
}

// The first pixel where `shown` is not `picture` enlarged `scale` times, as "x,y"; empty when none.
std::string FirstDifference(const platform::Bitmap& picture, int scale, const ShownPixels& shown) {
  for (int y = 0; y < shown.raw.Height(); ++y) {
    for (int x = 0; x < shown.raw.Width(); ++x) {
      const platform::Color c = picture.Pixel(x / scale, y / scale);
      const unsigned long want = InMask(platform::RedOf(c), shown.red) | InMask(platform::GreenOf(c), shown.green) |
                                 InMask(platform::BlueOf(c), shown.blue);
      if (shown.raw.Pixel(x, y) != want) return std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

// The displays the frames are tried on: the X server's screen, and whether it offers shared memory.
struct DisplayCase {
  const char* screen;
  bool shared_memory;
};
std::ostream& operator<<(std::ostream& out, const DisplayCase& c) {
  return out << c.screen << (c.shared_memory ? " with" : " without") << " shared memory";
}
constexpr DisplayCase kDisplays[] = {{"800x600x24", true}, {"800x600x24", false}, {"800x600x30", true},
                                     {"800x600x30", false}, {"800x600x16", true}, {"800x600x16", false}};

class SdlX11DisplayTest : public SdlX11Test, public testing::WithParamInterface<DisplayCase> {
 protected:
  SdlX11DisplayTest() {
    screen_ = GetParam().screen;
    shared_memory_ = GetParam().shared_memory;
  }
};

std::string DisplayName(const testing::TestParamInfo<DisplayCase>& c) {
  const std::string screen = c.param.screen;
  return screen.substr(screen.rfind('x') + 1) + "Bits" + (c.param.shared_memory ? "Shared" : "Sent");
}
INSTANTIATE_TEST_SUITE_P(Displays, SdlX11DisplayTest, testing::ValuesIn(kDisplays), DisplayName);

// A picture whose every pixel has a colour of its own, red, green and blue all varied.
platform::Bitmap Gradient(int width, int height) {
  platform::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, static_cast<platform::Color>((x * 4) | (y * 6) << 8 | ((x + y) * 2) << 16));
  }
  return picture;
}

TEST_P(SdlX11DisplayTest, TheImagesShowEachFrameAsTheBitmapEnlargedWhateverPartsEachFrameSent) {
  OPEN_OR_SKIP();
  constexpr int kWidth = 61;
  constexpr int kHeight = 37;
  platform::Bitmap picture = Gradient(kWidth, kHeight);
  for (int scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    platform::Form form("frmPicture");
    form.SetClientSize(kWidth * scale, kHeight * scale);
    form.Show();
    platform::App().ProcessMessages();
    ::Display* display = nullptr;
    Window xwindow = 0;
    ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
    std::string failure;
    bool undrawable = false;
    std::unique_ptr<platform::X11Present> present = platform::X11Present::Open(failure, undrawable);
    ASSERT_NE(present, nullptr) << failure;
    // Xvfb keeps shared memory with its own clients where it offers it.
    EXPECT_EQ(present->SharesMemory(), GetParam().shared_memory);
    // The whole picture, then parts of it changed and sent alone: the larger frames through the
    // shared images in turn, the smaller (at the lower scales) over the connection from an image
    // the server is not copying. An image holds only the parts last written into it.
    const platform::Rect whole{0, 0, kWidth, kHeight};
    std::int64_t sent = 0;
    ASSERT_TRUE(present->Send(xwindow, picture, std::span(&whole, 1), scale, sent));
    EXPECT_EQ(sent, kWidth * kHeight * scale * scale);
    const platform::Rect parts[][2] = {{{3, 2, 20, 9}, {40, 30, 61, 37}}, {{0, 0, 5, 5}, {18, 8, 25, 12}},
                                       {{10, 10, 50, 30}, {0, 0, 0, 0}}};
    platform::Color colour = 0x204060;
    for (const auto& frame : parts) {
      for (const platform::Rect& part : frame) {
        for (int y = part.top; y < part.bottom; ++y) {
          for (int x = part.left; x < part.right; ++x) picture.SetPixel(x, y, colour + static_cast<platform::Color>(x));
        }
      }
      colour += 0x101010;
      ASSERT_TRUE(present->Send(xwindow, picture, frame, scale, sent));
    }
    present->Settle(xwindow);
    const ShownPixels shown = Shown(x_.Display(), xwindow, kWidth * scale, kHeight * scale);
    ASSERT_FALSE(shown.raw.Empty());
    EXPECT_EQ(FirstDifference(picture, scale, shown), "");
  }
}

// The same through the backend, as the game presents: the window shows the form's picture, and an
// exposed part comes back from what the window showed, without a new frame being painted, sent
// alone (in the picture's blocks at the window's scale).
TEST_P(SdlX11DisplayTest, AnExposedPartIsSentAgainAloneFromThePictureTheWindowShowed) {
  constexpr int kScale = 2;
  scale_ = kScale;
  OPEN_OR_SKIP();
  EXPECT_EQ(platform::VideoDriverOf(*sdl_), "x11");
  platform::Form form("frmExposed");
  form.SetClientSize(90, 60);
  form.SetBackgroundColor(platform::Rgb(200, 30, 90));
  platform::Label spot(&form, "lblSpot");
  spot.SetBounds(20, 10, 30, 20);
  spot.SetFaceColor(platform::Rgb(5, 250, 120));
  form.Show();
  ::Display* display = nullptr;
  Window xwindow = 0;
  ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
  // The window comes on screen after its first frame: it gets that frame, once.
  for (int waited = 0; waited < 5000 && platform::PixelsSentOf(*sdl_) == 0; waited += 10) {
    platform::App().ProcessMessages();
    ::usleep(10 * 1000);
  }
  for (int settle = 0; settle < 20; ++settle) {
    platform::App().ProcessMessages();
    ::usleep(5 * 1000);
  }
  EXPECT_EQ(platform::PixelsSentOf(*sdl_), 90 * 60 * kScale * kScale);
  const std::int64_t rendered = platform::App().FramesShown();
  const std::int64_t sent = platform::PixelsSentOf(*sdl_);
  // Another client's window over a part of it, taken away again.
  ::Display* other = XOpenDisplay(x_.Display().c_str());
  ASSERT_NE(other, nullptr);
  const Window cover = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 31, 21, 0, 0, 0);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  XChangeWindowAttributes(other, cover, CWOverrideRedirect, &attributes);
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(other, xwindow, DefaultRootWindow(other), 0, 0, &x, &y, &child);
  XMoveWindow(other, cover, x + 35, y + 17);  // over display pixels 35..65 x 17..37
  XMapRaised(other, cover);
  XSync(other, False);
  XDestroyWindow(other, cover);
  XSync(other, False);
  XCloseDisplay(other);
  for (int waited = 0; waited < 5000 && platform::PixelsSentOf(*sdl_) == sent; waited += 10) {
    platform::App().ProcessMessages();
    ::usleep(10 * 1000);
  }
  platform::App().ProcessMessages();
  EXPECT_EQ(platform::App().FramesShown(), rendered) << "nothing was painted again";
  // Blocks 17..32 x 8..18 of the picture.
  EXPECT_EQ(platform::PixelsSentOf(*sdl_) - sent, 16 * 11 * kScale * kScale);
  platform::Bitmap picture(90, 60, platform::Rgb(200, 30, 90));
  for (int py = 10; py < 30; ++py) {
    for (int px = 20; px < 50; ++px) picture.SetPixel(px, py, platform::Rgb(5, 250, 120));
  }
  const ShownPixels shown = Shown(x_.Display(), xwindow, 90 * kScale, 60 * kScale);
  ASSERT_FALSE(shown.raw.Empty());
  EXPECT_EQ(FirstDifference(picture, kScale, shown), "");
}

// A window manager frames and maps a window a moment after the game has drawn its first frame,
// which the server does not keep for a window not yet on screen: the window gets the frame once,
// when the server asks for it, and a window shown again gets its picture once more (with what else
// the server asks for: fluxbox has a row of it exposed again).
TEST_F(SdlX11Test, AWindowTheWindowManagerMapsAfterItsFirstFrameGetsThatFrameOnce) {
  constexpr int kScale = 2;
  scale_ = kScale;
  OPEN_OR_SKIP("/usr/bin/fluxbox");
  platform::Form form("frmMapped");
  form.SetClientSize(70, 40);
  form.SetBackgroundColor(platform::Rgb(20, 140, 60));
  const std::int64_t whole = 70 * 40 * kScale * kScale;
  const auto settle = [&](std::int64_t until_sent) {
    for (int waited = 0; waited < 5000 && platform::PixelsSentOf(*sdl_) < until_sent; waited += 10) {
      platform::App().ProcessMessages();
      ::usleep(10 * 1000);
    }
    for (int quiet = 0; quiet < 30; ++quiet) {
      platform::App().ProcessMessages();
      ::usleep(10 * 1000);
    }
  };
  for (int shown = 1; shown <= 3; ++shown) {
    SCOPED_TRACE("shown " + std::to_string(shown) + " times");
    if (shown > 1) {
      form.Hide();
      settle(0);
    }
    const std::int64_t before = platform::PixelsSentOf(*sdl_);
    form.Show();
    settle(before + whole);
    EXPECT_GE(platform::PixelsSentOf(*sdl_) - before, whole);
    EXPECT_LT(platform::PixelsSentOf(*sdl_) - before, whole + whole / 4);
  }
  ::Display* display = nullptr;
  Window xwindow = 0;
  ASSERT_TRUE(X11Of(WindowOf(form), display, xwindow));
  const ShownPixels shown = Shown(x_.Display(), xwindow, 70 * kScale, 40 * kScale);
  ASSERT_FALSE(shown.raw.Empty());
  EXPECT_EQ(FirstDifference(platform::Bitmap(70, 40, platform::Rgb(20, 140, 60)), kScale, shown), "");
}

// A display whose pixels the game cannot make (8 bits through a colour map) is refused at once with
// its reason, instead of windows that stay black.
TEST_F(SdlX11Test, ADisplayOfEightBitColourMapsIsRefusedWithItsReason) {
  screen_ = "800x600x8";
  if (!StartServer()) {
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    return;
  }
  std::string error;
  EXPECT_EQ(platform::OpenSdlBackend(&error, 1), nullptr);
  EXPECT_NE(error.find("depth 8"), std::string::npos) << error;
  EXPECT_NE(error.find("cannot draw"), std::string::npos) << error;
}

// The server killed while the game attaches a shared-memory image (held there by stopping the
// server first) leaves no segment behind: the lost display ends the game inside the attach.
TEST_F(SdlX11Test, AServerKilledWhileTheGameAttachesAnImageLeavesNoSharedMemory) {
  if (!StartServer()) {
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    return;
  }
  int ready[2];
  int go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t game = ::fork();
  if (game == 0) {
    platform::EndWhenTheX11DisplayIsLost();
    std::string failure;
    bool undrawable = false;
    std::unique_ptr<platform::X11Present> present = platform::X11Present::Open(failure, undrawable);
    ::Display* display = XOpenDisplay(x_.Display().c_str());
    if (present == nullptr || display == nullptr) std::_Exit(2);
    char byte = 0;
    if (::write(ready[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1) std::_Exit(3);
    const platform::Bitmap picture(120, 80);
    const platform::Rect whole{0, 0, 120, 80};
    std::int64_t sent = 0;
    present->Send(DefaultRootWindow(display), picture, std::span(&whole, 1), 1, sent);  // the first frame makes the images
    std::_Exit(4);
  }
  ASSERT_GT(game, 0);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::kill(x_.Pid(), SIGSTOP);
  ASSERT_EQ(::write(go[1], &byte, 1), 1);
  // The game has made its segment and waits for the stopped server's answer.
  const auto segments_of_game = [game] {
    std::ifstream list("/proc/sysvipc/shm");
    std::string line;
    std::getline(list, line);  // the heading
    int found = 0;
    while (std::getline(list, line)) {
      std::istringstream fields(line);
      long key = 0, id = 0, perms = 0, size = 0, cpid = 0;
      fields >> key >> id >> perms >> size >> cpid;
      if (cpid == game) ++found;
    }
    return found;
  };
  for (int waited = 0; waited < 5000 && segments_of_game() == 0; waited += 5) ::usleep(5 * 1000);
  EXPECT_GT(segments_of_game(), 0) << "the game made no segment";
  ::usleep(50 * 1000);
  x_.Kill();
  const int status = WaitForProcess(game, 10000);
  if (status == -1) {
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "wait status " << status;
  EXPECT_EQ(segments_of_game(), 0);
  for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
}

}  // namespace
}  // namespace platform_test
