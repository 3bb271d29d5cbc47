#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "headless_fixture.h"
#include "platform/form.h"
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
  for (platform::Form* form : {&sizeable, &fixed, &main}) form->Hide();
}

}  // namespace
}  // namespace platform_test
