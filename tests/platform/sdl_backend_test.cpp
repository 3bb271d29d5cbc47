#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "headless_fixture.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/hint_window.h"
#include "platform/headless/headless_backend.h"
#include "platform/label.h"
#include "scratch_folder.h"

namespace platform_test {
namespace {

class SdlBackendTest : public HeadlessTest {
 protected:
  ~SdlBackendTest() override {
    // The SDL backend goes; the next tests get a headless one.
    platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
  }
};

TEST_F(SdlBackendTest, WithoutADisplayItSaysSoInsteadOfDrawingIntoMemory) {
  ScopedEnv no_x("DISPLAY", std::nullopt);
  ScopedEnv no_wayland("WAYLAND_DISPLAY", std::nullopt);
  ScopedEnv no_driver("SDL_VIDEODRIVER", std::nullopt);
  std::string error;
  EXPECT_EQ(platform::OpenSdlBackend(&error), nullptr);
  EXPECT_NE(error.find("no graphical display"), std::string::npos) << error;
}

// A Wayland compositor without a screen (weston's headless backend), in a scratch runtime folder of
// its own; not running when weston is not installed.
class HeadlessCompositor {
 public:
  static constexpr const char* kProgram = "/usr/bin/weston";
  static constexpr const char* kSocket = "wl-vantrel-test";

  explicit HeadlessCompositor(const std::filesystem::path& runtime) {
    if (::access(kProgram, X_OK) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDOUT_FILENO);
      ::dup2(quiet, STDERR_FILENO);
      ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
      ::execl(kProgram, kProgram, "--backend=headless-backend.so", "--socket=wl-vantrel-test", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // A busy machine may take seconds to start it.
    for (int waited = 0; waited < 20000 && !std::filesystem::exists(runtime / kSocket); waited += 50) ::usleep(50 * 1000);
  }
  ~HeadlessCompositor() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  HeadlessCompositor(const HeadlessCompositor&) = delete;
  HeadlessCompositor& operator=(const HeadlessCompositor&) = delete;

  bool Runs() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// A video driver the player names that cannot start ends the game with one line that says so,
// never with a signal: SDL's Wayland driver crashes on a compositor without a screen, and fails
// where there is no compositor. Each try runs in a child process, which the crash would end.
TEST_F(SdlBackendTest, ANamedDriverThatCannotStartIsToldInOneLine) {
  ScratchFolder runtime;
  std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
  const HeadlessCompositor compositor(runtime.path());
  if (!compositor.Runs()) GTEST_SKIP() << HeadlessCompositor::kProgram << " is not installed";
  ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime.path().string());
  ScopedEnv wayland("SDL_VIDEODRIVER", "wayland");
  ScopedEnv no_x("DISPLAY", std::nullopt);
  const struct {
    const char* compositor;  // WAYLAND_DISPLAY
    const char* told;        // the line's start, as a regular expression
  } cases[] = {
      {HeadlessCompositor::kSocket, "vantrel: the video driver \"wayland\" \\(SDL_VIDEODRIVER\\) cannot be used: it crashed"},
      {"wl-nobody-there", "vantrel: no graphical display was found"},
  };
  for (const auto& c : cases) {
    ScopedEnv display("WAYLAND_DISPLAY", c.compositor);
    EXPECT_EXIT(
        {
          std::string error;
          if (platform::OpenSdlBackend(&error, 1) != nullptr) std::_Exit(0);
          std::fprintf(stderr, "vantrel: %s\n", error.c_str());
          std::_Exit(1);
        },
        ::testing::ExitedWithCode(1), std::string("^") + c.told + "[^\n]*\n$")
        << c.compositor;
  }
}

TEST_F(SdlBackendTest, ANamedDriverOpensAndShowsForms) {
  ScopedEnv dummy("SDL_VIDEODRIVER", "dummy");
  std::string error;
  std::unique_ptr<platform::Backend> backend = platform::OpenSdlBackend(&error, 2);
  ASSERT_NE(backend, nullptr) << error;
  platform::Backend& sdl = *backend;
  platform::App().SetBackend(std::move(backend));
  EXPECT_TRUE(sdl.ShowsFrames());
  EXPECT_GT(sdl.ScreenSize().x, 0);

  platform::Form form("frmShown");
  form.SetClientSize(120, 80);
  form.SetCaption("人物小窓");
  form.Show();
  EXPECT_TRUE(form.NeedsRender());
  platform::App().ProcessMessages();  // puts the frame on screen
  EXPECT_FALSE(form.NeedsRender());
  form.SetClientSize(130, 90);
  form.Hide();
  EXPECT_FALSE(form.Visible());
}

TEST_F(SdlBackendTest, AHintComesUpOnTheRealClockAndReachesTheScreen) {
  ScopedEnv dummy("SDL_VIDEODRIVER", "dummy");
  std::string error;
  std::unique_ptr<platform::Backend> backend = platform::OpenSdlBackend(&error, 1);
  ASSERT_NE(backend, nullptr) << error;
  platform::App().SetBackend(std::move(backend));
  platform::Form form("frmHinted");
  form.SetClientSize(120, 80);
  platform::Button button(&form, "btnHinted");
  button.SetBounds(10, 10, 50, 20);
  button.Hint = "本拠へ";
  form.Show();
  platform::App().ProcessMessages();
  platform::App().DeliverMouseMove(form, 0, {20, 20});
  const std::int64_t frames = platform::App().FramesShown();
  // The program idles as in its message loop: it wakes when the hint is due.
  const std::int64_t give_up = platform::App().Now() + 5000;
  while (platform::App().Hints().Text().empty() && platform::App().Now() < give_up) {
    platform::App().WaitForInput();
    platform::App().ProcessMessages();
  }
  EXPECT_EQ(platform::App().Hints().Text(), "本拠へ");
  EXPECT_GT(platform::App().FramesShown(), frames) << "the frame with the box went to the window";
  platform::App().Hints().Cancel();
}

// On a driver without input the idle program sleeps until its next timer; an interrupt from the
// terminal still ends the wait and the program.
TEST_F(SdlBackendTest, AnInterruptEndsTheWaitOnADriverWithoutInput) {
  ScopedEnv dummy("SDL_VIDEODRIVER", "dummy");
  std::string error;
  std::unique_ptr<platform::Backend> backend = platform::OpenSdlBackend(&error, 1);
  ASSERT_NE(backend, nullptr) << error;
  platform::App().SetBackend(std::move(backend));
  const pthread_t waiting = pthread_self();
  std::thread interrupter([waiting] {
    ::usleep(30000);
    pthread_kill(waiting, SIGINT);
  });
  EXPECT_THROW(platform::App().WaitForInput(), platform::QuitRequested);
  interrupter.join();
  EXPECT_TRUE(platform::App().Terminated());
  platform::App().ClearTerminated();
}

// The colour the window shows at client pixel (x, y) of the only window SDL has open.
platform::Color ShownPixel(int x, int y, int scale) {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; window == nullptr && id < 64; ++id) window = SDL_GetWindowFromID(id);
  if (window == nullptr) return 0xFFFFFFFF;
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  if (screen == nullptr || screen->format->BytesPerPixel != 4) return 0xFFFFFFFF;
  const auto* row = static_cast<const Uint8*>(screen->pixels) + static_cast<std::ptrdiff_t>(y * scale) * screen->pitch;
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x * scale], screen->format, &r, &g, &b);
  return platform::Rgb(r, g, b);
}

