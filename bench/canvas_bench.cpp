// Drawing speed of the canvas at the size of the game's main window (632 x 425 client area).
#include <benchmark/benchmark.h>

#include <string_view>

#include "platform/canvas.h"

namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::RasterOp;

constexpr int kScreenWidth = 632;
constexpr int kScreenHeight = 425;
// One full line of the message box: 26 byte columns.
constexpr std::string_view kMessageLine = "兵糧が不足しております。!!";
static_assert(kMessageLine.size() == 26);

// A portrait-sized sprite and its mask: an oval figure on black, the mask white around it.
struct Sprite {
  Bitmap image{100, 120, platform::clBlack};
  Bitmap mask{100, 120, platform::clWhite};
  Sprite() {
    Canvas on_image(image);
    on_image.brush.color = platform::clOlive;
    on_image.pen.color = platform::clMaroon;
    on_image.Ellipse(5, 5, 95, 115);
    Canvas on_mask(mask);
    on_mask.brush.color = platform::clBlack;
    on_mask.pen.color = platform::clBlack;
    on_mask.Ellipse(5, 5, 95, 115);
  }
};

void BM_FillScreen(benchmark::State& state) {
  Bitmap screen(kScreenWidth, kScreenHeight);
  Canvas canvas(screen);
  canvas.brush.color = platform::clSilver;
  for (auto _ : state) {
    canvas.FillRect({0, 0, kScreenWidth, kScreenHeight});
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_FillScreen);

void BM_TextLine12px(benchmark::State& state) {
  Bitmap screen(kScreenWidth, kScreenHeight);
  Canvas canvas(screen);
  canvas.brush.style = platform::BrushStyle::Clear;
  for (auto _ : state) {
    canvas.TextOut(17, 324, kMessageLine);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_TextLine12px);

void BM_MaskedBlit100x120(benchmark::State& state) {
  Bitmap screen(kScreenWidth, kScreenHeight, platform::clTeal);
  Canvas canvas(screen);
  const Sprite sprite;
  for (auto _ : state) {
    canvas.BitBlt(200, 150, 100, 120, sprite.mask, 0, 0, RasterOp::SrcAnd);
    canvas.BitBlt(200, 150, 100, 120, sprite.image, 0, 0, RasterOp::SrcPaint);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_MaskedBlit100x120);

// A full redraw of the main screen: the visible part of the 900 x 900 map, two framed portraits
// with masks, the status panel's frames and seven lines of text in the message box.
void BM_FullRedraw(benchmark::State& state) {
  Bitmap screen(kScreenWidth, kScreenHeight);
  Bitmap map(900, 900, platform::clGreen);
  Canvas canvas(screen);
  const Sprite sprite;
  for (auto _ : state) {
    canvas.CopyRect({0, 0, 457, 425}, map, {200, 300, 657, 725});
    canvas.brush.color = platform::clSilver;
    canvas.brush.style = platform::BrushStyle::Solid;
    canvas.FillRect({457, 0, kScreenWidth, kScreenHeight});
    for (int i = 0; i < 2; ++i) {
      canvas.pen.color = platform::clRed;
      canvas.brush.color = platform::clYellow;
      canvas.Rectangle(462 + 80 * i, 5, 571 + 80 * i, 134);
      canvas.BitBlt(467 + 80 * i, 10, 100, 120, sprite.mask, 0, 0, RasterOp::SrcAnd);
      canvas.BitBlt(467 + 80 * i, 10, 100, 120, sprite.image, 0, 0, RasterOp::SrcPaint);
    }
    canvas.brush.color = platform::clWhite;
    canvas.FillRect({16, 322, 174, 410});
    canvas.brush.style = platform::BrushStyle::Clear;
    for (int line = 0; line < 7; ++line) canvas.TextOut(17, 324 + 12 * line, kMessageLine);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_FullRedraw);

}  // namespace
