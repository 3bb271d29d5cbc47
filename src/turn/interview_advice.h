#pragma once
// The pieces of advice a vassal may give in an interview, one list for each kind of vassal.
#include <span>

// Tips of the military officers (types 4..8), of the strategists (9..11) and of the civil
// officials (16..19), in their fixed order.
std::span<const char* const> MilitaryAdvice();
std::span<const char* const> StrategistAdvice();
std::span<const char* const> CivilAdvice();
