#pragma once
// The rounding of the phases' formulas: the value is held as a 32-bit float, then rounded to the
// nearest integer with halves going to the even neighbour.
#include <cmath>

inline int NearestInt(double value) {
  const float single = static_cast<float>(value);
  return static_cast<int>(std::nearbyint(single));
}
