#pragma once
// The sizes and cell layouts of the pictures that the art draws and the game cuts into cells: both
// read them from here, so that a cell the game paints is the cell the art drew.

namespace resources {

inline constexpr int kMapSize = 900;  // imgMMap, square
inline constexpr int kCursorSize = 32;

// A portrait: a cell of the sheets BM_KAO1..BM_KAO4, six to a row.
inline constexpr int kKaoWidth = 100, kKaoHeight = 120;

// The icon strips of the main window, one row of equal cells each.
inline constexpr int kActMarkWidth = 11, kActMarkHeight = 21, kActMarkCells = 3;     // imgTmp11
inline constexpr int kMarkWidth = 7, kMarkHeight = 10, kMarkCells = 21;              // imgTmp12
inline constexpr int kTypeIconSize = 17, kTypeIconCells = 23;                        // imgTmp13
inline constexpr int kNameCellWidth = 36, kNameCellHeight = 12;                      // imgTmp14, imgTmp15
inline constexpr int kTosiNameCells = 5, kSyouNameCells = 17;
inline constexpr int kSmallIconSize = 17, kSmallIconCells = 5;                       // imgTmp16
inline constexpr int kTreasureWidth = 8, kTreasureHeight = 29, kTreasureCells = 13;  // imgTmp17

// The markers over the main map: a landed army's banner (imgGun_1..6), of which a wandering army
// shows only the upper left, and the emperor's capital (imgGun_7), square.
inline constexpr int kArmyMarkerWidth = 20, kArmyMarkerHeight = 17;
inline constexpr int kWanderingMarkerWidth = 17, kWanderingMarkerHeight = 11;
inline constexpr int kCapitalMarkerSize = 17;

}  // namespace resources
