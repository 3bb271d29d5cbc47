#pragma once
// Text for name images, which show names with characters the game's CP932 text cannot hold: every
// character CP932 has is drawn in the game's own 12-pixel Gothic, the others from the Unicode
// outline Gothic (IPA), each in a 12 x 12 cell as the fixed-pitch face places them.
#include <string_view>

#include "platform/bitmap.h"

namespace artgen {

inline constexpr int kNameGlyphSize = 12;

// Draws `text` (double-byte characters only) from (x, y), 12 px a character; `bold` thickens the
// game's own glyphs. Throws ArtError when a character has no glyph in either face.
void DrawNameGlyphs(platform::Bitmap& image, int x, int y, std::u32string_view text, platform::Color color,
                    bool bold);

// True when CP932 holds the character.
bool Cp932Has(char32_t c);

// The number of bytes the text takes in CP932 when every character counts two.
inline int NameByteLength(std::u32string_view text) { return int(text.size()) * 2; }

}  // namespace artgen
