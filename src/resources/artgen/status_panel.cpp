#include "resources/artgen/status_panel.h"

#include <string_view>

#include "platform/canvas.h"

namespace artgen {

namespace {

using platform::Canvas;

constexpr platform::Color kLight = platform::clWhite, kDark = platform::clGray;

// A frame cut into the panel: dark above and left, light below and right, or the other way round
// for a raised one. Right and bottom are the last columns and rows of the frame.
void Frame(Canvas& canvas, int left, int top, int right, int bottom, bool sunken) {
  canvas.pen.color = sunken ? kDark : kLight;
  canvas.MoveTo(left, bottom);
  canvas.LineTo(left, top);
  canvas.LineTo(right + 1, top);
  canvas.pen.color = sunken ? kLight : kDark;
  canvas.MoveTo(right, top + 1);
  canvas.LineTo(right, bottom);
  canvas.LineTo(left - 1, bottom);
}

// A groove: a sunken line beside a raised one.
void Groove(Canvas& canvas, int left, int top, int right, int bottom) {
  Frame(canvas, left, top, right, bottom, true);
  Frame(canvas, left + 1, top + 1, right + 1, bottom + 1, false);
}

struct Label {
  int x, y;
  std::string_view text;  // CP932
};

// Beside the figures the game writes at x 45 (fame, cities, vassals, farm rate, administration,
// national power) and at x 41 (troops and food of the field army).
constexpr Label kLabels[] = {
    {6, 28, "名声"}, {6, 43, "城数"}, {6, 58, "将数"}, {6, 73, "屯田"}, {6, 88, "行政"},
    {6, 103, "国力"}, {6, 139, "兵数"}, {6, 154, "兵糧"}, {124, 160, "中央軍"},
};

// The seats of the headquarters, as the game lays them out: four to a row, two rows.
constexpr int kSeatLeft = 5, kSeatTop = 179, kSeatPitchX = 44, kSeatPitchY = 43, kSeatSize = 39;

}  // namespace

void PaintStatusPanel(platform::Bitmap& image) {
  Canvas canvas(image);
  canvas.brush.color = platform::clSilver;
  canvas.pen.style = platform::PenStyle::Clear;
  canvas.FillRect({0, 0, image.Width(), image.Height()});
  canvas.pen.style = platform::PenStyle::Solid;
  Frame(canvas, 0, 0, image.Width() - 1, image.Height() - 1, false);
  Groove(canvas, 2, 24, 67, 118);      // the figures of the house
  Groove(canvas, 70, 3, 174, 127);     // the ruler's portrait at (73, 6)
  Groove(canvas, 2, 135, 82, 169);     // troops and food
  Groove(canvas, 85, 135, 104, 169);   // the rank sign
  for (int k = 0; k < 8; ++k) {
    const int x = (k % 4) * kSeatPitchX + kSeatLeft, y = (k / 4) * kSeatPitchY + kSeatTop;
    Frame(canvas, x - 2, y - 2, x + kSeatSize - 1, y + kSeatSize - 1, true);
  }
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.color = platform::clBlack;
  for (const Label& label : kLabels) canvas.TextOut(label.x, label.y, label.text);
}

}  // namespace artgen
