#pragma once
// A patient player on the headless backend, for the tests and the benchmarks that play the real
// program: every question gets Yes and every notice OK, except that a computer's attack is left to
// the garrison (the field army is not sent out to intercept it); and whatever else the game waits
// for outside a modal window (the troop choice of an army that must defend, its appointments, the
// battle orders and scenes, a new chancellor, the title council's vote) is played as simply as the
// game allows.
#include <string>

#include "battle/battle_state.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "state/code_sets.h"
#include "state/tables.h"
#include "ui/choice_panel.h"
#include "ui/main_window.h"
#include "ui/person_window.h"
#include "ui/program.h"
#include "ui/ui_modes.h"
#include "ui/unit_geometry.h"

namespace ui_test {

// Answers the modal window up now; false when none is up.
inline bool AnswerPatiently() {
  platform::Form* form = platform::App().ActiveModalForm();
  if (form == nullptr) return false;
  const bool question = form == Form2 && Form2->btnSKYes.Visible();
  const bool intercept = question && Form2->lblSKaoW.Caption().find("迎撃しますか") != std::string::npos;
  form->SetModalResult(!question ? platform::mrOk : intercept ? platform::mrNo : platform::mrYes);
  return true;
}

// A click at (x, y) of `control`, or at its centre; false when it cannot be clicked.
inline bool ClickOn(platform::Control& control, int x = -1, int y = -1) {
  if (!control.Reachable()) return false;
  if (x < 0) {
    x = control.Width() / 2;
    y = control.Height() / 2;
  }
  platform::App().ClickControl(control, platform::MouseButton::Left, {x, y});
  return true;
}

// Half a unit box (35 x 35): a click there lands in the middle of the box.
inline constexpr int kUnitBoxMiddle = 17;

// A click in the middle of headquarters seat `seat` of the main window's panel.
inline void ClickSeat(int seat) {
  const platform::Point box = SeatBoxPos(seat);
  ClickOn(Form1->imgUGaku, box.x + kUnitBoxMiddle, box.y + kUnitBoxMiddle);
}

// A click in the middle of garrison slot `slot` (0, 1) of city c on the main map.
inline void ClickGarrison(int c, int slot) {
  const platform::Point box = TosiSlotBoxPos(c, slot);
  ClickOn(Form1->imgMMap, box.x + kUnitBoxMiddle, box.y + kUnitBoxMiddle);
}

// The title council's vote: the first speaker who is for the title, or the first speaker when
// nobody is; then OK.
inline bool AnswerTitleVote() {
  int choice = 0;
  for (int i = ChoiceCount - 1; i >= 0; --i) {
    if (IsChoiceOffered(i) && SelValue[i] == 1) choice = i;
  }
  return ClickOn(*Form1->MdlSelBtn[choice + 1]) && ClickOn(Form1->bbnMdlOk);
}

// A new chancellor: the first of the headquarters who takes the post, else the first officer of
// the player's cities who does. False when nobody does. (The game plays on from the appointment
// inside the click, and may have lost the new chancellor too by the time the click returns.)
inline bool PickChancellor() {
  const int vacant = Gun[PlayerGun].Chancellor;
  const auto waiting = [vacant] { return UiMode == UiPickChancellor && Gun[PlayerGun].Chancellor == vacant; };
  for (int seat = 1; seat < SeatCount && waiting(); ++seat) ClickSeat(seat);
  for (int c = TosiFirst; c <= TosiLast && waiting(); ++c) {
    for (int slot = 0; slot < 2 && waiting() && Tosi[c].Owner == PlayerGun; ++slot) ClickGarrison(c, slot);
  }
  return !waiting();
}

// Whether a military officer in play sits at the player's headquarters: only one leads the van.
inline bool MilitaryOfficerSeated() {
  for (int seat = 0; seat < SeatCount; ++seat) {
    const int p = Gun[PlayerGun].Seat[seat];
    if (p != 0 && p != SyouKanryou && Syou[p].SyouClass == ClassBukan && Syou[p].Status >= 0) return true;
  }
  return false;
}

// Plays what the game waits for until it is back at the player's prompt or over: the army that
// must defend takes the largest amount and the first of the headquarters who will go leads it (or,
// when only civil officials sit there, the chancellor goes as staff),
// each battle turn gets 侵攻 (or 迎撃出陣) before the armies meet and 戦闘 after, the scenes play on
// the battle timer as the history replay at a game's end does, a chancellor lost is followed by the
// first of the headquarters (or of the garrisons) who takes the post, and the title council's vote
// goes with the first speaker for the title. False when the game waits for something else or does
// not get back in `max_steps`.
inline bool PlayToThePrompt(int max_steps = 2000) {
  TForm1& main = *Form1;
  for (int step = 0; UiMode != UiIdle && UiMode != UiGameOver; ++step) {
    if (step == max_steps) return false;
    switch (UiMode) {
      case UiTroopAmount:
        if (!ClickOn(*main.MdlSelBtn[1]) || !ClickOn(main.bbnMdlOk)) return false;
        break;
      case UiAppoint:
        if (MilitaryOfficerSeated()) {
          for (int seat = 0; seat < SeatCount && BtlSide[0].Vanguard == 0; ++seat) {
            ClickOn(main.sbnU1);  // 先鋒任命
            ClickSeat(seat);
          }
        } else {
          ClickOn(main.sbnU2);  // 参軍任命: nobody may lead the van, the chancellor goes as staff
          ClickSeat(SeatChancellor);
        }
        if (!ClickOn(main.sbnUOk)) return false;  // 出陣
        break;
      case UiBtlOrder:
        if (!ClickOn(main.sbnU1) && !ClickOn(main.sbnU2)) return false;
        break;
      case UiBtlMarch:
      case UiBtlClash:
      case UiBtlPursuit:
      case UiBtlEnd:
      case UiReplay:
        platform::CurrentHeadlessBackend()->Advance(main.timBtlWait.Interval());
        break;
      case UiPickChancellor:
        if (!PickChancellor()) return false;
        break;
      case UiTitleVote:
        if (!AnswerTitleVote()) return false;
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace ui_test
