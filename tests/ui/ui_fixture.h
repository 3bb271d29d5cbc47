#pragma once
// Shared helpers of the drawing tests: a world of reset records, the main window, and pixel probes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "resources/art_layout.h"
#include "state/tables.h"
#include "ui/draw_mmap_cache.h"
#include "ui/main_window.h"
#include "ui/picture_sheets.h"

namespace ui_test {

inline void ResetWorld() {
  ResetGun();
  ResetTosi();
  for (int p = 0; p <= SyouSentinel; ++p) ResetSyou(p);
  PlayerGun = 1;
  ActGun = 1;
  ShownGun = 1;
  SpecialGuise = 0;
}

// A main window over a reset world, on the game screen.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    form = std::make_unique<TForm1>();
    form->ShowMainScreen();
  }
  void TearDown() override { form.reset(); }

  // Fills the whole map picture with one colour, so that what a routine paints stands out.
  // Paints the whole map over, every city area with it, as any drawing there tells the cache.
  void FillMap(platform::Color color) {
    platform::Canvas& canvas = form->MMapCanvas();
    for (int c = TosiFirst; c <= TosiLast; ++c) MMapTosiCache().Touch(c, canvas.Target());
    canvas.brush = {color, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, resources::kMapSize, resources::kMapSize});
  }
  void FillPanel(platform::Color color) {
    platform::Canvas& canvas = form->imgUGaku.PictureCanvas();
    canvas.brush = {color, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, form->imgUGaku.Width(), form->imgUGaku.Height()});
  }
  platform::Color MapPixel(platform::Point p) const { return form->imgMMap.Picture().Pixel(p.x, p.y); }
  platform::Color PanelPixel(platform::Point p) const { return form->imgUGaku.Picture().Pixel(p.x, p.y); }

  std::unique_ptr<TForm1> form;
};

// The part of `bitmap` inside `r`, as a bitmap of its own.
inline platform::Bitmap Cut(const platform::Bitmap& bitmap, const platform::Rect& r) {
  platform::Bitmap part(r.Width(), r.Height());
  platform::Canvas(part).CopyRect({0, 0, r.Width(), r.Height()}, bitmap, r);
  return part;
}

// Whether any pixel of `r` in `bitmap` has colour `color`.
inline bool HasColorIn(const platform::Bitmap& bitmap, const platform::Rect& r, platform::Color color) {
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (bitmap.Pixel(x, y) == color) return true;
    }
  }
  return false;
}

// Whether every pixel of `r` in `bitmap` has colour `color`.
inline bool IsFilledWith(const platform::Bitmap& bitmap, const platform::Rect& r, platform::Color color) {
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (bitmap.Pixel(x, y) != color) return false;
    }
  }
  return true;
}

// The colour of cell `cell` of portrait sheet `sheet` in the numbered sheets below.
inline platform::Color KaoCellColor(int sheet, int cell) {
  return platform::Rgb(static_cast<std::uint8_t>(cell + 1), static_cast<std::uint8_t>(sheet), 0);
}

// Portrait sheets whose every cell is filled with its own colour, KaoCellColor.
inline void LoadNumberedKaoSheets() {
  platform::Bitmap* sheets[] = {&PicKao1, &PicKao2, &PicKao3, &PicKao4};
  for (int sheet = 1; sheet <= 4; ++sheet) {
    const int rows = sheet % 2 == 1 ? 6 : 5;
    platform::Bitmap picture(600, rows * 120);
    platform::Canvas canvas(picture);
    for (int n = 0; n < rows * 6; ++n) {
      canvas.brush.color = KaoCellColor(sheet, n);
      canvas.FillRect(platform::RectAt(n % 6 * 100, n / 6 * 120, 100, 120));
    }
    *sheets[sheet - 1] = picture;
  }
}

}  // namespace ui_test
