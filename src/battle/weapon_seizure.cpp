#include <string>

#include "battle/battle_state.h"
#include "battle/captives.h"
#include "state/format_text.h"
#include "state/name_tables.h"
#include "state/tables.h"
#include "turn/aide_news.h"
#include "turn/treasures.h"
#include "ui/message_box.h"

namespace {

constexpr int kWeaponLast = 7;

// Puts treasure k into the first empty slot of the store; false when every slot is taken.
bool StoreTreasure(int k) {
  for (int i = TreasureStore.First; i <= TreasureStore.Last; ++i) {
    if (TreasureStore[i] != TreasureSlotEmpty) continue;
    TreasureStore[i] = static_cast<std::uint8_t>(k);
    int count = 0;
    for (int j = TreasureStore.First; j <= TreasureStore.Last; ++j) count += TreasureStore[j] != TreasureSlotEmpty;
    TreasureCount = static_cast<std::uint8_t>(count);
    return true;
  }
  return false;
}

// The player's store takes the weapon; the aide tells of it as well when `aide` is set.
void TakeIntoStore(int b, int k, bool aide) {
  const std::string name = TreasureName[k].Str();
  DoneFlag = StoreTreasure(k) ? 1 : 0;
  if (DoneFlag != 0) {
    const std::string text = FormatText("の所持していた、武器[%s]を手に入れました。%s宝物庫に保管しておきます。",
                                        name.c_str(), kNl);
    UWMsg(3, b, text);
    if (aide) AideTellsOf(3, b, text);
    return;
  }
  UWMsg(3, b, FormatText("の所持していた武器[%s]を、宝物庫が満杯なので取得出来ませんでした。", name.c_str()));
  if (aide) {
    AideTellsOf(3, b,
                FormatText("の所持していた、武器[%s]を手に入れました。%sしかし、宝物庫が満杯なので取得出来ませんでした。",
                           name.c_str(), kNl));
  }
}

}  // namespace

void SeizeWeapon(int r, int b, int w) {
  if (!Syou.Contains(b)) return;
  const int k = Syou[b].Weapon;
  if (k < 0 || k > kWeaponLast) return;
  if (r <= 0 && w > 0) {
    RemoveSyouWeapon(b);
    if (w == PlayerGun) {
      TakeIntoStore(b, k, r == 0);
      return;
    }
    if (w >= GunFirst && w <= GunActorLast) {
      AssignTreasure(w, k);
      return;
    }
    // The court and the independents hand it to the battle city's commander.
    const int c = BtlState.TgtTosi;
    r = c >= TosiFirst && c <= TosiLast ? Tosi[c].Officer0 : 0;
  }
  if (r < SyouFirst || r > SyouRegularLast) return;
  if (Syou[r].Weapon < 0) {
    RemoveSyouWeapon(b);
    ApplyTreasure(false, r, k);
  } else if (w == PlayerGun) {
    SeizeWeapon(-1, b, w);
  }
}
