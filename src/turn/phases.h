#pragma once
// The yearly tax phase and the seasonal phase of the clock.
// Least forms until the phases exist: nothing changes in the world.

void RunYearTaxPhase();
void RunSeasonPhase();
