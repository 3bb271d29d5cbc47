// A full redraw of the game's 632 x 425 main window and its way onto the screen through the SDL
// backend. Runs on the dummy video driver (a framebuffer in memory) unless SDL_VIDEODRIVER names another; skips when SDL
// has no video at all.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scroll_box.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// A form laid out like the main window during a game: the scrolled 900 x 900 map, the status
// panel picture, the message picture, three command buttons and a few labels.
class MainLikeForm : public platform::Form {
 public:
  MainLikeForm() : Form("frmBench") {
    SetClientSize(632, 425);
    map_box_.SetBounds(0, 0, 452, 425);
    map_.SetBounds(0, 0, 900, 900);
    map_.SetPicture(Checkered(900, 900));
    map_box_.SetHorzPosition(200);
    map_box_.SetVertPosition(300);
    status_.SetBounds(452, 0, 180, 266);
    status_.SetPicture(Checkered(180, 266));
    message_.SetBounds(452, 266, 180, 100);
    message_.SetPicture(Checkered(180, 100));
    for (int i = 0; i < 3; ++i) {
      auto& button = Make<platform::Button>("sbnU" + std::to_string(i));
      button.SetCaption("政治");
      button.SetBounds(458 + i * 58, 372, 54, 22);
      auto& label = Make<platform::Label>("lbl" + std::to_string(i));
      label.SetCaption("西暦193年");
      label.SetBounds(458 + i * 58, 400, 54, 14);
    }
  }

 private:
  static platform::Bitmap Checkered(int width, int height) {
    platform::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) picture.SetPixel(x, y, ((x / 16 + y / 16) % 2) != 0 ? 0x3A7F2Fu : 0x5FA04Au);
    }
    return picture;
  }

  platform::ScrollBox map_box_{this, "slbMMap"};
  platform::Image map_{&map_box_, "imgMMap"};
  platform::Image status_{this, "imgUGaku"};
  platform::Image message_{this, "imgUMsg"};
};

bool OpenVideo() {
  static bool opened = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto backend = platform::OpenSdlBackend(&error, 1);
    if (!backend) return false;
    platform::App().SetBackend(std::move(backend));
    return true;
  }();
  return opened;
}

void BM_FullRedrawAndPresent(benchmark::State& state) {
  if (!OpenVideo()) {
    state.SkipWithError("SDL has no video driver here");
    return;
  }
  MainLikeForm form;
  form.Show();
  for (auto _ : state) {
    form.MarkDirty();
    platform::App().Present();
  }
  form.Hide();
}
BENCHMARK(BM_FullRedrawAndPresent)->Unit(benchmark::kMicrosecond);

void BM_FullRedrawOnly(benchmark::State& state) {
  MainLikeForm form;
  for (auto _ : state) {
    form.MarkDirty();
    benchmark::DoNotOptimize(form.Render().Pixel(0, 0));
  }
}
BENCHMARK(BM_FullRedrawOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
