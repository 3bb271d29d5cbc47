/*
 * Defines the three event routines with empty bodies; calling them does nothing.
 */
#include "turn/policy_events.h"

void RunLevyEvent() {}
void RunCollectEvent() {}
void RunBenevolenceEvent() {}
