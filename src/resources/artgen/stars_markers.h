#pragma once
// The small pictures laid over the city areas of the main map: the army markers of the six
// warlords (a banner in the warlord's colour; a wandering army shows its upper left 17 x 11), the
// emperor's capital, the talent star and the six event stars. They are drawn on the city area's
// ground, so that they sit on it as if cut out.
#include "platform/bitmap.h"
#include "resources/art_layout.h"

namespace artgen {

using resources::kArmyMarkerHeight;
using resources::kArmyMarkerWidth;
using resources::kCapitalMarkerSize;
inline constexpr int kStarSize = 13;

void PaintGunMarker1(platform::Bitmap& image);
void PaintGunMarker2(platform::Bitmap& image);
void PaintGunMarker3(platform::Bitmap& image);
void PaintGunMarker4(platform::Bitmap& image);
void PaintGunMarker5(platform::Bitmap& image);
void PaintGunMarker6(platform::Bitmap& image);
void PaintCapitalMarker(platform::Bitmap& image);

void PaintTalentStar(platform::Bitmap& image);
void PaintLuckStar(platform::Bitmap& image);       // 1 幸運星
void PaintMisfortuneStar(platform::Bitmap& image); // 2 不幸星
void PaintPlagueStar(platform::Bitmap& image);     // 3 疫病星
void PaintFamineStar(platform::Bitmap& image);     // 4 飢饉星
void PaintFloodStar(platform::Bitmap& image);      // 5 破水星
void PaintTreasureStar(platform::Bitmap& image);   // 6 宝星

}  // namespace artgen
