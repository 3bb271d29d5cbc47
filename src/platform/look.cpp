#include "platform/look.h"

#include <algorithm>
#include <array>

namespace platform::look {
namespace {

// Keeps a canvas's pen, brush and font across a drawing routine.
class KeepState {
 public:
  explicit KeepState(Canvas& canvas) : canvas_(canvas), pen_(canvas.pen), brush_(canvas.brush), font_(canvas.font) {}
  ~KeepState() {
    canvas_.pen = pen_;
    canvas_.brush = brush_;
    canvas_.font = font_;
  }
  KeepState(const KeepState&) = delete;
  KeepState& operator=(const KeepState&) = delete;

 private:
  Canvas& canvas_;
  Pen pen_;
  Brush brush_;
  Font font_;
};

void FillRaw(Canvas& canvas, const Rect& r, Color color) {
  if (r.Empty()) return;
  canvas.brush = Brush{color, BrushStyle::Solid};
  canvas.FillRect(r);
}

// One ring along the inside of `r`: top and left in `lit`, bottom and right in `shaded`.
void Ring(Canvas& canvas, const Rect& r, Color lit, Color shaded) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  FillRaw(canvas, Rect{r.left, r.top, r.right - 1, r.top + 1}, lit);
  FillRaw(canvas, Rect{r.left, r.top, r.left + 1, r.bottom - 1}, lit);
  FillRaw(canvas, Rect{r.left, r.bottom - 1, r.right, r.bottom}, shaded);
  FillRaw(canvas, Rect{r.right - 1, r.top, r.right, r.bottom}, shaded);
}

Rect Shrink(const Rect& r, int by) { return Rect{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void TwoRings(Canvas& canvas, const Rect& r, Color outer_lit, Color outer_shaded, Color inner_lit,
              Color inner_shaded) {
  KeepState keep(canvas);
  Ring(canvas, r, outer_lit, outer_shaded);
  Ring(canvas, Shrink(r, 1), inner_lit, inner_shaded);
}

// The check mark inside a check box, one string per row, 'x' for ink.
constexpr std::array<const char*, 7> kCheckMark = {
    "......x", ".....xx", "x...xxx", "xx.xxx.", "xxxxx..", ".xxx...", "..x....",
};

// The radio circle, 12 x 12: 'o' outer ring, 'i' inner ring, 'w' the field, 'd' the field under the
// dot when checked. The rings are dark on their upper-left half and light on the lower-right half.
constexpr std::array<const char*, 12> kRadio = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwwwddwwwio", "oiwwddddwwio",
    "oiwwddddwwio", "oiwwwddwwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};

// A canvas that only measures text: its surface is never drawn on.
Canvas& MeasuringCanvas(const Font& font) {
  static Bitmap surface(1, 1);
  static Canvas canvas(surface);
  canvas.font = font;
  return canvas;
}

}  // namespace

Font DefaultFont() { return Font{}; }

bool ShowsEnabled(const Control& control) {
  for (const Control* c = &control; c != nullptr; c = c->Parent()) {
    if (!c->Enabled()) return false;
  }
  return true;
}

void Fill(Canvas& canvas, const Rect& r, Color color) {
  KeepState keep(canvas);
  FillRaw(canvas, r, color);
}

void FillDither(Canvas& canvas, const Rect& r) {
  Bitmap& target = canvas.Target();
  const Rect part = Intersect(r, Rect{0, 0, target.Width(), target.Height()});
  // Each row alternates two colours from its first pixel on: written in pairs, which the compiler
  // turns into wide stores, instead of deciding pixel by pixel.
  for (int y = part.top; y < part.bottom; ++y) {
    Color* row = target.Row(y);
    const bool face_first = ((part.left + y) & 1) != 0;
    const Color first = face_first ? kFace : kHighlight;
    const Color second = face_first ? kHighlight : kFace;
    int x = part.left;
    for (; x + 1 < part.right; x += 2) {
      row[x] = first;
      row[x + 1] = second;
    }
    if (x < part.right) row[x] = first;
  }
}

void DrawFrame(Canvas& canvas, const Rect& r, Color color) {
  KeepState keep(canvas);
  Ring(canvas, r, color, color);
}

void DrawBevel(Canvas& canvas, const Rect& r, Bevel bevel) {
  if (bevel == Bevel::None) return;
  KeepState keep(canvas);
  const Color lit = bevel == Bevel::Raised ? kHighlight : kShadow;
  const Color shaded = bevel == Bevel::Raised ? kShadow : kHighlight;
  Ring(canvas, r, lit, shaded);
}

void DrawRaisedEdge(Canvas& canvas, const Rect& r) {
  TwoRings(canvas, r, kHighlight, kDarkShadow, kFace, kShadow);
}

void DrawSunkenEdge(Canvas& canvas, const Rect& r) {
  TwoRings(canvas, r, kShadow, kHighlight, kDarkShadow, kFace);
}

void DrawPressedEdge(Canvas& canvas, const Rect& r) {
  TwoRings(canvas, r, kDarkShadow, kDarkShadow, kShadow, kShadow);
}

void DrawWindowEdge(Canvas& canvas, const Rect& r) {
  TwoRings(canvas, r, kFace, kDarkShadow, kHighlight, kShadow);
}

void DrawEtchedFrame(Canvas& canvas, const Rect& r) {
  KeepState keep(canvas);
  // A grey ring with a white ring one pixel down and right: a groove cut into the face.
  Ring(canvas, Rect{r.left + 1, r.top + 1, r.right, r.bottom}, kHighlight, kHighlight);
  Ring(canvas, Rect{r.left, r.top, r.right - 1, r.bottom - 1}, kShadow, kShadow);
}

void DrawEtchedLine(Canvas& canvas, int left, int right, int y) {
  KeepState keep(canvas);
  FillRaw(canvas, Rect{left, y, right, y + 1}, kShadow);
  FillRaw(canvas, Rect{left, y + 1, right, y + 2}, kHighlight);
}

void DrawCaption(Canvas& canvas, int x, int y, std::string_view text, const Font& font, bool enabled) {
  if (text.empty()) return;
  KeepState keep(canvas);
  canvas.brush.style = BrushStyle::Clear;
  canvas.font = font;
  if (enabled) {
    canvas.TextOut(x, y, text);
    return;
  }
  canvas.font.color = kHighlight;
  canvas.TextOut(x + 1, y + 1, text);
  canvas.font.color = kShadow;
  canvas.TextOut(x, y, text);
}

void DrawCaptionCentered(Canvas& canvas, const Rect& r, std::string_view text, const Font& font,
                         bool enabled) {
  const int x = r.left + (r.Width() - TextWidth(text, font)) / 2;
  const int y = r.top + (r.Height() - LineHeight(font)) / 2;
  DrawCaption(canvas, x, y, text, font, enabled);
}

int TextWidth(std::string_view text, const Font& font) { return MeasuringCanvas(font).TextWidth(text); }

int LineHeight(const Font& font) { return MeasuringCanvas(font).TextHeight("0"); }

int ColumnWidth(const Font& font) { return std::max(1, TextWidth("0", font)); }

void DrawFocusRect(Canvas& canvas, const Rect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  const auto invert = [&canvas](int x, int y) { canvas.SetPixel(x, y, canvas.Pixel(x, y) ^ 0xFFFFFF); };
  // Every other pixel along the ring, counted around it so that the corners join.
  for (int x = r.left; x < r.right; x += 2) invert(x, r.top);
  for (int y = r.top + 1 + ((r.Width() + 1) & 1); y < r.bottom; y += 2) invert(r.right - 1, y);
  if (r.Height() > 1) {
    for (int x = r.left + ((r.Height() + 1) & 1); x < r.right - 1; x += 2) invert(x, r.bottom - 1);
  }
  for (int y = r.top + 2; y < r.bottom - 1; y += 2) invert(r.left, y);
}

void DrawArrow(Canvas& canvas, const Rect& r, Arrow arrow, bool enabled) {
  const bool vertical = arrow == Arrow::Up || arrow == Arrow::Down;
  // Four lines of 7, 5, 3 and 1 pixels across the arrow's direction, from the wide end to the point.
  const bool wide_first = arrow == Arrow::Down || arrow == Arrow::Right;
  const auto draw = [&](int dx, int dy, Color color) {
    const int cx = r.left + r.Width() / 2 + dx;
    const int cy = r.top + r.Height() / 2 + dy;
    for (int i = 0; i < 4; ++i) {
      const int half = wide_first ? 3 - i : i;
      const Rect line = vertical ? Rect{cx - half, cy - 2 + i, cx + half + 1, cy - 1 + i}
                                 : Rect{cx - 2 + i, cy - half, cx - 1 + i, cy + half + 1};
      Fill(canvas, line, color);
    }
  };
  if (enabled) {
    draw(0, 0, kDarkShadow);
  } else {
    draw(1, 1, kHighlight);
    draw(0, 0, kShadow);
  }
}

void DrawCheckBox(Canvas& canvas, int x, int y, bool checked, bool enabled) {
  const Rect box = RectAt(x, y, kCheckSize, kCheckSize);
  Fill(canvas, Shrink(box, 2), enabled ? kWindow : kFace);
  DrawSunkenEdge(canvas, box);
  if (!checked) return;
  const Color ink = enabled ? kWindowText : kShadow;
  for (int row = 0; row < static_cast<int>(kCheckMark.size()); ++row) {
    for (int col = 0; kCheckMark[row][col] != '\0'; ++col) {
      if (kCheckMark[row][col] == 'x') canvas.SetPixel(x + 3 + col, y + 3 + row, ink);
    }
  }
}

void DrawRadio(Canvas& canvas, int x, int y, bool checked, bool enabled) {
  const Color field = enabled ? kWindow : kFace;
  const Color dot = enabled ? kWindowText : kShadow;
  for (int row = 0; row < kRadioSize; ++row) {
    for (int col = 0; col < kRadioSize; ++col) {
      const bool upper_left = row + col <= kRadioSize - 2;
      Color color;
      switch (kRadio[row][col]) {
        case 'o': color = upper_left ? kShadow : kHighlight; break;
        case 'i': color = upper_left ? kDarkShadow : kFace; break;
        case 'w': color = field; break;
        case 'd': color = checked ? dot : field; break;
        default: continue;
      }
      canvas.SetPixel(x + col, y + row, color);
    }
  }
}

}  // namespace platform::look
