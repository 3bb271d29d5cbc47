#pragma once
// The colours the small pixel-art icons share, keyed by one character each, so that weapons,
// marks and signs drawn in different strips agree.
#include "platform/color.h"
#include "resources/artgen/masked_strip.h"
#include "resources/artgen/pixel_art.h"

namespace artgen {

inline constexpr PixelKey kIconPalette[] = {
    {'.', kStripKey},                     // no picture
    {'K', platform::clBlack},             // outline
    {'W', platform::clWhite},             // highlight
    {'S', platform::Rgb(184, 192, 208)},  // steel
    {'s', platform::Rgb(112, 120, 140)},  // steel in the shade
    {'b', platform::Rgb(150, 96, 48)},    // wood
    {'d', platform::Rgb(92, 56, 28)},     // wood in the shade
    {'Y', platform::Rgb(240, 200, 64)},   // gold
    {'y', platform::Rgb(168, 124, 32)},   // gold in the shade
    {'R', platform::Rgb(208, 40, 32)},    // red
    {'r', platform::Rgb(128, 20, 16)},    // red in the shade
    {'L', platform::Rgb(248, 120, 96)},   // red in the light
    {'G', platform::Rgb(40, 136, 64)},    // green
    {'g', platform::Rgb(20, 80, 36)},     // green in the shade
    {'B', platform::Rgb(48, 72, 168)},    // blue
    {'n', platform::Rgb(24, 36, 96)},     // blue in the shade
    {'P', platform::Rgb(128, 56, 152)},   // purple
    {'p', platform::Rgb(240, 228, 192)},  // paper
    {'k', platform::Rgb(88, 80, 72)},     // ink on paper
    {'C', platform::Rgb(176, 76, 40)},    // chestnut coat
    {'c', platform::Rgb(112, 44, 20)},    // chestnut in the shade
    {'h', platform::Rgb(224, 136, 80)},   // chestnut in the light
    {'M', platform::Rgb(48, 28, 20)},     // mane
    {'w', platform::Rgb(208, 208, 200)},  // bowstring
    {'e', platform::Rgb(176, 184, 200)},  // feather shade
    {'Q', platform::clSilver},            // the window's grey
    {'o', platform::Rgb(128, 128, 0)},    // olive
    {'m', platform::clMaroon},            // the portrait frame's maroon
    {'X', platform::clYellow},            // the portrait frame's yellow
    {'F', platform::clRed},               // the portrait frame's red
};

}  // namespace artgen
