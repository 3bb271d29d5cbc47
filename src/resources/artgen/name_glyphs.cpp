/*
 * Draws a line of text cell by cell from two faces. DrawNameGlyphs asks Cp932Of for the bytes of
 * each character; when there are some the canvas writes them, and when there are none
 * DrawOutlineGlyph renders the character from the outline font. Cp932Has applies the same test, so
 * it tells beforehand which way a character will go.
 */
#include "resources/artgen/name_glyphs.h"

#include <string>

#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/font_library.h"
#include "platform/font_render.h"
#include "resources/artgen/pixel_art.h"

namespace artgen {

namespace {

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += char(c);
  } else if (c < 0x800) {
    s += char(0xC0 | (c >> 6));
    s += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+9134, for example, gives E9 84 B4: the top 4 bits, then 6 and 6.
    s += char(0xE0 | (c >> 12));
    s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
  } else {
    s += char(0xF0 | (c >> 18));
    s += char(0x80 | ((c >> 12) & 0x3F));
    s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
  }
  return s;
}

// The character in CP932, or empty when CP932 lacks it.
std::string Cp932Of(char32_t c) {
  std::string bytes = platform::cp932::FromUtf8(Utf8Of(c));
  // A single-byte character such as U+0041 counts as lacking too, because the cells are for
  // double-byte ones. Decoding the bytes back catches a conversion that put another character in
  // its place.
  if (bytes.size() != 2 || platform::cp932::DecodeChar(bytes, 0) != c) return {};
  return bytes;
}

// Always in the regular weight: the characters CP932 lacks are dense, and at 12 px an emboldened
// one fills in.
void DrawOutlineGlyph(platform::Bitmap& image, int x, int y, char32_t c, platform::Color color) {
  platform::font_render::FontFile* file = platform::font_render::Open(platform::DefaultFontFiles().gothic);
  const unsigned index = platform::font_render::GlyphIndex(file, std::uint32_t(c));
  platform::font_render::RenderOptions options;
  options.pixel_height = kNameGlyphSize;
  options.mono = true;
  options.baseline = platform::font_render::Baseline(file, kNameGlyphSize);
  platform::Glyph glyph;
  // Index 0 is the font's own shape for a missing character, so it is refused and not drawn.
  if (index == 0 || !platform::font_render::Render(file, index, options, glyph))
    throw ArtError("the Unicode Gothic face has no glyph for U+" + std::to_string(unsigned(c)));
  for (int gy = 0; gy < glyph.height; ++gy)
    for (int gx = 0; gx < glyph.width; ++gx) {
      const int px = glyph.left + gx, py = glyph.top + gy;
      // Ink outside the cell is dropped, or it would run into the neighbouring character.
      if (px < 0 || py < 0 || px >= kNameGlyphSize || py >= kNameGlyphSize) continue;
      if (glyph.coverage[std::size_t(gy * glyph.width + gx)] >= 128) image.SetPixel(x + px, y + py, color);
    }
}

}  // namespace

bool Cp932Has(char32_t c) { return !Cp932Of(c).empty(); }

void DrawNameGlyphs(platform::Bitmap& image, int x, int y, std::u32string_view text, platform::Color color,
                    bool bold) {
  platform::Canvas canvas(image);
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.size = 9;
  canvas.font.bold = bold;
  canvas.font.color = color;
  for (char32_t c : text) {
    const std::string bytes = Cp932Of(c);
    if (bytes.empty()) {
      DrawOutlineGlyph(image, x, y, c, color);
    } else {
      canvas.TextOut(x, y, bytes);
    }
    // Both branches advance by the same cell, so the two faces can alternate within a name.
    x += kNameGlyphSize;
  }
}

}  // namespace artgen
