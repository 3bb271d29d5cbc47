#pragma once
// The player's clicks on persons' units and the moves of persons between seats and garrisons.

// What a click on a unit (MapSel[MapSelIdx], filled by the hit test) does in the current UiMode.
// Least form until the personnel commands exist: nothing.
void HandleSyouClick();
