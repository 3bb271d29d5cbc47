#include "ui/hit_tests.h"

#include <cstdint>

#include "battle/battle_state.h"
#include "resources/art_layout.h"
#include "state/tables.h"
#include "ui/draw_commanders.h"
#include "ui/draw_mmap.h"
#include "ui/map_sel.h"
#include "ui/person_window.h"
#include "ui/unit_geometry.h"

namespace {

void Fill(int gun, int tosi, int syou, int slot) {
  TMapSel& sel = MapSel[MapSelIdx];
  sel.HitGun = static_cast<std::int16_t>(gun);
  sel.HitTosi = static_cast<std::int16_t>(tosi);
  sel.HitSyou = static_cast<std::int16_t>(syou);
  sel.HitSlot = static_cast<std::int16_t>(slot);
}

// The offsets (dx, dy) from a grid's origin lie strictly inside it; is the point on a cell of a
// grid `pitch_x` across and the seats' pitch down?
bool OnCell(int dx, int dy, int pitch_x) { return dx % pitch_x < kUnitHitSize && dy % kSeatPitchY < kUnitHitSize; }

bool HitSeat(int w, int x, int y) {
  const platform::Point grid = SeatBoxPos(0);
  const int right = grid.x + kSeatColumns * kSeatPitchX;
  const int bottom = grid.y + kSeatRows * kSeatPitchY;
  if (!(grid.x < x && x < right && grid.y < y && y < bottom)) return false;
  const int dx = x - grid.x;
  const int dy = y - grid.y;
  if (!OnCell(dx, dy, kSeatPitchX)) return false;
  const int seat = dy / kSeatPitchY * kSeatColumns + dx / kSeatPitchX;
  Fill(w, 0, Gun[w].Seat[seat], seat);
  return true;
}

// A point in the gap between a city's two cells passes on to the next cities.
bool HitGarrison(int x, int y) {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    const platform::Point grid = TosiSlotBoxPos(c, 0);
    const int right = grid.x + kTosiSlots * kTosiSlotHitPitch;
    const int bottom = t.MapY + kTosiAreaHeight;
    if (!(grid.x < x && x < right && grid.y < y && y < bottom)) continue;
    const int dx = x - grid.x;
    const int dy = y - grid.y;
    if (!OnCell(dx, dy, kTosiSlotHitPitch)) continue;
    const int slot = dx / kTosiSlotHitPitch;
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
    if (t.MapX + kTosiInfoLeft < x && x <= t.MapX + kTosiInfoRight && t.MapY + kTosiInfoTop < y &&
        y <= t.MapY + kTosiInfoBottom) {
      Form2->ShowTosiInfo(c);
      return true;
    }
  }
  return false;
}

bool HitBtlSlot(int x, int y) {
  // Portrait i: side i div 2 (side 0 on the right), post i mod 2 (the vanguard above the staff).
  for (int i = 0; i <= 3; ++i) {
    const int side = i / 2;
    const int slot = i % 2;
    const platform::Point at = BtlCommanderPos(side, slot);
    if (!(at.x < x && x < at.x + resources::kKaoWidth && at.y < y && y < at.y + resources::kKaoHeight)) continue;
    const int syou = slot == 0 ? BtlSide[side].Vanguard : BtlSide[side].Staff;
    Fill(Syou[syou].SyouGun, side, syou, slot);
    return true;
  }
  return false;
}

bool HitTosiArea(int x, int y) {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    if (t.MapX <= x && x <= t.MapX + kTosiAreaWidth && t.MapY <= y && y <= t.MapY + kTosiAreaHeight) {
      Fill(t.Owner, c, 0, 0);
      return true;
    }
  }
  return false;
}
