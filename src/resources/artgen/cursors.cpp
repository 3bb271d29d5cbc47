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

constexpr std::string_view kVanguardPick[kCursorSize] = {
    "K...............................",
    "KK..............................",
    "KWK.............................",
    "KWWK...........K................",
    "KWWWK.........KYK...............",
    "KWWWWK.......KYWYK..............",
    "KWWWWWK......KYYYK..............",
    "KWWWWWWK......KYK...............",
    "KWWWWWWWK....KrRrK..............",
    "KWWWWWWWWK....KBKKKKKKKKKKKKK...",
    "KWWWWWKKKKK...KBYYYYYYYYYYYYYK..",
    "KWWKWWK.......KBLLLLLLLLLLLLLK..",
    "KWK.KWWK......KBRRRRRRRRRRRRRK..",
    "KK..KWWK......KBRRRRRRRRRRRRRK..",
    "K....KWWK.....KBRRRRRRRRRRRRK...",
    ".....KWWK.....KBRRRRRRRRRRRK....",
    "......KK......KBRRRRRRRRRRK.....",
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

constexpr std::string_view kStaffPick[kCursorSize] = {
    "K...............................",
    "KK..............................",
    "KWK.............................",
    "KWWK............................",
    "KWWWK...........................",
    "KWWWWK..........................",
    "KWWWWWK...........KKKKK.........",
    "KWWWWWWK........KKddWddKK.......",
    "KWWWWWWWK......KddWWeWWddK......",
    "KWWWWWWWWK....KdWeWWeWWeWdK.....",
    "KWWWWWKKKKK..KdWWeWWeWWeWWdK....",
    "KWWKWWK......KWWWeWWeWWeWWWK....",
    "KWK.KWWK......KWWeWWeWWeWWK.....",
    "KK..KWWK.......KWWeWWeWWeWK.....",
    "K....KWWK.......KWWeWeWeWK......",
    ".....KWWK........KWWeeeWK.......",
    "......KK..........KWeeWK........",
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

constexpr std::string_view kHorseStretched[kCursorSize] = {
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

constexpr std::string_view kHorseGathered[kCursorSize] = {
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

void PaintCursor(platform::Bitmap& image, std::span<const std::string_view> rows) {
  PaintPixelArt(image, 0, 0, rows, kPalette);
}

}  // namespace

void PaintVanguardPick(platform::Bitmap& image) { PaintCursor(image, kVanguardPick); }
void PaintStaffPick(platform::Bitmap& image) { PaintCursor(image, kStaffPick); }
void PaintHorseStretched(platform::Bitmap& image) { PaintCursor(image, kHorseStretched); }
void PaintHorseGathered(platform::Bitmap& image) { PaintCursor(image, kHorseGathered); }

}  // namespace artgen
