#pragma once
// How factions and games end: the destruction of a warlord who has lost every vassal, the
// unification of the land, and the close of the game with its result and the offer of the history
// replay.

// The ends of a game: victories below 20, defeats from 20 on.
enum EndCode : int {
  EndUnification = 11,  // the player owns every city: "統一"
  EndZenjou = 12,       // the emperor abdicates to the player: "禅譲"
  EndEradication = 13,  // every other warlord destroyed: "根絶"
  EndDestroyed = 21,    // the player's faction destroyed
  EndOtherWins = 22,    // another warlord unified the land or received the throne
  EndTimeLimit = 23,    // the emperor died after the court's authority ran out
};

// Removes warlord w (1..7) from play when it has no vassal left, announcing it; a warlord with
// vassals but no city has its rank recalculated. True when the destruction ended the game (the
// player destroyed, or only one warlord left).
bool CheckGunDestroyed(int w);
// True when one warlord 1..6 holds every city: the game has ended (a victory when it is the player).
bool CheckUnification();
// Closes the game with `code`: the last snapshot, the result, UiGameOver, and the replay offered when
// the history holds the scenario's first year.
void EndGame(int code);
