#pragma once
// The main window's one timer, timBtlWait: it gallops the horse cursor while a person move waits,
// plays the history replay year by year and steps the scenes of a battle shown on screen.

// One tick, by UiMode; in any mode that needs no ticks the timer switches itself off.
void timBtlWaitTimer();
