#pragma once
// The colours of the main map. The sea's colours are kept apart from every colour of the land, the
// rivers and the lakes, so that a pixel tells whether it lies at sea.
#include "platform/color.h"

namespace artgen {

inline constexpr platform::Color kSeaDeep = platform::Rgb(56, 100, 168);
inline constexpr platform::Color kSeaShallow = platform::Rgb(88, 136, 196);
inline constexpr platform::Color kSeaWave = platform::Rgb(144, 180, 224);
inline constexpr platform::Color kSeaCoast = platform::Rgb(32, 60, 112);
inline constexpr platform::Color kSeaColours[] = {kSeaDeep, kSeaShallow, kSeaWave, kSeaCoast};

inline constexpr platform::Color kRiver = platform::Rgb(72, 132, 200);
inline constexpr platform::Color kRiverBank = platform::Rgb(48, 92, 148);

inline constexpr bool IsSeaColour(platform::Color c) {
  for (platform::Color sea : kSeaColours)
    if (c == sea) return true;
  return false;
}

}  // namespace artgen
