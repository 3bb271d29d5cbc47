#pragma once
// FreeType behind the type faces: opening font files once and rendering one glyph into a Glyph.
#include <cstdint>
#include <string>

#include "platform/font_library.h"

namespace platform::font_render {

struct FontFile;  // an open font file

// The file at `path`, opened on first use; nullptr when it is missing or unreadable, which is said
// once on stderr. Bitmap fonts get their native character map.
FontFile* Open(const std::string& path);
// Closes every file; earlier results of Open are no longer valid.
void CloseAll();

// Glyph index of `char_code` in the file's character map; 0 when the file has no such glyph.
unsigned GlyphIndex(FontFile* file, std::uint32_t char_code);

// Distance from the top of a text cell of `pixel_height` to the baseline of the file's glyphs.
int Baseline(FontFile* file, int pixel_height);

struct RenderOptions {
  int pixel_height = 12;
  bool mono = false;      // 1-bit, the way a bitmap font's strike is
  bool embolden = false;  // synthetic bold for files without a bold weight
  int baseline = 10;      // from the top of the text cell
};

// Renders the glyph into `out` (image and advance); false leaves an empty image.
bool Render(FontFile* file, unsigned glyph_index, const RenderOptions& options, Glyph& out);

}  // namespace platform::font_render
