#pragma once
// Saving and loading a game: the clock offers a save every third year; the title menu and the main
// window's pop-up menu load it.

// The modes of SaveLoadGame.
namespace save_mode {
inline constexpr int Save = 1;          // the three-yearly save question
inline constexpr int LoadInGame = 2;    // load during a game, after a question
inline constexpr int LoadFromTitle = 3;  // load from the title menu, without a question
inline constexpr int Probe = 4;         // only tests whether a save exists
}  // namespace save_mode

// Runs `mode`. False exactly when modes 2..4 find no save file that can be opened; true otherwise,
// also when the player declined or a failure was reported.
//
// A load reads and checks the whole file before anything of the running game is touched: a file
// that is not a sound save (wrong size, a value outside the range the game can use, a text too
// long) is refused with the failure box and the game, or the title menu, stays as it was. A save
// whose file could not be written, or would be refused so, keeps the old file, says so in the same
// box, and the game goes on.
bool SaveLoadGame(int mode);
