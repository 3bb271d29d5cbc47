#pragma once
// The game's ratios of a quantity to a count plus one (food per soldier, one army's size against
// another's): in a sound game the divisor is at least 1. Taken through DivAtLeastOne, a divisor
// below 1 (a count of -1, the independents' "unset", or a table gone wrong) counts as 1, so that no
// routine divides by zero whatever the tables hold; every other result is the plain quotient.
#include <algorithm>
#include <type_traits>

template <typename A, typename B>
constexpr std::common_type_t<A, B> DivAtLeastOne(A a, B b) {
  using T = std::common_type_t<A, B>;
  return static_cast<T>(a) / std::max(static_cast<T>(b), T{1});
}
