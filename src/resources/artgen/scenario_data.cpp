/*
 * Resets the city table before filling it, then does the same for each person slot, SyouSentinel's
 * included.
 */
#include "resources/artgen/scenario_data.h"

#include "state/scenario.h"
#include "state/tables.h"

namespace artgen {

void LoadScenarioData() {
  static bool loaded = false;
  if (loaded) return;
  ResetTosi();
  SetTosiScen1();
  for (int p = 0; p <= SyouSentinel; ++p) {
    ResetSyou(p);
    SetSyouScen1(p);
  }
  loaded = true;
}

}  // namespace artgen
