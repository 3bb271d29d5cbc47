#pragma once
// The options that game logic reads.
#include <cstdint>

// Speed option 0..3 (超高速, 高速, 普通, 低速); every pause grows with it.
extern std::int8_t OpSpeed;
