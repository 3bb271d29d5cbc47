#pragma once
// The four mouse cursors: the pick signs for appointing a vanguard and a staff officer, and the two
// frames of the galloping horse shown while a person's move waits for its destination.
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "resources/art_layout.h"

namespace artgen {

using resources::kCursorSize;
inline constexpr platform::Point kPickHotspot{0, 0};    // the tip of the arrow
inline constexpr platform::Point kHorseHotspot{28, 11};  // the horse's nose, the same in both frames

void PaintVanguardPick(platform::Bitmap& image);    // arrow with a red war banner
void PaintStaffPick(platform::Bitmap& image);       // arrow with a strategist's feather fan
void PaintHorseStretched(platform::Bitmap& image);  // gallop, legs stretched out
void PaintHorseGathered(platform::Bitmap& image);   // gallop, legs gathered under the body

}  // namespace artgen
