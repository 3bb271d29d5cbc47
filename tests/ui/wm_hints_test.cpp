// What the game's own windows tell an X window manager, read by a second client of a real X server
// of the test's own (skipped where Xvfb is not installed), with the whole program started through
// the SDL backend at each scale: the size limits and the resize steps (the info window 374 wide
// and 232..436 high, in height steps of the scale; every other window of fixed size, its least and
// largest size its own, also after it changed size), the Motif hints (no resize or maximise for a
// window of fixed size, no close button where the form has no close box), the window each one
// belongs to (the main window, for every other) and the window type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../platform/headless_fixture.h"
#include "../platform/scratch_folder.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/timer.h"
#include "ui/main_window.h"
#include "ui/other_windows.h"
#include "ui/person_window.h"
#include "ui/program.h"

// Xlib's names (None, Window, Success...) are macros and types: after the game's headers.
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "../platform/x_server.h"

namespace wm_hints_test {
namespace {

// The Motif hints' fields and bits, as window managers read them.
constexpr long kMotifFunctions = 1L << 0;
constexpr long kMotifDecorations = 1L << 1;
constexpr long kFunctionAll = 1L << 0;
constexpr long kFunctionResize = 1L << 1;
constexpr long kFunctionMaximize = 1L << 4;
constexpr long kFunctionClose = 1L << 5;
constexpr long kDecorationResizeHandle = 1L << 2;
constexpr long kDecorationMaximize = 1L << 6;

// What a window manager reads on one window.
struct ReadHints {
  long size_flags = 0;
  int min_width = 0, min_height = 0, max_width = 0, max_height = 0, width_inc = 0, height_inc = 0;
  int base_width = -1, base_height = -1;
  bool has_motif = false;
  long motif_flags = 0, functions = 0, decorations = 0;
  Window owner = 0;
  std::string type;  // the first of _NET_WM_WINDOW_TYPE, by name
  int width = 0, height = 0;  // the window's size on the server
};

// What a window is meant to say, by kind.
enum class Sizing { Fixed, InfoHeight };

struct Expected {
  const char* what;
  Sizing sizing;
  bool close_box;
  bool owned;  // transient for the main window
  const char* type;
};

std::ostream& operator<<(std::ostream& out, const ReadHints& h) {
  return out << "min " << h.min_width << "x" << h.min_height << ", max " << h.max_width << "x" << h.max_height
             << ", steps " << h.width_inc << "x" << h.height_inc << ", size " << h.width << "x" << h.height
             << ", motif " << h.motif_flags << "/" << h.functions << "/" << h.decorations << ", type " << h.type;
}

class WmHintsTest : public platform_test::HeadlessTest, public testing::WithParamInterface<int> {
 protected:
  ~WmHintsTest() override {
    if (reader_ != nullptr) XCloseDisplay(reader_);
    // The backend closes its display before the server goes.
    platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
  }

  // The server (large enough for the main window at factor 3), the SDL backend on it at the
  // test's scale, and the program started on it, the main window shown; false when something is
  // missing (the test is then skipped or has failed).
  bool Open() {
    if (!platform_test::Installed(platform_test::kXServerProgram)) {
      skipped_ = "no virtual X server (Xvfb) is installed";
      return false;
    }
    EXPECT_TRUE(x_.Start("2560x1600x24")) << "the X server did not start";
    if (x_.Pid() < 0) return false;
    display_.emplace("DISPLAY", x_.Display());
    driver_.emplace("SDL_VIDEODRIVER", "x11");
    std::string error;
    std::unique_ptr<platform::Backend> backend = platform::OpenSdlBackend(&error, GetParam());
    // A busy machine may keep the server from taking a new client in time: tried again a moment later.
    for (int attempt = 0; attempt < 20 && backend == nullptr; ++attempt) {
      ::usleep(200 * 1000);
      backend = platform::OpenSdlBackend(&error, GetParam());
    }
    EXPECT_NE(backend, nullptr) << error;
    if (backend == nullptr) return false;
    sdl_ = backend.get();
    platform::App().SetBackend(std::move(backend));
    reader_ = XOpenDisplay(x_.Display().c_str());
    EXPECT_NE(reader_, nullptr) << "the second client cannot connect";
    if (reader_ == nullptr) return false;
    StartProgram();
    Form1->Show();
    platform::App().ProcessMessages();
    return !testing::Test::HasFailure();
  }

