// The SDL backend on a real X server of the test's own (skipped where Xvfb is not installed): a
// request the server refuses is told and the program goes on, a window raised before the window
// manager has put it on screen gets the focus once it is there, a window that another program has
// the window manager make fullscreen or maximised keeps the size its form allows, and the frames go
// out through the X server's shared-memory image unless the player asks for SDL's texture
// framebuffer.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "scratch_folder.h"
// Xlib's names (None, Window, Success...) are macros and types: after the game's headers.
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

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
  bool Open(const std::string& window_manager = "") { return StartServer(window_manager) && OpenBackend(); }

  bool StartServer(const std::string& window_manager = "") {
    if (!Installed(kXServerProgram)) {
      skipped_ = "no virtual X server (Xvfb) is installed";
      return false;
    }
    if (!window_manager.empty() && !Installed(window_manager)) {
      skipped_ = window_manager + " is not installed";
      return false;
    }
    EXPECT_TRUE(x_.Start()) << "the X server did not start";
    if (x_.Pid() < 0) return false;
    if (!window_manager.empty()) {
      EXPECT_TRUE(x_.StartWindowManager(window_manager)) << window_manager << " did not start";
    }
    display_.emplace("DISPLAY", x_.Display());
    driver_.emplace("SDL_VIDEODRIVER", "x11");
    return !testing::Test::HasFailure();
  }

  bool OpenBackend() {
    std::string error;
    std::unique_ptr<platform::Backend> backend = platform::OpenSdlBackend(&error, 1);
    // A busy machine may keep the server from taking a new client in time: tried again a moment later.
    for (int attempt = 0; attempt < 20 && backend == nullptr; ++attempt) {
      ::usleep(200 * 1000);
      backend = platform::OpenSdlBackend(&error, 1);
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
  explicit OtherClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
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

  ::Display* display_;
};

const std::vector<std::string> kFullscreen{"_NET_WM_STATE_FULLSCREEN"};
const std::vector<std::string> kMaximised{"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"};

struct SizeStateCase {
  bool sizeable;                    // the form has size limits (120 wide, 80..160 high)
  std::vector<std::string> states;  // asked for by another program
};

struct WindowManagerCase {
  const char* program;
  // The requests this window manager grants a window of that kind, which are the ones to undo.
  std::vector<SizeStateCase> granted;
  friend void PrintTo(const WindowManagerCase& c, std::ostream* out) { *out << c.program; }
};

class SdlX11WindowManagerTest : public SdlX11Test, public testing::WithParamInterface<WindowManagerCase> {};

// openbox makes any normal window fullscreen whatever its hints say and maximises a sizeable one;
// fluxbox maximises and makes fullscreen windows of both kinds, beyond their size limits. A window
// of fixed size leaves the state and gets its size back; a sizeable one ends within its limits,
// the form at the window's size.
TEST_P(SdlX11WindowManagerTest, AWindowAskedIntoFullscreenOrMaximisedKeepsASizeItsFormTakes) {
  OPEN_OR_SKIP(GetParam().program);
  OtherClient other(x_.Display());
  ASSERT_TRUE(other.Connected());
  for (const SizeStateCase& c : GetParam().granted) {
    SCOPED_TRACE(std::string(c.sizeable ? "sizeable " : "fixed ") + c.states.front());
    platform::Form form("frmAsked");
    form.SetClientSize(120, 80);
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
    platform::App().ProcessMessages();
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
      if (!c.sizeable) return form_has_it && size == platform::Point{120, 80} && !other.HasAnyState(xwindow, c.states);
      return form_has_it && size.x == 120 && size.y >= 80 && size.y <= 160;
    };
    // A busy machine may keep the window manager from the requests for seconds.
    for (int tries = 0; tries < 1500 && !settled(); ++tries) {
      platform::App().ProcessMessages();
      ::usleep(10 * 1000);
    }
    const platform::Point size = other.Size(xwindow);
    EXPECT_TRUE(settled()) << "window " << size.x << "x" << size.y << ", form " << form.ClientWidth() << "x"
                           << form.ClientHeight() << (other.HasAnyState(xwindow, c.states) ? ", still in the state" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    , SdlX11WindowManagerTest,
    testing::Values(WindowManagerCase{"/usr/bin/openbox", {{false, kFullscreen}, {true, kFullscreen}, {true, kMaximised}}},
                    WindowManagerCase{"/usr/bin/fluxbox",
                                      {{false, kFullscreen}, {false, kMaximised}, {true, kFullscreen}, {true, kMaximised}}}),
    [](const testing::TestParamInfo<WindowManagerCase>& wm) {
      const std::string program = wm.param.program;
      return program.substr(program.rfind('/') + 1);
    });

TEST_F(SdlX11Test, FramesGoThroughTheSharedImageUnlessThePlayerAsksForSdlsTexture) {
  const struct {
    std::optional<std::string> asked;  // SDL_FRAMEBUFFER_ACCELERATION
    bool renderer;                     // SDL's 2D renderer presents the frames
  } cases[] = {{std::nullopt, false}, {"0", false}, {"1", true}};
  if (!StartServer()) {
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    return;
  }
  // SDL's texture path loads the GL driver, which keeps memory past its unloading that the leak
  // check would report: each case runs in a child process, which ends without that check.
  for (const auto& c : cases) {
    ScopedEnv asked("SDL_FRAMEBUFFER_ACCELERATION", c.asked);
    SCOPED_TRACE("SDL_FRAMEBUFFER_ACCELERATION " + c.asked.value_or("unset"));
    EXPECT_EXIT(
        {
          if (!OpenBackend()) std::_Exit(2);  // SDL reads the choice anew each time its video starts
          platform::Form form("frmShown");
          form.SetClientSize(120, 80);
          form.Show();
          platform::App().ProcessMessages();
          if (WindowOf(form) == nullptr) std::_Exit(3);
          std::_Exit((SDL_GetRenderer(WindowOf(form)) != nullptr) == c.renderer ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace platform_test
