#include "resources/artgen/stars_markers.h"

#include <string_view>
#include <vector>

#include "resources/artgen/city_tile.h"
#include "resources/artgen/colour_mix.h"
#include "resources/artgen/pixel_art.h"
#include "resources/artgen/scenario_data.h"
#include "state/name_tables.h"

namespace artgen {

namespace {

using platform::Color;
using platform::Rgb;

// '.' the city area's ground, 'K' outline, 'C' the main colour with 'L' its light and 'D' its
// shade, 'W' white, 'Y' gold, 'R' red, 'S' stone.
std::vector<PixelKey> Palette(Color main) {
  return {{'.', kTileGround},          {'K', platform::clBlack},      {'C', main},
          {'L', Mix(main, platform::clWhite, 0.45)}, {'D', Shade(main, 0.6)}, {'W', platform::clWhite},
          {'Y', Rgb(240, 200, 64)},    {'R', Rgb(192, 40, 32)},        {'S', Rgb(176, 172, 160)}};
}

// The banner flies from the pole in column 0, which the game continues down to the ground. Its
// upper left 17 x 11 is a whole flag by itself: the marker of a wandering army.
constexpr std::string_view kBanner[kArmyMarkerHeight] = {
    "KKKKKKKKKKKKKKKKK...", "KLLLLLLLLLLLLLLLKKK.", "KLCCCCCCCCCCCCCDKCDK", "KLCCCCCWWWCCCCCDKCK.",
    "KLCCCCWCCCWCCCCDKK..", "KLCCCWCCCCCWCCCDKCDK", "KLCCCWCCCCCWCCCDKCK.", "KLCCCCWCCCWCCCCDKK..",
    "KLCCCCCWWWCCCCCDKCDK", "KLDDDDDDDDDDDDDDKCK.", "KKKKKKKKKKKKKKKKKK..", "K.KYK.KYK.KYK.KYK...",
    "K.KYK.KYK.KYK.KYK...", "K..K...K...K...K....", "K...................", "K...................",
    "K...................",
};

// The emperor's palace under a golden roof.
constexpr std::string_view kPalace[kCapitalMarkerSize] = {
    "........Y........", ".......KYK.......", "....KKKKKKKKK....", "..KKLCCCCCCCDKK..", ".KLCCCCCCCCCCCDK.",
    "KKKKKKKKKKKKKKKKK", "..KRKWWWWWWWKRK..", "..KRKWWWWWWWKRK..", "..KRKWWKKKWWKRK..", "..KRKWWKDKWWKRK..",
    ".KKKKKKKKKKKKKKK.", ".KSSSSSSSSSSSSSK.", "KKKKKKKKKKKKKKKKK", "KSSSSSSSSSSSSSSSK", "KKKKKKKKKKKKKKKKK",
    ".................", ".................",
};

// A five-pointed star lit from the upper left.
constexpr std::string_view kStar[kStarSize] = {
    "......K......", ".....KLK.....", ".....KLK.....", "....KLLCK....", "KKKKKLLCKKKKK", "KLLLLLLCCCCDK",
    ".KLLLLCCCCDK.", "..KLLCCCCDK..", "..KLCCCCCDK..", ".KLCCCKCCCDK.", ".KCCDK.KDCCK.", "KCDK.....KDCK",
    "KKK.......KKK",
};

// The talent star: a sparkle of light.
constexpr std::string_view kSparkle[kStarSize] = {
    "......K......", "......W......", ".....KWK.....", "..K..KWK..K..", "...KKYWYKK...", "....YWWWY....",
    "KWWWWWWWWWWWK", "....YWWWY....", "...KKYWYKK...", "..K..KWK..K..", ".....KWK.....", "......W......",
    "......K......",
};

void PaintMarker(platform::Bitmap& image, int w) {
  LoadScenarioData();
  const auto c = GunColor[w];
  PaintPixelArt(image, 0, 0, kBanner, Palette(Color(c)));
}

void PaintEventStar(platform::Bitmap& image, Color colour) { PaintPixelArt(image, 0, 0, kStar, Palette(colour)); }

}  // namespace

void PaintGunMarker1(platform::Bitmap& image) { PaintMarker(image, 1); }
void PaintGunMarker2(platform::Bitmap& image) { PaintMarker(image, 2); }
void PaintGunMarker3(platform::Bitmap& image) { PaintMarker(image, 3); }
void PaintGunMarker4(platform::Bitmap& image) { PaintMarker(image, 4); }
void PaintGunMarker5(platform::Bitmap& image) { PaintMarker(image, 5); }
void PaintGunMarker6(platform::Bitmap& image) { PaintMarker(image, 6); }
void PaintCapitalMarker(platform::Bitmap& image) { PaintPixelArt(image, 0, 0, kPalace, Palette(Color(GunColor[7]))); }

void PaintTalentStar(platform::Bitmap& image) { PaintPixelArt(image, 0, 0, kSparkle, Palette(Rgb(255, 240, 160))); }
void PaintLuckStar(platform::Bitmap& image) { PaintEventStar(image, Rgb(255, 208, 40)); }
void PaintMisfortuneStar(platform::Bitmap& image) { PaintEventStar(image, Rgb(112, 48, 144)); }
void PaintPlagueStar(platform::Bitmap& image) { PaintEventStar(image, Rgb(120, 176, 40)); }
void PaintFamineStar(platform::Bitmap& image) { PaintEventStar(image, Rgb(196, 108, 36)); }
void PaintFloodStar(platform::Bitmap& image) { PaintEventStar(image, Rgb(40, 104, 224)); }
void PaintTreasureStar(platform::Bitmap& image) { PaintEventStar(image, Rgb(64, 216, 216)); }

}  // namespace artgen
