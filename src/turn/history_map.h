#pragma once
// The yearly territory history replayed at the end of a game.

// Takes the snapshot of `year` (0..51). Least form until the history exists: nothing is recorded.
void RecordRekiZu(int year);
// Empties the whole history. Least form until the history exists: there is nothing to empty.
void ClearRekiZu();
// Starts the replay of the yearly map, one year per tick of the battle timer. Least form: nothing
// is replayed.
void StartRekiZu();
// One year of the replay. Least form: nothing is shown.
void StepRekiZu();
