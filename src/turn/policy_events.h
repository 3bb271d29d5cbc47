#pragma once
// The events among the vassals that follow the levy, collection and benevolence policies of
// ActGun, in the same turn step.
// Least forms until the events exist: no vassal comes forward and nothing happens.

void RunLevyEvent();
void RunCollectEvent();
void RunBenevolenceEvent();
