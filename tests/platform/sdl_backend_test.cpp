#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "headless_fixture.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/hint_window.h"
#include "platform/headless/headless_backend.h"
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

}  // namespace
}  // namespace platform_test
