#pragma once
// The events among the vassals that follow the levy, collection and benevolence policies of
// ActGun, in the same turn step: volunteers who levy more soldiers, farmers who rise and vassals
// who lose heart, reports from the land of famine and bandits. The player answers each proposal;
// a computer warlord answers by fixed rules.

void RunLevyEvent();
void RunCollectEvent();
void RunBenevolenceEvent();
