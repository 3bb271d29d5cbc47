#pragma once
// The yearly territory history replayed at the end of a game.

// Takes the snapshot of `year` (0..51). Least form until the history exists: nothing is recorded.
void RecordRekiZu(int year);
// Empties the whole history. Least form until the history exists: there is nothing to empty.
void ClearRekiZu();
