// Text on a canvas: glyphs of the canvas's font, CP932 character by character.
#include <algorithm>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/canvas_raster.h"
#include "platform/cp932.h"
#include "platform/font_library.h"

namespace platform {
namespace {

TypeFace* FaceOf(const Font& font) { return FindTypeFace(font.face, font.PixelHeight(), font.bold); }

void DrawGlyph(Bitmap& bitmap, const Glyph& glyph, long long x, long long y, Color ink) {
  const long long left = x + glyph.left;
  const long long top = y + glyph.top;
  for (int gy = 0; gy < glyph.height; ++gy) {
    const long long py = top + gy;
    if (py < 0 || py >= bitmap.Height()) continue;
    Color* row = bitmap.Row(static_cast<int>(py));
    const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::size_t>(gy) * glyph.width;
    for (int gx = 0; gx < glyph.width; ++gx) {
      const long long px = left + gx;
      if (coverage[gx] == 0 || px < 0 || px >= bitmap.Width()) continue;
      row[px] = raster::Blend(row[px], ink, coverage[gx]);
    }
  }
}

}  // namespace

int Canvas::TextWidth(std::string_view text) const {
  TypeFace* face = FaceOf(font);
  if (!face) return 0;
  int width = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += cp932::CharLength(text, pos)) {
    width += face->GlyphOf(cp932::CharCode(text, pos)).advance;
  }
  return width;
}

int Canvas::TextHeight(std::string_view) const {
  TypeFace* face = FaceOf(font);
  return face ? face->LineHeight() : 0;
}

void Canvas::TextOut(int x, int y, std::string_view text) {
  TypeFace* face = FaceOf(font);
  const int width = TextWidth(text);
  if (face && brush.style == BrushStyle::Solid) {
    raster::FillBox(*target_, x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + face->LineHeight(),
                    brush.color);
  }
  if (face) {
    long long pen_x = x;
    for (std::size_t pos = 0; pos < text.size(); pos += cp932::CharLength(text, pos)) {
      const Glyph& glyph = face->GlyphOf(cp932::CharCode(text, pos));
      DrawGlyph(*target_, glyph, pen_x, y, font.color);
      pen_x += glyph.advance;
    }
  }
  MoveTo(static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, INT32_MAX)), y);
}

}  // namespace platform
