// The status panels of the battle view: for each side a framed panel with its role, its warlord's
// emblem, troops, food and morale, and under it the troop and morale bars.
#include <algorithm>

#include "battle/battle_state.h"
#include "platform/color.h"
#include "state/format_text.h"
#include "ui/battle_display.h"
#include "ui/draw_names.h"
#include "ui/main_window.h"

namespace {

constexpr int kSideKindIntercepting = 2;  // 迎撃側; any other kind is drawn as the invading side

constexpr int kMoraleTop = 232;
constexpr int kTroopTop = 241;
constexpr int kBarAreaBottom = 262;
constexpr int kBarLength = 100;
constexpr int kThinBar = 6;
constexpr int kThickestBar = 20;

bool ValidSide(int side) { return side == 0 || side == 1; }

platform::Color SideColour(const TBtlSide& s) {
  return s.SideKind == kSideKindIntercepting ? platform::clNavy : platform::clMaroon;
}

// A bar with a black outline and a gray shadow along the row below and the column right of it.
void DrawBar(platform::Canvas& canvas, const platform::Rect& bar, platform::Color fill) {
  if (bar.Empty()) return;
  canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid};
  canvas.brush = {fill, platform::BrushStyle::Solid};
  canvas.Rectangle(bar.left, bar.top, bar.right, bar.bottom);
  canvas.pen.color = platform::clGray;
  canvas.MoveTo(bar.left + 1, bar.bottom);
  canvas.LineTo(bar.right + 1, bar.bottom);
  canvas.MoveTo(bar.right, bar.top + 1);
  canvas.LineTo(bar.right, bar.bottom);
}

}  // namespace

BtlSideBarRects BtlSideBarGeometry(int side, int troops, int morale) {
  BtlSideBarRects bars;
  if (!ValidSide(side)) return bars;
  // Up to 40000 troops the bar grows in length, a pixel for 400; beyond that it is full and grows in
  // thickness, a pixel for 10000 more, up to 20 pixels at 180000.
  int length = kBarLength, thickness = kThinBar;
  if (troops < 40000) {
    length = troops / 400 + 1;
  } else {
    thickness = std::min((troops - 40000) / 10000 + kThinBar, kThickestBar);
  }
  const int x0 = BtlSideBarsX(side);
  // Side 1's bars start at the left of its area, side 0's end at the right of its own.
  auto span = [&](int len, int top, int height) {
    return side == 1 ? platform::RectAt(x0, top, len, height)
                     : platform::RectAt(x0 + kBarLength - len, top, len, height);
  };
  if (troops > 0) bars.troops = span(length, kTroopTop, thickness);
  if (morale > 0) bars.morale = span(std::min(morale, kBarLength), kMoraleTop, kThinBar);
  return bars;
}

void DrawBtlSideBars(int side) {
  TForm1* form = MainWindow();
  if (form == nullptr || BtlState.BtlDisplay == 0 || !ValidSide(side)) return;
  const TBtlSide& s = BtlSide[side];
  platform::Canvas& canvas = form->imgHaikei.PictureCanvas();
  const int x0 = BtlSideBarsX(side);
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.FillRect({x0, kMoraleTop, x0 + kBarLength + 1, kBarAreaBottom});
  const BtlSideBarRects bars = BtlSideBarGeometry(side, s.SideTroops, s.Morale);
  DrawBar(canvas, bars.morale, platform::clYellow);
  DrawBar(canvas, bars.troops, SideColour(s));
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid};
  form->imgHaikei.Invalidate();
}

void DrawBtlSideStatus(int mode, int side) {
  TForm1* form = MainWindow();
  if (form == nullptr || BtlState.BtlDisplay == 0 || !ValidSide(side) || (mode != 0 && mode != 1)) return;
  const TBtlSide& s = BtlSide[side];
  platform::Canvas& canvas = form->imgHaikei.PictureCanvas();
  const int x = BtlSideStatusX(side);
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  if (mode == 0) {
    // A band in the side's colour between an olive outer and a black inner line, around a silver
    // field, and the side's role at its top.
    const platform::Color colour = SideColour(s);
    canvas.font.bold = true;
    canvas.pen = {platform::clOlive, 1, platform::PenStyle::Solid};
    canvas.font.color = colour;
    canvas.brush.color = colour;
    canvas.Rectangle(x - 14, 151, x + 86, 227);
    canvas.pen.color = platform::clBlack;
    canvas.brush.color = platform::clSilver;
    canvas.Rectangle(x - 12, 153, x + 84, 225);
    canvas.TextOut(x + 18, 161, s.SideKind == kSideKindIntercepting ? " [迎撃側]" : " [侵攻側]");
    canvas.font.bold = false;
    canvas.font.color = platform::clBlack;
  } else {
    canvas.FillRect({x - 5, 176, x + 78, 223});
  }
  canvas.TextOut(x, 178, FormatText("兵数:%6d", int(s.SideTroops)));
  canvas.TextOut(x, 193, FormatText("兵糧:%6d", int(s.SideFood)));
  canvas.TextOut(x, 208, FormatText("士気:%6d", int(s.Morale)));
  if (mode == 0) DrawGunName(canvas, s.SideGun, x - 5, 153);
  DrawBtlSideBars(side);
}
