#pragma once
// Painting a control and everything on it into a surface of the control's size: each control paints
// straight onto what lies beneath it where it shows whole, else on a surface of its own size whose
// visible part is then copied onto its parent's; either gives every control its origin and its
// clipping.
#include "platform/bitmap.h"
#include "platform/geometry.h"

#include <vector>

namespace platform {

class Control;

// `surface` must have the size of `root`; only its part `area` is painted, the rest is left as it is.
void PaintControlTree(Control& root, Bitmap& surface, const Rect& area);

// The parts of `area` (in `parent`'s coordinates) that no showing opaque child of `parent` covers:
// what the parent's own painting can still be seen in.
std::vector<Rect> UncoveredByChildren(const Control& parent, const Rect& area);

}  // namespace platform
