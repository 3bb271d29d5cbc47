#include "battle/engagement.h"

#include "battle/battle_machine.h"

bool StepBtlClash() { return EndBtlScene(StartBtlRound); }
