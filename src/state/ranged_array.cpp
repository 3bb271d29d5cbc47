/*
 * Prints index and bounds to stderr, then aborts without running destructors.
 */
#include "state/ranged_array.h"

#include <cstdio>
#include <cstdlib>

void ReportIndexFault(int index, int lo, int hi) {
  std::fprintf(stderr, "vantrel: table index %d outside %d..%d\n", index, lo, hi);
  std::abort();
}
