// The march phase's step routine and the march scenes by route kind: the home city and the roads
// end after the opening; unpaved roads, remote marches, passes, plank roads and rivers cost troops,
// food and morale, and the long marches a second battle turn.
#include "battle/march_scenes.h"

#include <cstdint>

#include "battle/battle_codes.h"
#include "battle/battle_machine.h"
#include "battle/battle_sides.h"
#include "battle/fighting_panels.h"
#include "battle/march_scene_steps.h"
#include "battle/scene_speech.h"
#include "battle/scene_steps.h"
#include "state/tables.h"
#include "ui/battle_display.h"

namespace {

using btl::Atk;
using btl::Def;
using btl::Says;
using btl::StaffSays;

enum class Route { Home, Road, Unpaved, LongRemote, Pass, Plank, River, None };

Route RouteOf(int kind) {
  if (kind == 0) return Route::Home;
  if (kind >= 10 && kind <= 19) return Route::Road;
  if (kind >= 20 && kind <= 24) return Route::Unpaved;
  if (kind == 28 || kind == 29) return Route::LongRemote;
  if (kind == 30) return Route::Pass;
  if (kind >= 34 && kind <= 39) return Route::Plank;
  if (kind >= 40 && kind <= 49) return Route::River;
  return Route::None;
}

// The scene's verdict on the march: an army that perished, or the attacker's line `n`. True for n.
bool Verdict(int n) {
  if (BtlSide[Atk()].SideTroops <= 0) {
    StaffSays(Atk(), 513);
    return false;
  }
  if (BtlSide[Def()].SideTroops <= 0) {
    StaffSays(Def(), 514);
    return false;
  }
  Says(Atk(), n);
  return true;
}

// A long march's verdict after its first half: an army gone leaves the second half out.
void VerdictOrSkip(int n) {
  if (!Verdict(n)) btl::JumpToStep(16);
}

void SecondTurn() {
  BtlState.TurnNo = static_cast<std::int8_t>(BtlState.TurnNo + 1);
  DrawBtlTurn();
}

// Home city and roads: the army sets out, nothing more.
int RoadStep(Route route, int step) {
  switch (step) {
    case 0: return route == Route::Home ? 10 : 8;
    case 1: Says(Atk(), route == Route::Home ? 501 : 511); return 0;
    case 3: return 12;
    case 4: return kSceneEnd;
    default: return 0;
  }
}

// Unpaved roads, passes and rivers: one stretch, its losses and the verdict.
int ShortRoughStep(Route route, int step) {
  switch (step) {
    case 0: return route == Route::Unpaved ? 9 : route == Route::Pass ? 10 : 11;
    case 1: Says(Atk(), route == Route::Unpaved ? 521 : route == Route::Pass ? 531 : 541); return 0;
    case 4:
      ApplyMarchLoss(route == Route::Pass ? 1 : 0);
      if (route == Route::Unpaved) DrawBtlTurn();
      return 0;
    case 5: btl::DrawPanels(); return 0;
    case 6:
      if (route != Route::Unpaved) DrawBtlTurn();
      if (route == Route::Unpaved) {
        Verdict(522);
      } else if (route == Route::Pass) {
        Verdict(532);
      } else {
        Verdict(Tosi[BtlState.TgtTosi].Owner == 2 ? 543 : 542);
      }
      return 0;
    case 8: return 12;
    case 10: return kSceneEnd;
    default: return 0;
  }
}

// Long remote marches and plank roads: two stretches, the second with its own battle turn.
int LongStep(Route route, int step) {
  const bool remote = route == Route::LongRemote;
  switch (step) {
    case 0: return remote ? 9 : 7;
    case 1: Says(Atk(), remote ? 524 : 534); return 0;
    case 4: ApplyMarchLoss(0); return 0;
    case 5: btl::DrawPanels(); return 0;
    case 6:
      DrawBtlTurn();
      VerdictOrSkip(522);
      return 0;
    case 7: RedrawFightingPanels(true); return 0;
    case 9: return remote ? 8 : 10;
    case 10: Says(Atk(), remote ? 525 : 531); return 0;
    case 13: ApplyMarchLoss(1); return 0;
    case 14: btl::DrawPanels(); return 0;
    case 15:
      SecondTurn();
      Verdict(remote ? 526 : 532);
      return 0;
    case 17: return 12;
    case 19: return kSceneEnd;
    default: return 0;
  }
}

bool IsStar(int scene) { return scene >= BtlStarLuck && scene <= BtlStarFlood; }
bool IsStratagem(int scene) { return scene >= BtlMarchStrat71 && scene <= BtlMarchStrat75; }
Route RouteOfScene(int scene) { return scene >= 0 && scene <= 49 ? RouteOf(scene) : Route::None; }

bool HasScript(int scene) {
  return IsStar(scene) || IsStratagem(scene) || scene == BtlCmdSlain || RouteOfScene(scene) != Route::None;
}

int PlaySceneStep(int step) {
  const int scene = BtlState.Scene;
  if (IsStar(scene)) return PlayStarStep(step);
  if (IsStratagem(scene)) return PlayStratagemStep(step);
  if (scene == BtlCmdSlain) return PlaySlainStep(step);
  const Route route = RouteOfScene(scene);
  switch (route) {
    case Route::Home:
    case Route::Road: return RoadStep(route, step);
    case Route::Unpaved:
    case Route::Pass:
    case Route::River: return ShortRoughStep(route, step);
    case Route::LongRemote:
    case Route::Plank: return LongStep(route, step);
    case Route::None: break;
  }
  return kSceneEnd;
}

}  // namespace

bool StepBtlMarch() {
  if (!HasScript(BtlState.Scene)) {
    ShowBtlDamage(0);
    return EndBtlScene(ChooseMarchScene);
  }
  const int tile = PlaySceneStep(BtlState.SceneStep);
  if (tile == kSceneEnd) return EndBtlScene(ChooseMarchScene);
  NextBtlStep(tile);
  return true;
}
