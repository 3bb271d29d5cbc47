// The person-type icons: a badge per type, round for the fighting types and square for the civil
// ones, coloured by the type's group, with one character that tells the type.
#include <string_view>

#include "platform/canvas.h"
#include "resources/artgen/icon_strips.h"
#include "resources/artgen/masked_strip.h"

namespace artgen {

namespace {

enum class Badge { Round, Square };

// One row of the table below, holding what PaintBadge needs for one cell: `fill` goes to the
// brush, `rim` to the pen of the second outline and `ink` to the font.
struct TypeIcon {
  std::string_view sign;  // CP932
  Badge badge;
  platform::Color fill;
  platform::Color rim;
  platform::Color ink;
};

using platform::Rgb;
// These colours are shared between rows, so a change reaches beyond one group: kGold rims cells
// 0..4, 9 and 11..19, kSteel cells 5..8 and 10.
constexpr platform::Color kHero = Rgb(200, 32, 32), kGeneral = Rgb(40, 72, 176), kGold = Rgb(240, 200, 64);
constexpr platform::Color kSteel = Rgb(184, 192, 208), kCounsel = Rgb(32, 112, 72), kState = Rgb(24, 96, 144);
constexpr platform::Color kWhite = platform::clWhite, kBlack = platform::clBlack;

// A row's position is its cell number in the strip, so moving a row moves its icon. A row too many
// does not compile, but a row too few does: the last cells would then be round badges with an
// empty sign.
constexpr TypeIcon kTypeIcons[kTypeIconCells] = {
    {"覇", Badge::Round, kHero, kGold, kWhite},  // 0..4 豪傑
    {"勇", Badge::Round, kHero, kGold, kWhite},
    {"猛", Badge::Round, kHero, kGold, kWhite},
    {"剛", Badge::Round, kHero, kGold, kWhite},
    {"闘", Badge::Round, kHero, kGold, kWhite},
    {"将", Badge::Round, kGeneral, kSteel, kWhite},  // 5..8 武将
    {"騎", Badge::Round, kGeneral, kSteel, kWhite},
    {"弓", Badge::Round, kGeneral, kSteel, kWhite},
    {"兵", Badge::Round, kGeneral, kSteel, kWhite},
    {"智", Badge::Round, Rgb(120, 48, 160), kGold, kWhite},  // 9 智将
    {"士", Badge::Round, Rgb(136, 96, 56), kSteel, kWhite},  // 10 other officers
    {"策", Badge::Square, kCounsel, kGold, kWhite},          // 11..14 謀士
    {"計", Badge::Square, kCounsel, kGold, kWhite},
    {"謀", Badge::Square, kCounsel, kGold, kWhite},
    {"弁", Badge::Square, kCounsel, kGold, kWhite},
    {"相", Badge::Square, kState, kGold, kWhite},  // 15..17 政治家
    {"政", Badge::Square, kState, kGold, kWhite},
    {"治", Badge::Square, kState, kGold, kWhite},
    {"内", Badge::Square, Rgb(144, 112, 32), kGold, kWhite},  // 18 内政官
    {"外", Badge::Square, Rgb(0, 128, 128), kGold, kWhite},   // 19 外交官
    {"黄", Badge::Round, Rgb(240, 208, 40), Rgb(160, 112, 16), kBlack},  // 20 rebels
    {"異", Badge::Round, Rgb(208, 112, 32), Rgb(96, 48, 16), kWhite},    // 21 foreign peoples
    {"賊", Badge::Round, Rgb(48, 44, 40), Rgb(120, 112, 104), kWhite},   // 22 bandits
};

// Paints one cell in three layers, each over the one before: the filled shape with its black
// outline, the rim one pixel further in, then the character. `left` is the cell's left edge in the
// strip; the top is 0.
void PaintBadge(platform::Bitmap& art, int left, const TypeIcon& icon) {
  platform::Canvas canvas(art);
  const int s = kTypeIconSize;
  canvas.pen.color = kBlack;
  canvas.brush.color = icon.fill;
  if (icon.badge == Badge::Round)
    canvas.Ellipse(left, 0, left + s, s);
  else
    canvas.RoundRect(left, 0, left + s, s, 4, 4);
  // A rim of the group's metal just inside the outline.
  canvas.pen.color = icon.rim;
  // With the brush cleared, the second shape is drawn as an outline only and leaves the filled
  // inside as it is.
  canvas.brush.style = platform::BrushStyle::Clear;
  if (icon.badge == Badge::Round)
    canvas.Ellipse(left + 1, 1, left + s - 1, s - 1);
  else
    canvas.RoundRect(left + 1, 1, left + s - 1, s - 1, 3, 3);
  canvas.font.color = icon.ink;
  // The inset of 3 pixels is fixed, not worked out from the character's measured size, so it does
  // not follow a change of kTypeIconSize.
  canvas.TextOut(left + 3, 3, icon.sign);
}

}  // namespace

// Cell n starts at x = n * kTypeIconSize. The badges are drawn on a separate bitmap, which goes to
// WriteMaskedStrip once the last of them is done.
void PaintTypeIcons(platform::Bitmap& image) {
  platform::Bitmap art = MaskedStripArt(image);
  for (int cell = 0; cell < kTypeIconCells; ++cell) PaintBadge(art, cell * kTypeIconSize, kTypeIcons[cell]);
  WriteMaskedStrip(image, art);
}

}  // namespace artgen
