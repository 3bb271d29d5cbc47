// The treasures as tall icons standing at the left edge of a unit icon: eight weapons on their
// shafts, four books told apart by their covers, and the famous horse.
#include <iterator>
#include <string_view>
#include <vector>

#include "resources/artgen/icon_palette.h"
#include "resources/artgen/icon_strips.h"
#include "state/code_sets.h"

namespace artgen {

namespace {

using Icon = std::string_view[kTreasureHeight];

// A row of wooden shaft, shared by the pole weapons.
constexpr std::string_view kShaft = "..KbdK..";

constexpr Icon kGreatBlade = {  // 大刀: a broad curved blade
    "...KK...", "..KWSK..", "..KWSSK.", "..KWSSSK", "..KWSSSK", "..KWSSSK", "..KWSSsK", "..KWSSsK",
    "..KWSsK.", "..KWSsK.", "..KWsK..", ".KYYYYK.", ".KyyyyK.", kShaft, kShaft, kShaft,
    kShaft, kShaft, kShaft, kShaft, kShaft, kShaft, kShaft, kShaft,
    kShaft, kShaft, "..KssK..", "..KssK..", "...KK...",
};
constexpr Icon kSword = {  // 名剣
    "...KK...", "..KWSK..", "..KWSK..", "..KWSK..", "..KWSK..", "..KWSK..", "..KWSK..", "..KWSK..",
    "..KWSK..", "..KWSK..", "..KWSK..", "..KWSK..", "..KWsK..", "..KWsK..", "..KWsK..", "..KWsK..",
    ".KKKKKK.", "KYYYYYYK", "KyyyyyyK", ".KKKKKK.", "..KRrK..", "..KrRK..", "..KRrK..", "..KrRK..",
    "..KRrK..", ".KYYYYK.", "..KyyK..", "...KK...", "........",
};
constexpr Icon kBow = {  // 強弓
    "....KKK.", "...KYYKw", "...KbK.w", "..KbK..w", "..KbK..w", "..KbK..w", ".KbK...w", ".KbK...w",
    ".KbK...w", "KbK....w", "KbK....w", "KRK....w", "KRrK...w", "KrRK...w", "KRrK...w", "KRK....w",
    "KbK....w", "KbK....w", ".KbK...w", ".KbK...w", ".KbK...w", "..KbK..w", "..KbK..w", "..KbK..w",
    "...KbK.w", "...KYYKw", "....KKK.", "........", "........",
};
constexpr Icon kSerpentSpear = {  // 蛇矛: a wavy blade
    "...KK...", "..KWSK..", "..KWSK..", "...KWSK.", "...KWSK.", "..KWSK..", "..KWSK..", "...KWSK.",
    "...KWsK.", "..KWsK..", "..KWsK..", ".KYYYYK.", ".KyyyyK.", kShaft, kShaft, kShaft,
    kShaft, kShaft, kShaft, kShaft, kShaft, kShaft, kShaft, kShaft,
    kShaft, kShaft, "..KssK..", "..KssK..", "...KK...",
};
constexpr Icon kSpear = {  // 名槍: a leaf blade over a red tassel
    "...KK...", "..KWSK..", "..KWSK..", ".KWSSsK.", ".KWSSsK.", ".KWSSsK.", "..KWsK..", "..KWsK..",
    "..KYYK..", ".KRRLRK.", "KRLRRrRK", "KRRrRRrK", ".KRrRrK.", kShaft, kShaft, kShaft,
    kShaft, kShaft, kShaft, kShaft, kShaft, kShaft, kShaft, kShaft,
    kShaft, kShaft, "..KssK..", "..KssK..", "...KK...",
};
constexpr Icon kHalberd = {  // 画戟: a spear point between two crescent blades
    "...KK...", "..KWSK..", "..KWSK..", "K.KWSK.K", "KSKWSKSK", "KWSKKSWK", "KWSSSSWK", ".KWSSWK.",
    "..KYYK..", "..KyyK..", ".KRKKRK.", ".KRK.RK.", "..K..K..", kShaft, kShaft, kShaft,
    kShaft, kShaft, kShaft, kShaft, kShaft, kShaft, kShaft, kShaft,
    kShaft, kShaft, "..KssK..", "..KssK..", "...KK...",
};
constexpr Icon kGreatAxe = {  // 大斧: a broad head on the side of the shaft
    ".KK.....", "KsSK....", "KbdKKK..", "KbdKSSK.", "KbdKWSSK", "KbdKWSSK", "KbdKWSsK", "KbdKWSsK",
    "KbdKWSSK", "KbdKWSSK", "KbdKSSK.", "KbdKKK..", "KbdK....", "KbdK....", "KbdK....", "KbdK....",
    "KbdK....", "KbdK....", "KbdK....", "KbdK....", "KbdK....", "KbdK....", "KbdK....", "KbdK....",
    "KbdK....", "KbdK....", "KssK....", "KssK....", ".KK.....",
};
constexpr Icon kDaggerAxe = {  // 大戈: a blade across the shaft
    ".....KK.", "....KbdK", "KKK.KbdK", "KWSKKbdK", "KWSSSbdK", ".KSSsbdK", "..KKKbdK", "....KYYK",
    "....KyyK", "....KbdK", "....KbdK", "....KbdK", "....KbdK", "....KbdK", "....KbdK", "....KbdK",
    "....KbdK", "....KbdK", "....KbdK", "....KbdK", "....KbdK", "....KbdK", "....KbdK", "....KbdK",
    "....KbdK", "....KbdK", "....KssK", "....KssK", ".....KK.",
};

// A bound book standing on its edge: the cover ('1', its shade '2'), a paper title slip and the
// stitches of the binding. The four books differ by their cover colours.
constexpr Icon kBook = {
    "........", "........", "KKKKKKKK", "K111112K", "K1pppp2K", "K1pkkp2K", "K1pppp2K", "K1pkkp2K",
    "K1pppp2K", "K1pkkp2K", "K1pppp2K", "K1111Y2K", "K111112K", "K111112K", "K111112K", "K1111Y2K",
    "K111112K", "K111112K", "K111112K", "K1111Y2K", "K111112K", "K111112K", "K111112K", "K1111Y2K",
    "K111112K", "KppppppK", "KKKKKKKK", "........", "........",
};

struct BookCover {
  platform::Color cover, shade;
};
// 兵法書, 農政書, 問答集, 仙術書.
constexpr BookCover kBookCovers[] = {
    {platform::Rgb(208, 40, 32), platform::Rgb(128, 20, 16)},
    {platform::Rgb(40, 136, 64), platform::Rgb(20, 80, 36)},
    {platform::Rgb(48, 72, 168), platform::Rgb(24, 36, 96)},
    {platform::Rgb(128, 56, 152), platform::Rgb(64, 24, 80)},
};

constexpr Icon kHorse = {  // 名馬: a chestnut's head and neck with a red breast tassel
    "...K.K..", "..KCKCK.", "..KCCCMK", ".KCCCCMK", ".KCKCCMK", "KCCCCCMK", "KhCCCCMK", "KhCCCCMK",
    "KCCCCCMK", "KCKCCCMK", ".KCCCCMK", "..KKCCMK", "...KCCMK", "...KCCMK", "..KCCCMK", "..KhCCMK",
    ".KhCCCMK", ".KCCCCMK", ".KRRRRRK", ".KRYRYRK", "..KRRRK.", ".KCCCCcK", "KhCCCCcK", "KhCCCCcK",
    "KCCCCCcK", "KCCCCccK", ".KCCccK.", "..KKKK..", "........",
};

constexpr const Icon* kWeapons[] = {&kGreatBlade, &kSword,    &kBow,       &kSerpentSpear,
                                    &kSpear,      &kHalberd, &kGreatAxe,  &kDaggerAxe};

}  // namespace

void PaintTreasureIcons(platform::Bitmap& image) {
  platform::Bitmap art = MaskedStripArt(image);
  for (int cell = 0; cell < TreasureFirstBook; ++cell)
    PaintPixelArt(art, cell * kTreasureWidth, 0, *kWeapons[cell], kIconPalette);
  std::vector<PixelKey> palette(std::begin(kIconPalette), std::end(kIconPalette));
  palette.push_back({'1', 0});
  palette.push_back({'2', 0});
  for (int book = 0; book < int(std::size(kBookCovers)); ++book) {
    palette[palette.size() - 2].color = kBookCovers[book].cover;
    palette[palette.size() - 1].color = kBookCovers[book].shade;
    PaintPixelArt(art, (TreasureFirstBook + book) * kTreasureWidth, 0, kBook, palette);
  }
  PaintPixelArt(art, TreasureHorse * kTreasureWidth, 0, kHorse, kIconPalette);
  WriteMaskedStrip(image, art);
}

}  // namespace artgen
