#pragma once
// Codes of UiMode, what the next click or choice means.
#include <cstdint>

inline constexpr std::int16_t UiIdle = 0;         // the player's prompt, or the clock running
inline constexpr std::int16_t UiGameOver = 7000;  // the game has ended
