/*
 * Draws the four cursors from grids of characters, looked up in one shared palette. A pick cursor
 * is two layers, a full-size sign with the arrow over it; a horse frame is two stacked parts, a
 * fixed head above one of two bodies. The hotspots in the header are pixel positions within these
 * grids, so art that is shifted here needs its hotspot shifted too. The painters keep no state
 * between calls and can run in any order.
 */
#include "resources/artgen/cursors.h"

#include <span>
#include <string_view>

#include "resources/artgen/pixel_art.h"

namespace artgen {

namespace {

using platform::Rgb;

// '.' is the transparent fuchsia of cursor pictures; every shape has a black outline.
constexpr PixelKey kPalette[] = {
    {'.', platform::clFuchsia},
    {'K', platform::clBlack},
    {'W', platform::clWhite},
    {'e', Rgb(200, 204, 216)},  // feather shade
    {'d', Rgb(80, 80, 88)},     // feather tips
    {'R', Rgb(200, 40, 32)},    // banner red
    {'L', Rgb(240, 96, 64)},    // banner red in the light
    {'r', Rgb(128, 24, 16)},    // banner red in the shade
    {'Y', Rgb(240, 200, 64)},   // gold
    {'B', Rgb(128, 80, 40)},    // wood
    {'C', Rgb(184, 104, 48)},   // chestnut coat
    {'c', Rgb(132, 68, 28)},    // chestnut in the shade, the far legs
    {'H', Rgb(224, 152, 88)},   // chestnut in the light
    {'M', Rgb(72, 40, 20)},     // mane and tail
    {'h', Rgb(72, 64, 56)},     // hooves
};

// Both pick cursors are the same arrow, its tip on the hotspot, with the sign of the post beside it.
constexpr std::string_view kPickArrow[] = {
    "K..........",
    "KK.........",
    "KWK........",
    "KWWK.......",
    "KWWWK......",
    "KWWWWK.....",
    "KWWWWWK....",
    "KWWWWWWK...",
    "KWWWWWWWK..",
    "KWWWWWWWWK.",
    "KWWWWWKKKKK",
    "KWWKWWK....",
    "KWK.KWWK...",
    "KK..KWWK...",
    "K....KWWK..",
    ".....KWWK..",
    "......KK...",
};

// The pole's wood runs down column 15 and the cloth flies to the right of it. The swallowtail is
// cut by the black edge alone: from row 13 to row 19 it stands in columns 29, 28, 27, 26, 27, 28,
// 29. The array bound makes the compiler refuse an extra row, but a missing one would pass as an
// empty string at the end.
constexpr std::string_view kVanguardBanner[kCursorSize] = {
    "................................",
    "................................",
    "................................",
    "...............K................",
    "..............KYK...............",
    ".............KYWYK..............",
    ".............KYYYK..............",
    "..............KYK...............",
    ".............KrRrK..............",
    "..............KBKKKKKKKKKKKKK...",
    "..............KBYYYYYYYYYYYYYK..",
    "..............KBLLLLLLLLLLLLLK..",
    "..............KBRRRRRRRRRRRRRK..",
    "..............KBRRRRRRRRRRRRRK..",
    "..............KBRRRRRRRRRRRRK...",
    "..............KBRRRRRRRRRRRK....",
    "..............KBRRRRRRRRRRK.....",
    "..............KBRRRRRRRRRRRK....",
    "..............KBRRRRRRRRRRRRK...",
    "..............KBrrrrrrrrrrrrrK..",
    "..............KBYYYYYYYYYYYYYK..",
    "..............KBKKKKKKKKKKKKK...",
    "..............KBK...............",
    "..............KBK...............",
    "..............KBK...............",
    "..............KBK...............",
    "..............KBK...............",
    "..............KBK...............",
    "..............KBK...............",
    "..............KBK...............",
    "..............KBK...............",
    "...............K................",
};

// The shaded quills draw together towards the handle, whose wood is in column 21: they stand in
// columns 17, 20 and 23 at row 12, in 19, 21 and 23 at row 14, and in 20, 21 and 22 at row 15.
// Like the banner, the fan starts no further left than column 13, which leaves the corner to the
// arrow.
constexpr std::string_view kStaffFan[kCursorSize] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..................KKKKK.........",
    "................KKddWddKK.......",
    "...............KddWWeWWddK......",
    "..............KdWeWWeWWeWdK.....",
    ".............KdWWeWWeWWeWWdK....",
    ".............KWWWeWWeWWeWWWK....",
    "..............KWWeWWeWWeWWK.....",
    "...............KWWeWWeWWeWK.....",
    "................KWWeWeWeWK......",
    ".................KWWeeeWK.......",
    "..................KWeeWK........",
    "...................KRRRK........",
    "...................KYYYK........",
    "....................KBK.........",
    "....................KBK.........",
    "....................KBK.........",
    "....................KBK.........",
    "....................KBK.........",
    "....................KBK.........",
    "....................KBK.........",
    "...................KrRrK........",
    "...................KRRRK........",
    "..................KRRKRRK.......",
    "..................KRK.KRK.......",
    "...................K...K........",
    "................................",
};

// The head and the crest of the neck hold still while the horse gallops; the two frames differ from
// the muzzle's row down, in the tail, the body's swing and the legs.
constexpr int kHorseHeadRows = 11;
// The last row is a seam: its outline at columns 16 and 27 is carried on at columns 15 and 28 by
// the first row of both bodies. A change to the neck or muzzle here has to be matched in both, or
// the outline breaks.
constexpr std::string_view kHorseHead[kHorseHeadRows] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "......................K.........",
    ".....................KCK........",
    "....................KCCK........",
    "...................KMCCCK.......",
    "..................KMMCKCCK......",
    ".................KMMCCCCCCK.....",
    "................KMMCCCCCCCCK....",
};

