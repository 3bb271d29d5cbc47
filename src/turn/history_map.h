#pragma once
// The yearly territory history (RekiZu): one snapshot of the city owners and the warlords' city
// counts per game year, and its replay on the small history map at the end of a game, one year per
// tick of the battle timer.

// The year index the replay shows next.
extern int RekiYear;

// The owner byte of a record's city 1 that marks it empty, and the city count of a warlord out of
// play.
inline constexpr int RekiZuEmpty = 0;
inline constexpr int RekiZuOutOfPlay = 255;

// Empties every record 0..51.
void ClearRekiZu();
// Takes the snapshot of `year` into its record; a year outside 0..51 records nothing.
void RecordRekiZu(int year);
// Whether the record of `year` holds a snapshot (false for a year outside 0..51).
bool HasRekiZu(int year);
// The record the replay starts from: the first year of the scenario (1, or 17 in scenario 2).
int RekiZuFirstYear();

// Starts the replay: command buttons off, input locked, UiMode UiReplay, the history map shown and
// the battle timer started; each tick then calls StepRekiZu.
void StartRekiZu();
// Shows the history map on the background panel and rewinds the replay to the first year.
void ShowRekiZu();
// Draws the year RekiYear and moves on to the next; past the last recorded year (or year index 50)
// it stops the timer and returns to UiGameOver with the replay button enabled.
void StepRekiZu();
