#pragma once
// Colour arithmetic for shading: blends and brightness steps of the toolkit's 0xBBGGRR colours.
#include "platform/color.h"

namespace artgen {

// `a` at t = 0, `b` at t = 1, each channel rounded.
platform::Color Mix(platform::Color a, platform::Color b, double t);

// Every channel scaled by `factor` (above 1 lightens), clamped to 0..255.
platform::Color Shade(platform::Color c, double factor);

}  // namespace artgen
