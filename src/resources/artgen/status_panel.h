#pragma once
// The background of the status panel (180 x 266) on the main window and the warlord window: the
// labels of the figures the game writes beside them, the frame of the ruler's portrait and the
// wells of the eight headquarters seats.
#include "platform/bitmap.h"

namespace artgen {

inline constexpr int kStatusPanelWidth = 180, kStatusPanelHeight = 266;

void PaintStatusPanel(platform::Bitmap& image);

}  // namespace artgen
