/*
 * Defines both phase entry points with empty bodies; calling them changes nothing.
 */
#include "turn/phases.h"

void RunYearTaxPhase() {}
void RunSeasonPhase() {}
