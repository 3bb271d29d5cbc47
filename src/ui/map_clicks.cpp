/*
 * Turns mouse presses on the main map into picks and hands them on. AttachMapClicks wires the
 * pictures and markers; a press on the map reaches imgMMapMouseDown, which splits it by button,
 * and UiMode then decides which hit test runs. The hit test leaves its result in
 * MapSel[MapSelIdx], so that entry is read after a successful test. Work for other parts of the
 * game goes through TheClickCalls.
 */
#include "ui/map_clicks.h"

#include "battle/campaign.h"
#include "state/tables.h"
#include "turn/camp.h"
#include "turn/councils.h"
#include "turn/personnel.h"
#include "turn/treaty.h"
#include "turn/turns.h"
#include "ui/background_click.h"
#include "ui/hit_tests.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/person_window.h"
#include "ui/ui_modes.h"
#include "ui/window_toggles.h"

ClickCalls GameClickCalls() {
  ClickCalls calls;
  calls.HandleSyouClick = HandleSyouClick;
  calls.PromptPlayerAction = PromptPlayerAction;
  calls.SetGunCamp = SetGunCamp;
  calls.MoveGunCamp = MoveGunCamp;
  calls.GetTreatySeasons = GetTreatySeasons;
  calls.InitBtl = InitBtl;
  calls.AdviseBtlRoute = AdviseBtlRoute;
  calls.SelectSortieTroops = SelectSortieTroops;
  calls.HoldWanderCouncil = HoldWanderCouncil;
  calls.OpenGunyuuWindow = sbnGunyuuOpenClick;
  return calls;
}

// Filled during static initialisation, so no other file's static initialiser may call through it.
ClickCalls TheClickCalls = GameClickCalls();

bool IsUnitPickMode(int mode) {
  switch (mode) {
    case UiIdle:
    case UiMoveWait:
    case UiPickInterviewee:
    case UiInterview:
    case UiGift:
    case UiAppoint:
    case UiPickVanguard:
    case UiPickStaff:
    case UiPickChancellor:
      return true;
    default:
      return false;
  }
}

void ShowPickedSyouInfo() {
  const int person = MapSel[MapSelIdx].HitSyou;
  if (person != 0 && CmdLocked == 0) Form2->ShowSyouInfo(person);
}

namespace {

void LeftClickMMap(int x, int y) {
  if (IsUnitPickMode(UiMode)) {
    if (HitSyouSlot(MMapGrid, x, y)) TheClickCalls.HandleSyouClick();
    return;
  }
  // Leaving before the hit test keeps the stored pick untouched in modes that want no city.
  if (UiMode != UiPickRally && UiMode != UiPickTarget && UiMode != UiPickMove) return;
  if (!HitTosiArea(x, y)) return;
  const int c = MapSel[MapSelIdx].HitTosi;
  if (UiMode == UiPickRally) {
    PickRallyTosi(c);
  } else if (UiMode == UiPickTarget) {
    PickTargetTosi(c);
  } else {
    PickMoveTosi(c);
  }
}

// In beginner mode the city's info spot comes before the units.
void RightClickMMap(int x, int y) {
  if (HitTosiInfo(x, y)) return;
  // While recruiting, a right click still answers on the info spot above but opens no person box.
  if (UiMode == UiRecruit) return;
  if (HitSyouSlot(MMapGrid, x, y)) ShowPickedSyouInfo();
}

}  // namespace

void imgMMapMouseDown(platform::MouseButton button, int x, int y) {
  // ResetInterfaceState sets Busy to 1, so presses are dropped until it is cleared.
  if (Busy != 0) return;
  if (button == platform::MouseButton::Left) LeftClickMMap(x, y);
  if (button == platform::MouseButton::Right) RightClickMMap(x, y);
}

void AttachMapClicks(TForm1& form) {
  form.imgMMap.OnMouseDown = [](platform::Control&, platform::MouseButton button, platform::ShiftState, int x,
                                int y) { imgMMapMouseDown(button, x, y); };
  form.imgUGaku.OnMouseDown = [](platform::Control&, platform::MouseButton button, platform::ShiftState, int x,
                                 int y) { imgUGakuMouseDown(button, x, y); };
  for (int w = 1; w <= 7; ++w) {
    // The table is filled by component name; an entry without a component stays null and is
    // skipped. The handler passes the marker itself, whose Tag tells imgGunMouseDown the warlord.
    if (form.GunMarker[w] == nullptr) continue;
    form.GunMarker[w]->OnMouseDown = [](platform::Control& marker, platform::MouseButton, platform::ShiftState, int,
                                        int) { imgGunMouseDown(marker); };
  }
  form.imgRekiZu.OnClick = [](platform::Control&) { imgRekiZuClick(); };
}