  // The X window of `form`, once what SDL asked of the server has reached it; 0 when it has none.
  Window XWindowOf(const platform::Form& form) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* window = platform::SdlWindowOf(*sdl_, form);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 0;
    XSync(info.info.x11.display, False);
    return info.info.x11.window;
  }

  // What the second client reads on `window`.
  ReadHints Read(Window window) {
    ReadHints h;
    XSizeHints size{};
    long supplied = 0;
    if (XGetWMNormalHints(reader_, window, &size, &supplied) != 0) {
      h.size_flags = size.flags;
      if (size.flags & PMinSize) h.min_width = size.min_width, h.min_height = size.min_height;
      if (size.flags & PMaxSize) h.max_width = size.max_width, h.max_height = size.max_height;
      if (size.flags & PResizeInc) h.width_inc = size.width_inc, h.height_inc = size.height_inc;
      if (size.flags & PBaseSize) h.base_width = size.base_width, h.base_height = size.base_height;
    }
    const Atom motif = XInternAtom(reader_, "_MOTIF_WM_HINTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(reader_, window, motif, 0, 5, False, AnyPropertyType, &type, &format, &items, &after,
                           &value) == Success &&
        value != nullptr && format == 32 && items >= 3) {
      const long* fields = reinterpret_cast<const long*>(value);  // format 32 comes as longs
      h.has_motif = true;
      h.motif_flags = fields[0];
      h.functions = fields[1];
      h.decorations = fields[2];
    }
    if (value != nullptr) XFree(value);
    value = nullptr;
    const Atom window_type = XInternAtom(reader_, "_NET_WM_WINDOW_TYPE", False);
    if (XGetWindowProperty(reader_, window, window_type, 0, 8, False, XA_ATOM, &type, &format, &items, &after,
                           &value) == Success &&
        value != nullptr && format == 32 && items >= 1) {
      char* name = XGetAtomName(reader_, static_cast<Atom>(reinterpret_cast<const long*>(value)[0]));
      if (name != nullptr) h.type = name;
      XFree(name);
    }
    if (value != nullptr) XFree(value);
    Window owner = 0;
    if (XGetTransientForHint(reader_, window, &owner) != 0) h.owner = owner;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(reader_, window, &attributes) != 0) {
      h.width = attributes.width;
      h.height = attributes.height;
    }
    return h;
  }

  // Checks what `form`'s window says against what its kind is meant to say.
  void Check(const platform::Form& form, const Expected& want) {
    SCOPED_TRACE(std::string(want.what) + " at scale " + std::to_string(GetParam()));
    const Window window = XWindowOf(form);
    ASSERT_NE(window, 0u) << "the form has no X window";
    const ReadHints h = Read(window);
    const int s = GetParam();
    const int width = form.ClientWidth() * s;
    const int height = form.ClientHeight() * s;
    EXPECT_EQ(h.width, width) << h;
    EXPECT_EQ(h.height, height) << h;
    ASSERT_TRUE((h.size_flags & PMinSize) && (h.size_flags & PMaxSize)) << "size limits given: " << h;
    if (want.sizing == Sizing::Fixed) {
      EXPECT_EQ(h.min_width, width) << h;
      EXPECT_EQ(h.min_height, height) << h;
      EXPECT_EQ(h.max_width, width) << h;
      EXPECT_EQ(h.max_height, height) << h;
    } else {
      EXPECT_EQ(h.min_width, 374 * s) << h;
      EXPECT_EQ(h.max_width, 374 * s) << h;
      EXPECT_EQ(h.min_height, 232 * s) << h;
      EXPECT_EQ(h.max_height, 436 * s) << h;
      // The steps count from nothing, so that every height offered is a whole number of game pixels.
      EXPECT_TRUE(h.size_flags & PResizeInc) << h;
      EXPECT_EQ(h.height_inc, s) << h;
      EXPECT_EQ(h.base_height, 0) << h;
    }
    ASSERT_TRUE(h.has_motif) << "Motif hints given";
    ASSERT_TRUE(h.motif_flags & kMotifFunctions) << h;
    ASSERT_FALSE(h.functions & kFunctionAll) << "the functions are listed, not excepted: " << h;
    const bool sizeable = want.sizing != Sizing::Fixed;
    EXPECT_EQ((h.functions & kFunctionResize) != 0, sizeable) << h;
    EXPECT_EQ((h.functions & kFunctionMaximize) != 0, sizeable) << h;
    EXPECT_EQ((h.functions & kFunctionClose) != 0, want.close_box) << h;
    if (h.motif_flags & kMotifDecorations) {
      EXPECT_EQ((h.decorations & kDecorationResizeHandle) != 0, sizeable) << h;
      EXPECT_EQ((h.decorations & kDecorationMaximize) != 0, sizeable) << h;
    }
    EXPECT_EQ(h.owner, want.owned ? XWindowOf(*Form1) : Window{0}) << "the transient owner";
    EXPECT_EQ(h.type, want.type);
  }

  std::string skipped_;
  platform_test::XServer x_;
  std::optional<platform_test::ScopedEnv> display_;
  std::optional<platform_test::ScopedEnv> driver_;
  platform::Backend* sdl_ = nullptr;
  ::Display* reader_ = nullptr;
};

