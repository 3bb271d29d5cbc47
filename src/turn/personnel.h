#pragma once
// The player's clicks on persons' units, and the moves of persons between headquarters seats and
// garrison slots, the player's by two clicks and the computer's and the court's by a call.

// What a click on a unit (MapSel[MapSelIdx], filled by the hit test) does in the current UiMode:
// a move, the pick of an interviewee or a gift's receiver, the release of an appointment, the pick
// of the vanguard or the staff officer, or the pick of a successor chancellor.
void HandleSyouClick();

// The player's move dialogue: the first click picks the person, the second the slot he moves to
// (swapping with whoever stands there). Moves cost no action.
void MoveSyouByClick();

// Exchanges the persons of the two picks MapSel[0] and MapSel[1] and updates their TSyou.Place and
// TSyou.Slot. False, with nothing changed, when refused: a civil official would take a garrison's
// commander slot, a pick names no seat (0..7 of warlord 1..7) or garrison slot (0..1 of city
// 1..33), or a pick's person is not on the board.
bool SwapMapSel();

// Moves person p to (city, slot) of warlord w, swapping him with `target` (0 for an empty slot),
// who stands there; city 0 is w's headquarters. Overwrites both picks. False when refused.
bool MoveSyouTo(int p, int w, int city, int target, int slot);
