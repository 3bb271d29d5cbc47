#include "sdl_screen.h"

#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace bench {

bool UseSdlScreen(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::string error;
  auto backend = platform::OpenSdlBackend(&error, 1);
  if (!backend) {
    state.SkipWithError(("SDL has no video here: " + error).c_str());
    return false;
  }
  platform::App().SetBackend(std::move(backend));
  platform::App().ProcessMessages();
  return true;
}

void LeaveSdlScreen() { platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>()); }

}  // namespace bench
