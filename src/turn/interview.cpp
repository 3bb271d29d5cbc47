/*
 * Passes an interview straight to FinishPlayerAction; a meeting yields 0.
 */
#include "turn/interview.h"

#include "turn/turns.h"

void HoldInterview() { FinishPlayerAction(0); }
int MeetSyou(int) { return 0; }
