#pragma once
// The last year the clock counts. Year is a 16-bit count: the clock stops counting at its largest
// value rather than wrap into a negative year. (The history holds years 1..51 only; a game goes
// on past them while nobody holds the emperor, whose death ends it.)
#include <cstdint>

inline constexpr int YearLast = INT16_MAX;
