// The game's own part of its start, in this process: the SDL backend opened on the dummy video
// driver, the fonts opened afresh, the windows and the art loaded, the title menu presented and
// the program about to wait for input. The start as a player meets it, a fresh process on X, is
// BM_StartToTitleOnX11.
#include <benchmark/benchmark.h>

#include "game_session.h"
#include "platform/application.h"
#include "platform/font_library.h"
#include "sdl_screen.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace {

void BM_StartToTitleInProcess(benchmark::State& state) {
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
BENCHMARK(BM_StartToTitleInProcess)->Unit(benchmark::kMillisecond);

}  // namespace