constexpr const char* kNormal = "_NET_WM_WINDOW_TYPE_NORMAL";
constexpr const char* kUtility = "_NET_WM_WINDOW_TYPE_UTILITY";

TEST_P(WmHintsTest, EachWindowTellsTheWindowManagerItsLimitsFrameOwnerAndType) {
  if (!Open()) {
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    return;
  }
  Check(*Form1, {"the main window", Sizing::Fixed, true, false, kNormal});
  struct Shown {
    platform::Form* form;
    Expected want;
  };
  const Shown windows[] = {
      {Form2, {"the person window", Sizing::Fixed, false, true, kUtility}},
      {Form3, {"the info window", Sizing::InfoHeight, true, true, kNormal}},
      {Form4, {"the sketch map", Sizing::Fixed, true, true, kUtility}},
      {Form5, {"the warlord window", Sizing::Fixed, true, true, kUtility}},
  };
  for (const Shown& shown : windows) {
    shown.form->Show();
    platform::App().ProcessMessages();
    Check(*shown.form, shown.want);
    shown.form->Hide();
    platform::App().ProcessMessages();
  }
}

// A window of fixed size that changes its size keeps telling its new size as both limits: the
// sketch map at another of its scales, the info window at another height within its limits.
TEST_P(WmHintsTest, AWindowThatChangesItsSizeTellsTheNewLimits) {
  if (!Open()) {
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    return;
  }
  Form4->Show();
  platform::App().ProcessMessages();
  for (const std::int8_t rate : {std::int8_t{5}, std::int8_t{0}, std::int8_t{3}}) {
    Form4->FRate = rate;
    Form4->DrawSketch();
    platform::App().ProcessMessages();
    Check(*Form4, {"the sketch map at another scale", Sizing::Fixed, true, true, kUtility});
  }
  Form3->Show();
  Form3->SetClientSize(TForm3::kWidth, 400);
  platform::App().ProcessMessages();
  Check(*Form3, {"the info window made higher", Sizing::InfoHeight, true, true, kNormal});
}

// The question of the message box, a modal dialogue whose Yes/No has no close box, read while it
// waits for its answer.
TEST_P(WmHintsTest, AQuestionWaitingForItsAnswerOffersNoCloseButton) {
  if (!Open()) {
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    return;
  }
  platform::Timer reading;
  reading.SetInterval(50);
  bool read = false;
  reading.OnTimer = [&](platform::Timer& timer) {
    platform::Form* question = platform::App().ActiveModalForm();
    if (question == nullptr) return;
    timer.SetEnabled(false);
    Check(*question, {"the question", Sizing::Fixed, false, true, kNormal});
    read = true;
    question->SetModalResult(platform::mrNo);
  };
  const int answer = platform::App().MessageBox("Vantrel?", platform::MessageIcon::Confirmation,
                                                platform::MessageButtons::YesNo);
  EXPECT_TRUE(read) << "the question was read while it waited";
  EXPECT_EQ(answer, platform::mrNo);
}

INSTANTIATE_TEST_SUITE_P(Scales, WmHintsTest, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& scale) { return "Scale" + std::to_string(scale.param); });

}  // namespace
}  // namespace wm_hints_test
