/*
 * Does the arithmetic in double, channel by channel, and turns the results back into bytes through
 * one shared helper.
 */
#include "resources/artgen/colour_mix.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Rounds first and clamps after, so a channel of 200 brightened by 1.5 stops at 255 instead of
// wrapping from 300 to 44.
std::uint8_t Channel(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

platform::Color Mix(platform::Color a, platform::Color b, double t) {
  using namespace platform;
  return Rgb(Channel(RedOf(a) + (RedOf(b) - RedOf(a)) * t), Channel(GreenOf(a) + (GreenOf(b) - GreenOf(a)) * t),
             Channel(BlueOf(a) + (BlueOf(b) - BlueOf(a)) * t));
}

platform::Color Shade(platform::Color c, double factor) {
  using namespace platform;
  return Rgb(Channel(RedOf(c) * factor), Channel(GreenOf(c) * factor), Channel(BlueOf(c) * factor));
}

}  // namespace artgen
