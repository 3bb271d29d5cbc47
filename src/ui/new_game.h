#pragma once
// The start of a game: the options applied, the beginner question and its settings, the treasure
// store, and the switch to the game screen that runs the clock for the first time.

// The speed option into OpSpeed, the sketch-map scale and redraw options into the sketch window.
void ApplyGameOptions();
// The info window's person and warlord lists, built once when a game starts.
void BuildInfoLists();

// Asks the beginner question through the player's aide and prepares the running game: markers,
// ranks and camps, every city's yield, the status panel; then StartGame(1).
void AskBeginnerSetup();
// The four store slots empty; with the beginner settings two random treasures in slots 1 and 2.
void InitTreasureStore();

inline constexpr int StartNew = 1;        // a new game
inline constexpr int StartLoaded = 2;     // a game loaded from the pop-up menu
inline constexpr int StartTitleLoad = 3;  // a game loaded from the title menu
// Switches to the game screen, greets the player and runs the clock.
void StartGame(int mode);
