#include "sdl_screen.h"

#include <stdlib.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace bench {
namespace {

void Use(std::unique_ptr<platform::Backend> backend) {
  platform::App().SetBackend(std::move(backend));
  platform::App().ProcessMessages();
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

std::optional<std::string> Get(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

bool UseSdlScreen(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::string error;
  auto backend = platform::OpenSdlBackend(&error, 1);
  if (!backend) {
    state.SkipWithError(("SDL has no video here: " + error).c_str());
    return false;
  }
  Use(std::move(backend));
  return true;
}

bool UseX11Screen(benchmark::State& state, int scale) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no X display here (DISPLAY is not set)");
    return false;
  }
  const std::optional<std::string> driver_before = Get("SDL_VIDEODRIVER");
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  std::string error;
  auto backend = platform::OpenSdlBackend(&error, scale);
  Restore("SDL_VIDEODRIVER", driver_before);
  if (!backend) {
    state.SkipWithError(("no X display here: " + error).c_str());
    return false;
  }
  Use(std::move(backend));
  return true;
}

void LeaveSdlScreen() {
  platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
}

}  // namespace bench
