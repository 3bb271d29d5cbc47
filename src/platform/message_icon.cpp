/*
 * Paints the icon chosen at construction in fixed coordinates within a 32-pixel square; the three
 * disc icons share one routine and differ in colour and sign, and None draws nothing.
 */
#include "platform/message_icon.h"

#include <string_view>

namespace platform {
namespace {

constexpr Color kInfoBlue = Rgb(0, 64, 200);
constexpr Color kErrorRed = Rgb(224, 0, 0);

// A disc with a sign on it in a large bold face.
void DrawSignedDisc(Canvas& canvas, Color disc, Color ink, std::string_view sign) {
  canvas.pen = Pen{clBlack};
  canvas.brush = Brush{disc};
  canvas.Ellipse(1, 1, 31, 31);
  canvas.font.size = 18;
  canvas.font.bold = true;
  canvas.font.color = ink;
  // Changed after the ellipse, which still needs the brush as set with the disc's colour.
  canvas.brush.style = BrushStyle::Clear;
  const int width = canvas.TextWidth(sign);
  const int height = canvas.TextHeight(sign);
  canvas.TextOut((kMessageIconSize - width) / 2, (kMessageIconSize - height) / 2, sign);
}

// The warning triangle: yellow, outlined in black, with an exclamation mark.
void DrawWarningTriangle(Canvas& canvas) {
  for (int y = 3; y < 30; ++y) {
    // The half width grows from 0 at y = 3 to 26 * 15 / 27 = 14 at y = 29, where the row runs from
    // x = 2 to 30.
    const int half = (y - 3) * 15 / 27;
    for (int x = 16 - half; x <= 15 + half + 1; ++x) canvas.SetPixel(x, y, clYellow);
  }
  // The outline follows the fill, so the black line covers the stepped edges of the yellow rows.
  canvas.pen = Pen{clBlack};
  canvas.MoveTo(16, 2);
  canvas.LineTo(1, 30);
  canvas.LineTo(31, 30);
  canvas.LineTo(16, 2);
  canvas.brush = Brush{clBlack};
  canvas.FillRect(Rect{15, 11, 18, 22});
  canvas.FillRect(Rect{15, 24, 18, 27});
}

}  // namespace

MessageIconView::MessageIconView(Control* parent, std::string name, MessageIcon icon)
    : Control(parent, std::move(name)), icon_(icon) {
  SetBounds(0, 0, kMessageIconSize, kMessageIconSize);
}

void MessageIconView::Paint(Canvas& canvas) {
  switch (icon_) {
    case MessageIcon::Information: DrawSignedDisc(canvas, kInfoBlue, clWhite, "i"); break;
    case MessageIcon::Confirmation: DrawSignedDisc(canvas, kInfoBlue, clWhite, "?"); break;
    case MessageIcon::Error: DrawSignedDisc(canvas, kErrorRed, clWhite, "X"); break;
    case MessageIcon::Warning: DrawWarningTriangle(canvas); break;
    case MessageIcon::None: break;
  }
}

}  // namespace platform
