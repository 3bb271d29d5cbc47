// The game: the program in SDL windows on the player's display.
#include <cstdio>
#include <string>

#include "platform/application.h"
#include "platform/process_memory.h"
#include "platform/sdl/sdl_backend.h"
#include "ui/person_window.h"
#include "ui/program.h"

int main() {
  // The heap's treatment of large blocks is the program's own choice, made before the game
  // allocates: a session plays game after game, and each game's large pictures go back to the
  // system when it ends, so that a long session does not grow.
  platform::MapLargeAllocationsApart();
  std::string error;
  // The person window, which shows at its own spot over the main window, must fit the desktop too.
  const platform::Rect placed[] = {kPersonWindowBounds};
  auto backend = platform::OpenSdlBackend(&error, 0, placed);
  if (!backend) {
    std::fprintf(stderr, "vantrel: cannot open the game's window: %s\n", error.c_str());
    return 1;
  }
  platform::App().SetBackend(std::move(backend));
  return RunProgram();
}
