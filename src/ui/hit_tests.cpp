#include "ui/hit_tests.h"

#include <cstdint>

#include "battle/battle_state.h"
#include "state/tables.h"
#include "ui/map_sel.h"
#include "ui/person_window.h"

namespace {

// The headquarters grid: 4 columns x 2 rows of 35 x 35 cells, 44 px apart across and 43 px down,
// from (5, 179) of the status panel.
constexpr int SeatLeft = 5;
constexpr int SeatTop = 179;
constexpr int SeatRight = 181;
constexpr int SeatBottom = 265;
// Cells of the garrison slots and of the seats, and their pitch.
constexpr int CellSize = 35;
constexpr int PitchX = 44;
constexpr int PitchY = 43;
constexpr int SeatColumns = 4;
// The two garrison slots lie in the lower part of a city's 98 x 99 picture.
constexpr int SlotLeft = 9;
constexpr int SlotRight = 97;
constexpr int SlotTop = 56;
constexpr int SlotBottom = 99;
// A city picture's area.
constexpr int TosiWidth = 98;
constexpr int TosiHeight = 99;
// A battle commander's portrait.
constexpr int KaoWidth = 100;
constexpr int KaoHeight = 120;

void Fill(int gun, int tosi, int syou, int slot) {
  TMapSel& sel = MapSel[MapSelIdx];
  sel.HitGun = static_cast<std::int16_t>(gun);
  sel.HitTosi = static_cast<std::int16_t>(tosi);
  sel.HitSyou = static_cast<std::int16_t>(syou);
  sel.HitSlot = static_cast<std::int16_t>(slot);
}

// The offsets (dx, dy) from a grid's origin lie strictly inside it; is the point on a cell?
bool OnCell(int dx, int dy) { return dx % PitchX < CellSize && dy % PitchY < CellSize; }

bool HitSeat(int w, int x, int y) {
  if (!(SeatLeft < x && x < SeatRight && SeatTop < y && y < SeatBottom)) return false;
  const int dx = x - SeatLeft;
  const int dy = y - SeatTop;
  if (!OnCell(dx, dy)) return false;
  const int seat = dy / PitchY * SeatColumns + dx / PitchX;
  Fill(w, 0, Gun[w].Seat[seat], seat);
  return true;
}

// A point in the gap between a city's two cells passes on to the next cities.
bool HitGarrison(int x, int y) {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    const int left = t.MapX;
    const int top = t.MapY;
    if (!(left + SlotLeft < x && x < left + SlotRight && top + SlotTop < y && y < top + SlotBottom)) continue;
    const int dx = x - left - SlotLeft;
    const int dy = y - top - SlotTop;
    if (!OnCell(dx, dy)) continue;
    const int slot = dx / PitchX;
    Fill(t.Owner, c, slot == 0 ? t.Officer0 : t.Officer1, slot);
    return true;
  }
  return false;
}

}  // namespace

bool HitSyouSlot(int grid, int x, int y) {
  if (grid == MMapGrid) return HitGarrison(x, y);
  if (grid >= GunFirst && grid <= GunKan) return HitSeat(grid, x, y);
  return false;
}

bool HitTosiInfo(int x, int y) {
  if (Beginner == 0) return false;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    if (t.MapX + 41 < x && x <= t.MapX + 57 && t.MapY + 30 < y && y <= t.MapY + 50) {
      Form2->ShowTosiInfo(c);
      return true;
    }
  }
  return false;
}

bool HitBtlSlot(int x, int y) {
  // Portrait i: side i div 2 (side 0 on the right), post i mod 2 (the vanguard above the staff).
  for (int i = 0; i <= 3; ++i) {
    const int left = i < 2 ? 309 : 15;
    const int top = i % 2 == 0 ? 15 : 270;
    if (!(left < x && x < left + KaoWidth && top < y && y < top + KaoHeight)) continue;
    const int side = i / 2;
    const int slot = i % 2;
    const int syou = slot == 0 ? BtlSide[side].Vanguard : BtlSide[side].Staff;
    Fill(Syou[syou].SyouGun, side, syou, slot);
    return true;
  }
  return false;
}

bool HitTosiArea(int x, int y) {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    if (t.MapX <= x && x <= t.MapX + TosiWidth && t.MapY <= y && y <= t.MapY + TosiHeight) {
      Fill(t.Owner, c, 0, 0);
      return true;
    }
  }
  return false;
}
