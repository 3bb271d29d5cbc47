#include "ui/options.h"

#include "ui/info_window.h"
#include "ui/move_horse_option.h"
#include "ui/option_last_check.h"
#include "ui/other_windows.h"

std::int8_t OpSpeed = 2;  // 普通, the speed control's default

namespace {

// A box of the info window's option tab; its layout default while there is no info window.
bool Ticked(platform::CheckBox TForm3::*box, bool fallback) {
  return Form3 != nullptr ? (Form3->*box).Checked() : fallback;
}

}  // namespace

bool OpMsgCut() { return Ticked(&TForm3::cbxOpMsgCut, false); }

bool OpBeep() { return Ticked(&TForm3::cbxOpBeep, true); }

bool OpSenDisp() { return Ticked(&TForm3::cbxOpSenDisp, true); }

bool OpLastCheck() { return Ticked(&TForm3::cbxOpLastCheck, true); }

bool OpUmaPaka() { return Ticked(&TForm3::cbxOpUmaPaka, true); }
