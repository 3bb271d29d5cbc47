#pragma once
// The bounds of a person's most health (TSyou.HealthMax).
// A new person gets 4 x 武 + 40 + 0..5, with 武 at most 6.
inline constexpr int HealthMaxLast = 69;
// A sick person loses a point of his most health a season and dies of the illness at this one.
inline constexpr int HealthMaxDeadly = 29;
