#pragma once
// Drawing on a bitmap with a pen, a brush and a font, the way the game's window toolkit draws.
// Coordinates follow the toolkit: a shape given as (left, top, right, bottom) excludes its right and
// bottom edges, and a line excludes its end point. Text is CP932 bytes.
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

enum class PenStyle { Solid, Dot, Clear };
struct Pen {
  Color color = clBlack;
  int width = 1;  // below 1 draws as 1, above Canvas::kMaxPenWidth as that; a dotted pen is dotted only at width 1
  PenStyle style = PenStyle::Solid;
};

enum class BrushStyle { Solid, Clear };
struct Brush {
  Color color = clWhite;
  BrushStyle style = BrushStyle::Solid;
};

// The faces the game names, as CP932 strings.
inline constexpr std::string_view kGothicFace = "ＭＳ ゴシック";
inline constexpr std::string_view kMinchoFace = "ＭＳ 明朝";

struct Font {
  std::string face{kGothicFace};
  int size = 9;  // points at 96 dots an inch: 9 points are 12 pixels
  bool bold = false;
  Color color = clBlack;

  int PixelHeight() const;  // size * 96 / 72, rounded
  friend bool operator==(const Font&, const Font&) = default;
};

enum class RasterOp { SrcCopy, SrcAnd, SrcPaint };

class Canvas {
 public:
  static constexpr int kMaxPenWidth = 256;

  explicit Canvas(Bitmap& target) : target_(&target) {}

  Pen pen;
  Brush brush;
  Font font;

  Bitmap& Target() { return *target_; }
  const Bitmap& Target() const { return *target_; }

  Point PenPos() const { return pen_pos_; }
  void MoveTo(int x, int y);
  // Draws from the pen position, end point excluded (a pen wider than 1 draws round tips at both
  // ends); moves the pen there. A dotted line's gaps take the brush colour unless the brush is clear.
  void LineTo(int x, int y);

  // Shapes are outlined with the pen and filled with the brush; a pen wider than 1 is centred on
  // the outline. With a clear pen the filled area is one pixel narrower and lower, as the system's
  // figures are. Left/right and top/bottom given the wrong way round are swapped.
  void Rectangle(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int corner_width, int corner_height);
  void Ellipse(int left, int top, int right, int bottom);
  void FillRect(const Rect& r);  // with the brush only; nothing for a clear brush or an inverted rectangle

  // Text out at (x, y), the top left of the text cell. A clear brush leaves the background; a solid
  // brush paints the text's cell first. The pen moves to the end of the text.
  void TextOut(int x, int y, std::string_view text);
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

  Color Pixel(int x, int y) const { return target_->Pixel(x, y); }
  void SetPixel(int x, int y, Color c) { target_->SetPixel(x, y, c); }

  // Copies: the whole bitmap at (x, y); a source rectangle stretched onto a destination rectangle
  // (nearest pixel; a rectangle given right to left or bottom to top mirrors). Parts that fall
  // outside the source or the target are left out. The source may be the target itself.
  void Draw(int x, int y, const Bitmap& src);
  void StretchDraw(const Rect& dest, const Bitmap& src);
  void CopyRect(const Rect& dest, const Bitmap& src, const Rect& source);
  void BitBlt(int x, int y, int width, int height, const Bitmap& src, int sx, int sy, RasterOp op);

 private:
  int PenWidth() const;
  // Draws a rounded rectangle; corner sizes of the full width and height make an ellipse.
  void DrawShape(long long left, long long top, long long right, long long bottom, long long corner_width,
                 long long corner_height);

  Bitmap* target_;
  Point pen_pos_{};
};

}  // namespace platform
