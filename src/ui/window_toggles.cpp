/*
 * Handles the buttons for three secondary windows, refreshing stale or redrawn content before
 * showing it. The two toggles act on the button's Down state, which must already be updated when
 * the handler runs.
 */
#include "ui/window_toggles.h"

#include "state/tables.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/info_lists.h"
#include "ui/main_window.h"
#include "ui/other_windows.h"
#include "ui/refresh.h"

void sbnInfoOpenClick() {
  // One nonzero dirty flag is enough to refresh the lists.
  if (SyouDirty != 0 || SyouSortDirty != 0 || GunDirty != 0) pclInfoChange();
  if (Form3 != nullptr) Form3->ShowModal();
}

void sbnGunyuuOpenClick() {
  TForm1* form = MainWindow();
  if (form == nullptr || Form5 == nullptr) return;
  if (!form->sbnGunyuuOpen.Down()) {
    Form5->Close();
    return;
  }
  DrawUGakuSeats(UGakuWarlord, ShownGun);
  DrawUGaku(UGakuWarlord, ShownGun);
  Form5->Show();
}

void sbnSketchOpenClick() {
  TForm1* form = MainWindow();
  if (form == nullptr || Form4 == nullptr) return;
  if (!form->sbnSketchOpen.Down()) {
    Form4->Close();
    return;
  }
  RefreshSketch(SketchAlways);
  Form4->Show();
}
