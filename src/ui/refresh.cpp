#include "ui/refresh.h"

#include <algorithm>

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
  DrawUGakuSeats(UGakuMain, PlayerGun);
  DrawUGaku(UGakuMain, PlayerGun);
  DrawUGakuSeats(UGakuWarlord, ShownGun);
  DrawUGaku(UGakuWarlord, ShownGun);
  for (int c = TosiFirst; c <= TosiLast; ++c) DrawMMapTosi(MMapBatch, c);
  RefreshSketch(level);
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
  const int left = x * 100 / rate - view_width / 2;
  const int top = y * 100 / rate - view_height / 2;
  form->slbMMap.SetHorzPosition(std::clamp(left, 0, std::max(form->imgMMap.Width() - view_width, 0)));
  form->slbMMap.SetVertPosition(std::clamp(top, 0, std::max(form->imgMMap.Height() - view_height, 0)));
  platform::App().ProcessMessages();
}
