// The player's two-click move of a person between headquarters seats and garrison slots.
#include "platform/application.h"
#include "platform/events.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/personnel.h"
#include "turn/personnel_slots.h"
#include "ui/command_panel.h"
#include "ui/draw_mmap.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/message_box.h"
#include "ui/move_horse_option.h"
#include "ui/refresh.h"
#include "ui/ui_modes.h"

namespace {

constexpr int kHorseCursor = 23;  // the first frame of the galloping horse

void SetTimer(bool on) {
  if (TForm1* form = MainWindow()) form->timBtlWait.SetEnabled(on);
}

// Why the pick just made cannot take part in a move, or nullptr when it can.
const char* RefusalOf(const TMapSel& pick) {
  if (pick.HitSyou != 0 && pick.HitSyou == Gun[PlayerGun].Chancellor) return " 群雄や宰相は中央軍から移動できません。";
  if (pick.HitSyou == SyouKanryou) return " 官僚は中央軍から移動できません。";
  if (pick.HitTosi != 0 && (!Tosi.Contains(pick.HitTosi) || Tosi[pick.HitTosi].Owner != PlayerGun)) {
    return " 移動指定が可能なのは自国だけです。";
  }
  return nullptr;
}

// Repaints the box of the first pick's slot with whoever stands there now, in the colour of the
// slot's warlord: this takes the focus rectangle away.
void RepaintFirstPick() {
  const TMapSel& first = MapSel[0];
  if (!AddressesSlot(first)) return;
  const int w = first.HitTosi == 0 ? first.HitGun : Tosi[first.HitTosi].Owner;
  DrawSyouUnitAt(SlotOf(first), w, first.HitTosi, first.HitSlot);
}

// Ends the dialogue without a move: the first pick loses its mark, the prompt's buttons return.
void Refuse(const char* text) {
  RepaintFirstPick();
  UWMsg(0, 0, text);
  MapSelIdx = 0;
  SetUserButtons(UserButtonsPrompt);
}

void AcceptFirstPick(int a) {
  MapSelIdx = 1;
  UWMsg(3, a, "をどこに移動させますか?");
  SetUserButtons(0);
  DrawSelFocus();
  if (OpUmaPaka()) {
    UiMode = UiMoveWait;
    SetTimer(true);
  }
  platform::App().SetScreenCursor(kHorseCursor);
}

// The redraws after a move: the player's seats and panels when a seat took part, the cities when
// a garrison did. The city drawn last repaints the map.
void ShowMove(const TMapSel& from, const TMapSel& to) {
  if (from.HitTosi == 0 || to.HitTosi == 0) {
    GunDirty = 1;
    CalcGunAdmin(PlayerGun);
    SetGunAide(PlayerGun);
    DrawUGakuSeats(UGakuMain, PlayerGun);
    DrawUGaku(UGakuMain, PlayerGun);
    DrawUGakuSeats(UGakuWarlord, ShownGun);
    DrawUGaku(UGakuWarlord, ShownGun);
  }
  if (from.HitTosi == 0 && to.HitTosi == 0) return;
  if (from.HitTosi > 0) DrawMMapTosi(to.HitTosi > 0 ? MMapQuiet : MMapSingle, from.HitTosi);
  if (to.HitTosi > 0) DrawMMapTosi(MMapSingle, to.HitTosi);
  RefreshSketch(SketchAnyChange);
}

void MakeMove() {
  // A first pick that no longer stands where it was made would swap persons who are not there.
  if (!PickStillHolds(MapSel[0]) || !SwapMapSel()) {
    Refuse(" 先鋒職に文官は任命できません。");
    return;
  }
  UWMsg(0, 0, " 移動させました。");
  MapSelIdx = 0;
  ShowMove(MapSel[0], MapSel[1]);
  SetUserButtons(UserButtonsPrompt);
}

}  // namespace

void MoveSyouByClick() {
  const TMapSel pick = MapSel[MapSelIdx];
  if (MapSelIdx == 0 && pick.HitSyou == 0) return;
  UiMode = UiIdle;
  SetTimer(false);
  platform::App().SetScreenCursor(platform::crDefault);
  if (const char* refusal = RefusalOf(pick)) {
    Refuse(refusal);
  } else if (MapSelIdx == 0) {
    AcceptFirstPick(pick.HitSyou);
  } else {
    MakeMove();
  }
}
