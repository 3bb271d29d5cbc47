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

// Run by run: a run of full ink is stored, a partly inked one mixed pixel by pixel. A glyph that
// lies on the bitmap whole is drawn without cutting; one over an edge has each run cut once.
void DrawGlyph(Bitmap& bitmap, const Glyph& glyph, long long x, long long y, Color ink) {
  const long long left = x + glyph.left;
  const long long top = y + glyph.top;
  const long long width = bitmap.Width();
  const long long height = bitmap.Height();
  if (left >= width || top >= height || left + glyph.width <= 0 || top + glyph.height <= 0) return;
  const bool whole = left >= 0 && top >= 0 && left + glyph.width <= width && top + glyph.height <= height;
  for (const InkRun& run : glyph.runs) {
    const long long row = top + run.y;
    long long begin = left + run.x;
    long long end = begin + run.length;
    if (!whole) {
      if (row < 0 || row >= height) continue;
      begin = std::max(begin, 0LL);
      end = std::min(end, width);
      if (begin >= end) continue;
    }
    Color* out = bitmap.Row(static_cast<int>(row));
    if (run.full) {
      std::fill(out + begin, out + end, ink);
      continue;
    }
    const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::size_t>(run.y) * glyph.width;
    for (long long px = begin; px < end; ++px) out[px] = raster::Blend(out[px], ink, coverage[px - left]);
  }
}

// The glyph of the character at `pos` of `text`; `pos` moves past it.
const Glyph& NextGlyph(TypeFace& face, std::string_view text, std::size_t& pos) {
  const std::uint16_t code = cp932::CharCode(text, pos);
  pos += code > 0xFF ? 2 : 1;
  return face.GlyphOf(code);
}

// The width of `text` in `face`.
int WidthIn(TypeFace& face, std::string_view text) {
  int width = 0;
  for (std::size_t pos = 0; pos < text.size();) width += NextGlyph(face, text, pos).advance;
  return width;
}

}  // namespace

int Canvas::TextWidth(std::string_view text) const {
  TypeFace* face = FaceOf(font);
  return face ? WidthIn(*face, text) : 0;
}

int Canvas::TextHeight(std::string_view) const {
  TypeFace* face = FaceOf(font);
  return face ? face->LineHeight() : 0;
}

void Canvas::TextOut(int x, int y, std::string_view text) {
  TypeFace* face = FaceOf(font);
  int width = 0;
  if (face) {
    // An opaque background goes under the whole run first; otherwise the run's width is summed
    // as its glyphs are drawn.
    const bool opaque = brush.style == BrushStyle::Solid;
    if (opaque) {
      width = WidthIn(*face, text);
      raster::FillBox(*target_, x, y, static_cast<long long>(x) + width,
                      static_cast<long long>(y) + face->LineHeight(), brush.color);
    }
    long long pen_x = x;
    int advances = 0;
    for (std::size_t pos = 0; pos < text.size();) {
      const Glyph& glyph = NextGlyph(*face, text, pos);
      DrawGlyph(*target_, glyph, pen_x, y, font.color);
      pen_x += glyph.advance;
      advances += glyph.advance;
    }
    if (!opaque) width = advances;
  }
  MoveTo(static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, INT32_MAX)), y);
}

}  // namespace platform
