#include "ui/refresh.h"

#include <algorithm>
#include <cstdint>

#include "platform/application.h"
#include "state/tables.h"
#include "ui/draw_mmap.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"
#include "ui/other_windows.h"
#include "ui/sketch_window.h"

namespace {

// The scroll box's frame and bar take 20 pixels of its width and height.
constexpr int kScrollBoxChrome = 20;

}  // namespace

void RefreshAll(int level) {
  {
    // Everything repainted here reaches the screen as one frame, at the end.
    platform::FrameBatch batch;
    DrawUGakuSeats(UGakuMain, PlayerGun);
    DrawUGaku(UGakuMain, PlayerGun);
    DrawUGakuSeats(UGakuWarlord, ShownGun);
    DrawUGaku(UGakuWarlord, ShownGun);
    for (int c = TosiFirst; c <= TosiLast; ++c) DrawMMapTosi(MMapBatch, c);
    RefreshSketch(level);
  }
  platform::App().ProcessMessages();
}

void RefreshSketch(int level) {
  TForm1* form = MainWindow();
  if (form == nullptr || Form4 == nullptr || !form->sbnSketchOpen.Down()) return;
  if (Form4->FRedraw >= level) DrawSketch();
}

void ScrollMMapTo(int x, int y, int rate) {
  TForm1* form = MainWindow();
  if (form == nullptr || rate <= 0) return;
  const int view_width = form->slbMMap.Width() - kScrollBoxChrome;
  const int view_height = form->slbMMap.Height() - kScrollBoxChrome;
  // Taken in 64 bits and clamped to the map before it becomes a position again: any coordinate a
  // caller passes then lands on the map's edge instead of overflowing.
  const auto position = [rate](int at, int view, int picture) {
    const std::int64_t start = static_cast<std::int64_t>(at) * 100 / rate - view / 2;
    return static_cast<int>(std::clamp<std::int64_t>(start, 0, std::max(picture - view, 0)));
  };
  form->slbMMap.SetHorzPosition(position(x, view_width, form->imgMMap.Width()));
  form->slbMMap.SetVertPosition(position(y, view_height, form->imgMMap.Height()));
  platform::App().ProcessMessages();
}
