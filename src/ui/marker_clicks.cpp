// Clicks on the army markers over the main map: the warlord window shows the marker's warlord, and
// on the player's free turn a wandering army camped in his land may be taken to council.
#include <cstdint>

#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/map_clicks.h"
#include "ui/ui_modes.h"

namespace {

// The player acts, idle, with the turn's talk still free and the buttons unlocked; warlord w
// wanders and stays in one of his cities.
bool OffersWanderCouncil(int w) {
  if (ActGun != PlayerGun || UiMode != UiIdle || ActCount % 10 != 0 || CmdLocked != 0) return false;
  const TGun& g = Gun[w];
  return g.Rank == RankWandering && Tosi[g.CampTosi].Owner == PlayerGun;
}

}  // namespace

void imgGunMouseDown(const platform::Control& marker) {
  if (Busy != 0) return;
  ShownGun = static_cast<std::int16_t>(marker.Tag);
  if (TForm1* form = MainWindow()) form->sbnGunyuuOpen.SetDown(true);
  TheClickCalls.OpenGunyuuWindow();
  if (OffersWanderCouncil(ShownGun)) TheClickCalls.HoldWanderCouncil(ShownGun);
}
