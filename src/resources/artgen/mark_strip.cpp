// The mark strip: yellow digits and a slash with a black outline for the numbers of the battle view,
// the troop banners of the map, the health mark and the grade pips of the unit icons. The health
// mark and the grades are drawn with their masks only, so only their shapes count.
#include <string_view>

#include "resources/artgen/icon_palette.h"
#include "resources/artgen/icon_strips.h"

namespace artgen {

namespace {

constexpr int kGlyphWidth = 5, kGlyphHeight = 8;
using Glyph = std::string_view[kGlyphHeight];

// Digits 0..9 and the slash: '#' is the stroke; the outline is added around it.
constexpr Glyph kGlyphs[11] = {
    {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "},
    {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"},
    {" ### ", "#   #", "    #", "  ## ", "    #", "    #", "#   #", " ### "},
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # ", "   # "},
    {"#####", "#    ", "#### ", "    #", "    #", "    #", "#   #", " ### "},
    {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", "#   #", " ### "},
    {"#####", "    #", "   # ", "   # ", "  #  ", "  #  ", "  #  ", "  #  "},
    {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", "#   #", " ### "},
    {" ### ", "#   #", "#   #", "#   #", " ####", "    #", "    #", " ### "},
    {"    #", "    #", "   # ", "   # ", "  #  ", "  #  ", " #   ", "#    "},
};

constexpr platform::Color kDigitYellow = platform::Rgb(255, 232, 64);

// A stroke glyph in yellow with every neighbouring pixel black: legible on any picture.
void PaintOutlinedGlyph(platform::Bitmap& art, int left, const Glyph& glyph) {
  auto stroke = [&](int gx, int gy) {
    return gx >= 0 && gy >= 0 && gx < kGlyphWidth && gy < kGlyphHeight && glyph[gy][std::size_t(gx)] == '#';
  };
  for (int y = 0; y < kMarkHeight; ++y)
    for (int x = 0; x < kMarkWidth; ++x) {
      const int gx = x - 1, gy = y - 1;
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) near = near || stroke(gx + dx, gy + dy);
      if (stroke(gx, gy))
        art.SetPixel(left + x, y, kDigitYellow);
      else if (near)
        art.SetPixel(left + x, y, platform::clBlack);
    }
}

using Mark = std::string_view[kMarkHeight];

// A troop banner on its pole; the half mark flies a shorter banner.
constexpr Mark kHalfTroop = {
    "KKKKK..", "KbRRRK.", "KbRLRK.", "KbRRK..", "KbKK...", "KbK....", "KbK....", "KbK....", "KbK....", "KKK....",
};
constexpr Mark kFullTroop = {
    "KKKKKKK", "KbRRRRK", "KbRLLRK", "KbRRRRK", "KbRRRRK", "KbRRRrK", "KbRKRrK", "KbKKKK.", "KbK....", "KKK....",
};
// A drop of blood: three of them stand for a badly hurt person, so it is only three pixels wide.
constexpr Mark kHealth = {
    ".......", "R......", "R......", "RR.....", "RR.....", "RRR....", "RRR....", ".R.....", ".......", ".......",
};

// Grade k shows k pips of 2 x 2, filled from the bottom up; grade 0 a short dash.
void PaintGrade(platform::Bitmap& art, int left, int grade) {
  constexpr int kPipX[2] = {1, 4};
  constexpr int kPipY[3] = {7, 4, 1};
  if (grade == 0) {
    for (int x = 1; x <= 5; ++x) art.SetPixel(left + x, 8, kDigitYellow);
    return;
  }
  for (int pip = 0; pip < grade; ++pip)
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) art.SetPixel(left + kPipX[pip % 2] + dx, kPipY[pip / 2] + dy, kDigitYellow);
}

}  // namespace

void PaintMarks(platform::Bitmap& image) {
  platform::Bitmap art = MaskedStripArt(image);
  for (int cell = 0; cell <= 10; ++cell) PaintOutlinedGlyph(art, cell * kMarkWidth, kGlyphs[cell]);
  PaintPixelArt(art, 11 * kMarkWidth, 0, kHalfTroop, kIconPalette);
  PaintPixelArt(art, 12 * kMarkWidth, 0, kFullTroop, kIconPalette);
  PaintPixelArt(art, 13 * kMarkWidth, 0, kHealth, kIconPalette);
  for (int grade = 0; grade <= 6; ++grade) PaintGrade(art, (14 + grade) * kMarkWidth, grade);
  WriteMaskedStrip(image, art);
}

}  // namespace artgen
