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
  int width = 1;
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
};

enum class FloodStyle { Surface, Border };  // fill the area of one colour, or up to a border colour
enum class RasterOp { SrcCopy, SrcAnd, SrcPaint };

class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(&target) {}

  Pen pen;
  Brush brush;
  Font font;

  Bitmap& Target() { return *target_; }
  const Bitmap& Target() const { return *target_; }

  Point PenPos() const { return pen_pos_; }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // draws from the pen position, end point excluded; moves the pen there

  void Rectangle(int left, int top, int right, int bottom);  // outlined with the pen, filled with the brush
  void RoundRect(int left, int top, int right, int bottom, int corner_width, int corner_height);
  void Ellipse(int left, int top, int right, int bottom);
  void FillRect(const Rect& r);  // with the brush only
  void FloodFill(int x, int y, Color color, FloodStyle style);

  // Text out at (x, y), the top left of the text cell. A clear brush leaves the background; a solid
  // brush paints the text's cell first.
  void TextOut(int x, int y, std::string_view text);
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

  Color Pixel(int x, int y) const { return target_->Pixel(x, y); }
  void SetPixel(int x, int y, Color c) { target_->SetPixel(x, y, c); }

  // Copies: the whole bitmap at (x, y); a source rectangle stretched onto a destination rectangle.
  void Draw(int x, int y, const Bitmap& src);
  void StretchDraw(const Rect& dest, const Bitmap& src);
  void CopyRect(const Rect& dest, const Bitmap& src, const Rect& source);
  void BitBlt(int x, int y, int width, int height, const Bitmap& src, int sx, int sy, RasterOp op);

 private:
  Bitmap* target_;
  Point pen_pos_{};
};

}  // namespace platform
