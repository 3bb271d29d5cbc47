#include "platform/process_memory.h"

#include <malloc.h>

namespace platform {

// Pictures of a megabyte and more come and go with each game (the map, the picture sheets). After
// the first of them is freed glibc would serve the next ones from its heap, which keeps their
// memory once they go; a fixed threshold has every allocation that large mapped on its own and
// given back to the system when it is freed, so that a long session does not grow.
void MapLargeAllocationsApart() { mallopt(M_MMAP_THRESHOLD, 1024 * 1024); }

}  // namespace platform
