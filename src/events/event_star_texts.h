#pragma once
// What each roaming star's strike looks like: its odds, and the lines the player is given.

// One roaming kind (1..5): it strikes when rnd(hit_bound) equals hit_value; the status line and
// the aide's spoken line follow the city's region and name; a line that may be cut is left out
// while the event messages are suppressed.
struct EventStarStrike {
  int hit_bound;
  int hit_value;
  const char* status;
  const char* spoken;
  bool may_cut;
};

// The row of kind 1..5; nullptr for any other kind.
const EventStarStrike* EventStarStrikeOf(int kind);
