// A full repaint of the game screen: both status panels and all 33 cities of scenario 1's map.
#include <benchmark/benchmark.h>

#include "platform/rnd.h"
#include "state/scenario.h"
#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/picture_sheets.h"
#include "ui/refresh.h"

namespace {

void BM_RefreshAll(benchmark::State& state) {
  platform::SetTimeReseeding(false);
  platform::SeedRandom(193);
  Scenario = 1;
  InitScenario();
  LoadPictureSheets();
  PlayerGun = 1;
  ShownGun = 1;
  TForm1 form;
  form.ShowMainScreen();
  for (auto _ : state) {
    RefreshAll(SketchAlways);
    benchmark::DoNotOptimize(form.imgMMap.Picture().Pixels().data());
  }
  FreePictureSheets();
}
BENCHMARK(BM_RefreshAll)->Unit(benchmark::kMicrosecond);

}  // namespace
