// The program's start as the player meets it: the SDL backend opened (dummy video driver), the
// fonts opened afresh, the windows and the art loaded, the title menu on screen and the program
// about to wait for input.
#include <benchmark/benchmark.h>

#include "game_session.h"
#include "platform/application.h"
#include "platform/font_library.h"
#include "sdl_screen.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace {

void BM_StartToTitle(benchmark::State& state) {
  bench::UseScratchFolders();
  for (auto _ : state) {
    platform::SetFontFiles(platform::DefaultFontFiles());  // no glyph kept from the run before
    if (!bench::UseSdlScreen(state)) return;
    platform::App().ClearTerminated();
    StartProgram();
    Form1->Show();
    platform::App().ProcessMessages();  // the title's first frame, as the message loop begins
  }
  bench::LeaveSdlScreen();
}
BENCHMARK(BM_StartToTitle)->Unit(benchmark::kMillisecond);

}  // namespace
