#include "sdl_screen.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "../tests/platform/scoped_env.h"
#include "platform/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "x_window_watch.h"

namespace bench {
namespace {

bool Use(benchmark::State& state, Screen screen, int scale) {
  std::string error;
  auto backend = OpenScreen(screen, scale, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return false;
  }
  platform::App().SetBackend(std::move(backend));
  platform::App().ProcessMessages();
  // The X server maps and exposes the windows after the requests that showed them, and the game
  // sends a window its frame once it is exposed.
  if (screen == Screen::kX11) {
    if (const std::optional<XServer> server = XServer::OfDisplay()) Settle(*server);
  }
  return true;
}

}  // namespace

std::unique_ptr<platform::Backend> OpenScreen(Screen screen, int scale, std::string& error) {
  const char* driver = screen == Screen::kX11 ? "x11" : "dummy";
  if (screen == Screen::kX11) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
      error = "no X display here (DISPLAY is not set)";
      return nullptr;
    }
    // An X server resets itself when its last client goes, and refuses the clients that connect
    // meanwhile: the backend closed below may be its only client. A desktop always has others;
    // here one connection stays open while the benchmarks run.
    static const std::unique_ptr<XWindowWatch> keeps_the_server = XWindowWatch::Open();
  }
  // The SDL backend in use, if any, closes here with its video driver.
  platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
  std::unique_ptr<platform::Backend> opened;
  {
    const platform_test::ScopedEnv named("SDL_VIDEODRIVER", driver);
    opened = platform::OpenSdlBackend(&error, scale);
  }
  if (!opened) {
    error = std::string("SDL's ") + driver + " video driver did not open: " + error;
    return nullptr;
  }
  if (const std::string got = platform::VideoDriverOf(*opened); got != driver) {
    error = std::string("SDL opened the ") + (got.empty() ? "unknown" : got) + " video driver, not " + driver;
    return nullptr;
  }
  return opened;
}

void Settle(const XServer& server) {
  for (int round = 0; round < 3; ++round) {
    server.AwaitIdle();
    platform::App().ProcessMessages();
  }
  server.AwaitIdle();
}

bool UseSdlScreen(benchmark::State& state) { return Use(state, Screen::kDummy, 1); }

bool UseX11Screen(benchmark::State& state, int scale) { return Use(state, Screen::kX11, scale); }

void LeaveSdlScreen() { platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>()); }

}  // namespace bench