// The window shows the form's colours, red and blue in their places, at every scale; a later frame
// changes the changed part and leaves the rest as it was.
TEST_F(SdlBackendTest, FramesShowTheFormsColoursAndOnlyTheChangedPartChanges) {
  ScopedEnv dummy("SDL_VIDEODRIVER", "dummy");
  for (const int scale : {1, 2, 3}) {
    std::string error;
    std::unique_ptr<platform::Backend> backend = platform::OpenSdlBackend(&error, scale);
    ASSERT_NE(backend, nullptr) << error;
    platform::Backend& sdl = *backend;
    platform::App().SetBackend(std::move(backend));
    EXPECT_EQ(platform::VideoDriverOf(sdl), "dummy");
    platform::Form form("frmColours");
    form.SetClientSize(120, 80);
    form.SetBackgroundColor(platform::Rgb(10, 20, 200));
    platform::Label spot(&form, "lblSpot");
    spot.SetBounds(40, 30, 30, 20);
    spot.SetFaceColor(platform::Rgb(250, 100, 5));
    form.Show();
    platform::App().ProcessMessages();
    EXPECT_EQ(ShownPixel(5, 5, scale), platform::Rgb(10, 20, 200)) << "scale " << scale;
    EXPECT_EQ(ShownPixel(119, 79, scale), platform::Rgb(10, 20, 200)) << "scale " << scale;
    EXPECT_EQ(ShownPixel(50, 40, scale), platform::Rgb(250, 100, 5)) << "scale " << scale;
    const std::int64_t square = scale * scale;
    EXPECT_EQ(platform::PixelsSentOf(sdl), 120 * 80 * square) << "scale " << scale;
    spot.SetFaceColor(platform::Rgb(0, 160, 80));
    platform::App().ProcessMessages();
    EXPECT_EQ(platform::PixelsSentOf(sdl), (120 * 80 + 30 * 20) * square) << "scale " << scale;
    EXPECT_EQ(form.LastRendered(), std::vector<platform::Rect>{platform::RectAt(40, 30, 30, 20)}) << "scale " << scale;
    EXPECT_EQ(ShownPixel(50, 40, scale), platform::Rgb(0, 160, 80)) << "scale " << scale;
    EXPECT_EQ(ShownPixel(69, 49, scale), platform::Rgb(0, 160, 80)) << "scale " << scale;
    EXPECT_EQ(ShownPixel(39, 29, scale), platform::Rgb(10, 20, 200)) << "scale " << scale;
    form.Hide();
    platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
  }
}

