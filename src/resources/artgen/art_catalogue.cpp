/*
 * Ties each generated picture's resource name to its pixel size and to the function that draws it,
 * in one constant table read through Catalogue(). Nothing is painted here: whoever walks the rows
 * has to make a white bitmap of the row's size and hand it to the row's painter. The sizes are
 * built from named constants, not literal pixel counts, so a change to a cell size or cell count
 * carries through to the table.
 */
#include "resources/artgen/art_catalogue.h"

#include "resources/artgen/battle_sheet.h"
#include "resources/artgen/city_pictures.h"
#include "resources/artgen/city_tile.h"
#include "resources/artgen/cursors.h"
#include "resources/artgen/icon_strips.h"
#include "resources/artgen/main_map.h"
#include "resources/artgen/map_geography.h"
#include "resources/artgen/name_strips.h"
#include "resources/artgen/portraits.h"
#include "resources/artgen/stars_markers.h"
#include "resources/artgen/status_panel.h"
#include "resources/artgen/title_screen.h"
#include "resources/artgen/window_icon.h"

namespace artgen {

namespace {

// Width and height must agree with what the painter draws, since the bitmap is all it receives;
// PaintBattleSheet, for one, throws unless it gets exactly 644 x 1190. Strips multiply cell count
// by cell size, and a leading 2 in a height makes room for two rows of cells. The BM_KAO sheets
// share one width and differ in height, sheet 1 taking kKaoSheetRows[0]. Rows that end at the
// painter keep the default hotspot of (-1, -1).
const ArtImage kCatalogue[] = {
    // name      width height painter                 hotspot
    {"CURSOR1", kCursorSize, kCursorSize, PaintVanguardPick, kPickHotspot},
    {"CURSOR2", kCursorSize, kCursorSize, PaintStaffPick, kPickHotspot},
    {"CURSOR3", kCursorSize, kCursorSize, PaintHorseStretched, kHorseHotspot},
    {"CURSOR4", kCursorSize, kCursorSize, PaintHorseGathered, kHorseHotspot},
    {"imgBattleImg", kBattleSheetWidth, kBattleSheetHeight, PaintBattleSheet},
    {"BM_KAO1", kKaoColumns * kKaoWidth, kKaoSheetRows[0] * kKaoHeight, PaintKaoSheet1},
    {"BM_KAO2", kKaoColumns * kKaoWidth, kKaoSheetRows[1] * kKaoHeight, PaintKaoSheet2},
    {"BM_KAO3", kKaoColumns * kKaoWidth, kKaoSheetRows[2] * kKaoHeight, PaintKaoSheet3},
    {"BM_KAO4", kKaoColumns * kKaoWidth, kKaoSheetRows[3] * kKaoHeight, PaintKaoSheet4},
    {"imgUGaku", kStatusPanelWidth, kStatusPanelHeight, PaintStatusPanel},
    {"imgGun_1", kArmyMarkerWidth, kArmyMarkerHeight, PaintGunMarker1},
    {"imgGun_2", kArmyMarkerWidth, kArmyMarkerHeight, PaintGunMarker2},
    {"imgGun_3", kArmyMarkerWidth, kArmyMarkerHeight, PaintGunMarker3},
    {"imgGun_4", kArmyMarkerWidth, kArmyMarkerHeight, PaintGunMarker4},
    {"imgGun_5", kArmyMarkerWidth, kArmyMarkerHeight, PaintGunMarker5},
    {"imgGun_6", kArmyMarkerWidth, kArmyMarkerHeight, PaintGunMarker6},
    {"imgGun_7", kCapitalMarkerSize, kCapitalMarkerSize, PaintCapitalMarker},
    {"imgSyouStar", kStarSize, kStarSize, PaintTalentStar},
    {"imgEventStar_1", kStarSize, kStarSize, PaintLuckStar},
    {"imgEventStar_2", kStarSize, kStarSize, PaintMisfortuneStar},
    {"imgEventStar_3", kStarSize, kStarSize, PaintPlagueStar},
    {"imgEventStar_4", kStarSize, kStarSize, PaintFamineStar},
    {"imgEventStar_5", kStarSize, kStarSize, PaintFloodStar},
    {"imgEventStar_6", kStarSize, kStarSize, PaintTreasureStar},
    {"imgMMap", kMapSize, kMapSize, PaintMainMap},
    {"BM_TOSI", kTileFrames * kTileWidth, kTileHeight, PaintCityFrames},
    {"imgTmp11", kActMarkCells * kActMarkWidth, kActMarkHeight, PaintActionMarks},
    {"imgTmp12", kMarkCells * kMarkWidth, 2 * kMarkHeight, PaintMarks},
    {"imgTmp13", kTypeIconCells * kTypeIconSize, 2 * kTypeIconSize, PaintTypeIcons},
    {"imgTmp14", kTosiNameCells * kNameCellWidth, 2 * kNameCellHeight, PaintTosiNameStrip},
    {"imgTmp15", kSyouNameCells * kNameCellWidth, kNameCellHeight, PaintSyouNameStrip},
    {"imgTmp16", kSmallIconCells * kSmallIconSize, 2 * kSmallIconSize, PaintSmallIcons},
    {"imgTmp17", kTreasureCells * kTreasureWidth, 2 * kTreasureHeight, PaintTreasureIcons},
    {"BM_TITLE", kTitleWidth, kTitleHeight, PaintTitleBackdrop},
    {"BM_GUNSEL", kTitleWidth, kTitleHeight, PaintGunSelectBackdrop},
    {"MAINICON", kWindowIconSize, kWindowIconSize, PaintWindowIcon},
};

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run and the
// caller has nothing to free.
std::span<const ArtImage> Catalogue() { return kCatalogue; }

}  // namespace artgen
