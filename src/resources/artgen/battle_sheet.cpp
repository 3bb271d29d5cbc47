/*
 * Builds the battle sheet by painting each tile on a bitmap of its own and copying it into a grid
 * on the final image. The position of a painter in kTiles is its tile number, so moving an entry
 * moves its picture.
 */
#include "resources/artgen/battle_sheet.h"

#include "platform/canvas.h"
#include "resources/artgen/battle_tiles.h"
#include "resources/artgen/pixel_art.h"

namespace artgen {

namespace {

using namespace tiles;

void PaintBlank(Tile& t) { t.Fill(kSilver); }

// Tile n of the sheet, in order.
constexpr TilePainter kTiles[kBattleSheetTiles] = {
    PaintBlank,            // 0 the display cell
    PaintRallyingCommander, PaintDuelChallenge, PaintVanguardPair, PaintMightyBlow,     // 1..4
    PaintFeint,            PaintArchery,        PaintPlankRoad,     PaintMountainAdvance,  // 5..8
    PaintSharpPeaks,       PaintBeneathWall,    PaintRiverBattle,   PaintRollingHills,     // 9..12
    PaintValley,           PaintHills,          PaintPlain,         PaintFlankAttack,      // 13..16
    PaintBreakthrough,     PaintWindingRoad,    PaintWallDefenders, PaintNightAttack,      // 17..20
    PaintPursuit,          PaintAmbush,         PaintFire,          PaintDisorder,         // 21..24
    PaintFallingRocks,     PaintMountainBands,  PaintStartled,      PaintEnvoy,            // 25..28
    PaintCouncil,          PaintImperialPalace, PaintAfterBattle,   PaintAudience,         // 29..32
    PaintStargazer,        PaintDrivingRain,    PaintCeremony,      PaintTreasureMap,      // 33..36
    PaintTreasureHeap,     PaintDownfall,                                                  // 37..38
    PaintBlank,            // 39 not used
};

}  // namespace

void PaintBattleSheet(platform::Bitmap& image) {
  // The grid has fixed offsets, so another size is refused before anything is drawn.
  if (image.Width() != kBattleSheetWidth || image.Height() != kBattleSheetHeight)
    throw ArtError("the battle picture sheet is drawn at 644 x 1190 only");
  platform::Canvas sheet(image);
  for (int n = 0; n < kBattleSheetTiles; ++n) {
    // A fresh bitmap per tile keeps strokes that run past a tile's edge out of its neighbours.
    platform::Bitmap picture(tiles::kTileWidth, tiles::kTileHeight, platform::clSilver);
    Tile tile(picture);
    kTiles[n](tile);
    // This has to follow the painter and precede the copy, so that the sheet receives the reduced
    // colours.
    KeepToPalette(picture);
    // Tiles run left to right, then down: tile 6 goes to column 2, row 1, at (322, 119).
    sheet.Draw(n % kBattleSheetColumns * tiles::kTileWidth, n / kBattleSheetColumns * tiles::kTileHeight, picture);
  }
}

}  // namespace artgen