TEST_F(SdlBackendTest, WindowsBelongToTheMainWindowAndTellTheirSizeLimits) {
  ScopedEnv dummy("SDL_VIDEODRIVER", "dummy");
  std::string error;
  std::unique_ptr<platform::Backend> opened = platform::OpenSdlBackend(&error, 2);
  ASSERT_NE(opened, nullptr) << error;
  platform::Backend& sdl = *opened;
  platform::App().SetBackend(std::move(opened));

  platform::Form main("frmMain");
  main.SetClientSize(100, 80);
  platform::App().SetMainForm(main);  // until main goes, with the test
  platform::Form fixed("frmFixed");
  fixed.SetClientSize(60, 40);
  platform::Form sizeable("frmSizeable");
  sizeable.SetClientSize(70, 50);
  sizeable.SetSizeLimits(platform::Point{70, 30}, platform::Point{70, 90});
  for (platform::Form* form : {&main, &fixed, &sizeable}) form->Show();

  struct Case {
    platform::Form* form;
    platform::Point min, max;  // in screen pixels, at the factor 2
    SDL_Window* owner;
  };
  const Case cases[] = {
      {&main, {200, 160}, {200, 160}, nullptr},
      {&fixed, {120, 80}, {120, 80}, platform::SdlWindowOf(sdl, main)},
      {&sizeable, {140, 60}, {140, 180}, platform::SdlWindowOf(sdl, main)},
  };
  for (const Case& c : cases) {
    SDL_Window* window = platform::SdlWindowOf(sdl, *c.form);
    ASSERT_NE(window, nullptr) << c.form->Name();
    platform::Point min;
    platform::Point max;
    SDL_GetWindowMinimumSize(window, &min.x, &min.y);
    SDL_GetWindowMaximumSize(window, &max.x, &max.y);
    EXPECT_EQ(min, c.min) << c.form->Name();
    EXPECT_EQ(max, c.max) << c.form->Name();
    EXPECT_EQ(platform::SdlOwnerOf(sdl, *c.form), c.owner) << c.form->Name();
  }
  // A fixed window that grows raises its maximum before its minimum.
  fixed.SetClientSize(90, 70);
  platform::Point min;
  SDL_GetWindowMinimumSize(platform::SdlWindowOf(sdl, fixed), &min.x, &min.y);
  EXPECT_EQ(min, (platform::Point{180, 140}));

  // The user's new size reaches the form, in client pixels and within its limits.
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  event.window.windowID = SDL_GetWindowID(platform::SdlWindowOf(sdl, sizeable));
  event.window.data1 = 300;
  event.window.data2 = 400;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  platform::App().ProcessMessages();
  EXPECT_EQ(sizeable.ClientWidth(), 70);
  EXPECT_EQ(sizeable.ClientHeight(), 90);

  // A size between two steps of the factor, as a window manager that ignores the steps may give,
  // is put back on the form's size, also when the form keeps its size.
  SDL_Window* resized = platform::SdlWindowOf(sdl, sizeable);
  struct Step {
    platform::Point given, client, shown;
  };
  const Step steps[] = {{{140, 120}, {70, 60}, {140, 120}}, {{141, 121}, {70, 60}, {140, 120}},
                        {{140, 163}, {70, 81}, {140, 162}}};
  for (const Step& step : steps) {
    SDL_SetWindowSize(resized, step.given.x, step.given.y);  // as the window manager sizes it
    platform::App().ProcessMessages();
    platform::Point shown;
    SDL_GetWindowSize(resized, &shown.x, &shown.y);
    EXPECT_EQ((platform::Point{sizeable.ClientWidth(), sizeable.ClientHeight()}), step.client) << step.given.y;
    EXPECT_EQ(shown, step.shown) << step.given.y;
  }
  for (platform::Form* form : {&sizeable, &fixed, &main}) form->Hide();
}

}  // namespace
}  // namespace platform_test
