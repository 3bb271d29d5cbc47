#pragma once
// A campaign from the decision to attack to the start of the battle.
#include <cstdint>

// The code of the last route warning shown (28, 38, 44 or 45), so that none is shown twice in a
// row; 0 at the main window's creation.
extern std::int8_t LastRouteAdvice;

// The defender's answer to an attack: the field army intercepts (the player is asked) or the city's
// garrison defends; then the battle starts.
// Least form until the campaigns exist: nobody answers and no battle starts.
void DecideDefence();
