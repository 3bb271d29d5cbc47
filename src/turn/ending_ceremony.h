#pragma once
// The ending ceremony, in which the player's ruler names six meritorious vassals.

// mode 0 after a full victory, 1 after a partial one (the court's end with another warlord on the
// throne or the time run out). Afterwards TSyou.TaskCode of persons 1..110 holds each appointee's
// rank 1..6 (0 for everybody else).
void AppointKousin(int mode);