// Row 0 here is row 11 of the picture, and its outline pixel in column 28 is the horse's hotspot.
// The near legs are in the full coat colour and the far legs in the shaded one. The hooves spread
// from column 1 to column 29, at different heights.
constexpr std::string_view kHorseStretched[kCursorSize - kHorseHeadRows] = {
    "...KKK.........KMMCCCCKCCCChK...",
    "..KMMMKKKKKKKKKMMCCCCCKKCCCCK...",
    ".KMMMCHHHHYYYYYYHCCCCCK.KCCK....",
    "KMMMCCCCCCRRRRRRCCCCCCK..KK.....",
    "KMMKCCCCCCRRRRRRCCCCCCCK........",
    "KMKKCCCCCCRRRRRRCCCCCCCK........",
    "KMKKCCCCCCYYYYYYCCCCCCCK........",
    ".K..KCCCCCCCCCCCCCCCCCK.........",
    ".....KCCCccccccccCCCCK..........",
    "....KCCCCKKKKKKKKKcCCCK.........",
    "...KCCCKccK......KccCCCKK.......",
    "..KCCCKccK........KccKCCCKKKKK..",
    ".KCCCKccK..........KccKCCCCChhK.",
    "KhhKKccK............KcccKKKKKK..",
    ".KKKhhK..............KKKcchhK...",
    "....KK..................KKKK....",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The first row keeps the muzzle of the stretched frame, with the outline again in column 28, so
// the hotspot does not jump between frames. The red and gold cloth also stays in columns 10 to 15.
// The hooves close up to columns 7 to 22, all in row 14, and the lowest outline is in row 15 as in
// the other frame, so the horse keeps its ground line.
constexpr std::string_view kHorseGathered[kCursorSize - kHorseHeadRows] = {
    "..KKKK.........KMMCCCCKCCCChK...",
    ".KMMMMKKKKKKKKKMMCCCCCKKCCCCK...",
    "KMMMMCHHHHYYYYYYHCCCCCK.KCCK....",
    "KMMKCCCCCCRRRRRRCCCCCCK..KK.....",
    "KMKKCCCCCCRRRRRRCCCCCCCK........",
    "KMKKCCCCCCRRRRRRCCCCCCCK........",
    ".K.KCCCCCCYYYYYYCCCCCCCK........",
    "....KCCCCCCCCCCCCCCCCCK.........",
    ".....KCCCccccccccCCCCKK.........",
    "....KcCCCCKKKKKKKKcCCCCK........",
    ".....KccKCCCK....KccKCCCK.......",
    ".....KccKKCCCK...KccKKCCCK......",
    "......KccKKCCCK..KccK.KCCK......",
    "......KccK.KCCCK.KccKKCCK.......",
    "......KhhK..KhhK.KhhKhhK........",
    ".......KK....KK...KK.KK.........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The sign covers the whole picture, background where the arrow goes; the arrow comes on top.
void PaintPick(platform::Bitmap& image, std::span<const std::string_view> sign) {
  PaintPixelArt(image, 0, 0, sign, kPalette);
  // The arrow takes 11 columns and 17 rows from the top left corner, which puts its tip on pixel
  // (0, 0), the pick hotspot. A new sign has to leave that corner empty.
  PaintPixelArt(image, 0, 0, kPickArrow, kPalette);
}

// `legs` must hold the rows left below the head, kCursorSize - kHorseHeadRows of them; a span does
// not carry that length in its type, so only the array declarations enforce it.
void PaintHorse(platform::Bitmap& image, std::span<const std::string_view> legs) {
  PaintPixelArt(image, 0, 0, kHorseHead, kPalette);
  // Starting at row 11, directly under head rows 0 to 10, the body neither overlaps the head nor
  // leaves a gap.
  PaintPixelArt(image, 0, kHorseHeadRows, legs, kPalette);
}

}  // namespace

void PaintVanguardPick(platform::Bitmap& image) { PaintPick(image, kVanguardBanner); }
void PaintStaffPick(platform::Bitmap& image) { PaintPick(image, kStaffFan); }
void PaintHorseStretched(platform::Bitmap& image) { PaintHorse(image, kHorseStretched); }
void PaintHorseGathered(platform::Bitmap& image) { PaintHorse(image, kHorseGathered); }

}  // namespace artgen
