// The march phase's step routine and the march scenes by route kind: the home city and the roads
// end after the opening; unpaved roads, remote marches, passes, plank roads and rivers cost troops,
// food and morale, and the long marches a second battle turn.
#include "battle/march_scenes.h"

#include <cstdint>

#include "battle/battle_codes.h"
#include "battle/battle_machine.h"
#include "battle/battle_sides.h"
#include "battle/fighting_panels.h"
#include "battle/march_balloons.h"
#include "battle/march_scene_steps.h"
#include "battle/scene_speech.h"
#include "battle/scene_steps.h"
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/picture_tiles.h"

namespace {

using btl::Atk;
using btl::Def;
using btl::Says;
using btl::StaffSays;

enum class Route { Home, Road, Unpaved, LongRemote, Pass, Plank, River, None };

// The steps at which the scenes act; the steps between them only let the balloons stand.
enum RoadSteps : int {
  kRoadOpens = 0,
  kRoadWords = 1,
  kRoadBackdrop = 3,
  kRoadEnds = 4,
};
enum ShortRoughSteps : int {
  kRoughOpens = 0,
  kRoughWords = 1,
  kRoughLoss = 4,
  kRoughPanels = 5,
  kRoughVerdict = 6,
  kRoughBackdrop = 8,
  kRoughEnds = 10,
};
enum LongSteps : int {
  kLongOpens = 0,
  kLongWords = 1,
  kLongFirstLoss = 4,
  kLongFirstPanels = 5,
  kLongFirstVerdict = 6,
  kLongRedraw = 7,
  kLongSecondPicture = 9,
  kLongSecondWords = 10,
  kLongSecondLoss = 13,
  kLongSecondPanels = 14,
  kLongSecondVerdict = 15,
  kLongSecondHalfOver = 16,  // where the scene goes on when an army is gone after the first half
  kLongBackdrop = 17,
  kLongEnds = 19,
};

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
    StaffSays(Atk(), kBlnPerishedOnMarch);
    return false;
  }
  if (BtlSide[Def()].SideTroops <= 0) {
    StaffSays(Def(), kBlnTooFewToHoldGround);
    return false;
  }
  Says(Atk(), n);
  return true;
}

// A long march's verdict after its first half: an army gone leaves the second half out.
void VerdictOrSkip(int n) {
  if (!Verdict(n)) btl::JumpToStep(kLongSecondHalfOver);
}

void SecondTurn() {
  BtlState.TurnNo = static_cast<std::int8_t>(BtlState.TurnNo + 1);
  DrawBtlTurn();
}

// Home city and roads: the army sets out, nothing more.
int RoadStep(Route route, int step) {
  switch (step) {
    case kRoadOpens: return route == Route::Home ? TileBeneathWall : TileAdvance;
    case kRoadWords: Says(Atk(), route == Route::Home ? kBlnTakeTheCastle : kBlnRoadIsClear); return kPictureStays;
    case kRoadBackdrop: return TileBackdrop;
    case kRoadEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

// Unpaved roads, passes and rivers: one stretch, its losses and the verdict.
int ShortRoughStep(Route route, int step) {
  switch (step) {
    case kRoughOpens:
      if (route == Route::Unpaved) return TilePeaks;
      return route == Route::Pass ? TileBeneathWall : TileRiverBattle;
    case kRoughWords:
      Says(Atk(), route == Route::Unpaved ? kBlnHardGoing : route == Route::Pass ? kBlnBreakThePass : kBlnCrossAndLand);
      return kPictureStays;
    case kRoughLoss:
      ApplyMarchLoss(route == Route::Pass ? 1 : 0);
      if (route == Route::Unpaved) DrawBtlTurn();
      return kPictureStays;
    case kRoughPanels: btl::DrawPanels(); return kPictureStays;
    case kRoughVerdict:
      if (route != Route::Unpaved) DrawBtlTurn();
      if (route == Route::Unpaved) {
        Verdict(kBlnStragglers);
      } else if (route == Route::Pass) {
        Verdict(kBlnLossesUnavoidable);
      } else {
        Verdict(Tosi[BtlState.TgtTosi].Owner == 2 ? kBlnRiverRivalNavy : kBlnUnusedToShips);
      }
      return kPictureStays;
    case kRoughBackdrop: return TileBackdrop;
    case kRoughEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

// Long remote marches and plank roads: two stretches, the second with its own battle turn.
int LongStep(Route route, int step) {
  const bool remote = route == Route::LongRemote;
  switch (step) {
    case kLongOpens: return remote ? TilePeaks : TilePlankRoad;
    case kLongWords: Says(Atk(), remote ? kBlnFarLand : kBlnLoathPlankRoad); return kPictureStays;
    case kLongFirstLoss: ApplyMarchLoss(0); return kPictureStays;
    case kLongFirstPanels: btl::DrawPanels(); return kPictureStays;
    case kLongFirstVerdict:
      DrawBtlTurn();
      VerdictOrSkip(kBlnStragglers);
      return kPictureStays;
    case kLongRedraw: RedrawFightingPanels(true); return kPictureStays;
    case kLongSecondPicture: return remote ? TileAdvance : TileBeneathWall;
    case kLongSecondWords: Says(Atk(), remote ? kBlnStillFar : kBlnBreakThePass); return kPictureStays;
    case kLongSecondLoss: ApplyMarchLoss(1); return kPictureStays;
    case kLongSecondPanels: btl::DrawPanels(); return kPictureStays;
    case kLongSecondVerdict:
      SecondTurn();
      Verdict(remote ? kBlnToilBeforeBattle : kBlnLossesUnavoidable);
      return kPictureStays;
    case kLongBackdrop: return TileBackdrop;
    case kLongEnds: return kSceneEnd;
    default: return kPictureStays;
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
