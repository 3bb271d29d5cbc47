#pragma once
// The real program for the benchmarks: started on a headless backend, taken from the title to the
// player's first prompt, and played on by ending turns, every question answered as a patient
// player would. Optionally on screen: the windows shown and every frame presented through the
// SDL backend, as the game runs for a player.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "sdl_screen.h"

namespace bench {

// Runs the benchmarks in a scratch working directory and settings folder of their own.
void UseScratchFolders();
// The program started afresh, as its main starts it, and a game begun through the title menu as a
// player clicks it: scenario `scenario` chosen, its ruler's portrait clicked, No to the beginner
// question and the greeting closed, each click delivered at its spot on the window. The player's
// first prompt is up. On screen, the SDL backend shows the windows (a ScreenBackend);
// false when it cannot be opened on the video driver the screen names, or the clicks did not
// start the game (`error` then says why).
bool StartGame(int scenario, Screen screen, int scale = 1, std::string* error = nullptr);
inline bool StartGame(int scenario, bool on_screen) {
  return StartGame(scenario, on_screen ? Screen::kDummy : Screen::kNone);
}
// The next time the game waits for input, `step` runs instead of a patient player's answer.
void LineUp(std::function<void()> step);
// Ends turns until the year changes, playing the battles brought to the player; returns whether
// the game is still going.
bool PlayOneYear();

// Changes what city c's area on the map shows: its garrison by one troop mark, there and back.
void ChangeCity(int c, bool there);
// The frames each iteration put on screen, since the count `frames_before`, as a counter.
void CountFrames(benchmark::State& state, std::int64_t frames_before);

}  // namespace bench
