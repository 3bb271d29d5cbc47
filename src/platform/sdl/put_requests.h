#pragma once
// The rectangles of a frame gathered into fewer requests to the X server: each request costs the
// server (and the game) about as much as copying a few thousand pixels, so that two parts close
// together go cheaper as the one rectangle holding both, the pixels between them sent too.
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// Replaces two rectangles of `parts` by the one that holds both wherever it holds fewer than
// `request_pixels` pixels more than the two apart (a pixel held by both counted twice), until no
// two are left that would be: every pixel of the rectangles given is still in one of them.
void GatherRequests(std::vector<Rect>& parts, std::int64_t request_pixels);

}  // namespace platform
