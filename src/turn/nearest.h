#pragma once
// The rounding of the phases' formulas: the value is held as a 32-bit float, then rounded to the
// nearest integer with halves going to the even neighbour.
#include <algorithm>
#include <cmath>

// A result beyond what an int holds saturates (the adders that take it clip it to their range
// anyway); a float outside the int range must never be converted as it is.
inline int NearestInt(double value) {
  constexpr float Lowest = -2147483648.0f;    // -2^31, exactly representable
  constexpr float Highest = 2147483520.0f;    // the largest float below 2^31
  const float single = static_cast<float>(value);
  if (std::isnan(single)) return 0;
  return static_cast<int>(std::clamp(std::nearbyint(single), Lowest, Highest));
}
