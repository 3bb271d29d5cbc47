#include "battle/aftermath.h"

#include "battle/battle_machine.h"

bool StepBtlPursuit() { return EndBtlScene(SettleBtl); }
bool StepBtlEnd() { return EndBtlScene(SettleBtl); }
void SettleBtl() { EndBtl(); }
void ResolveTosiFall(int) {}
void EndBtl() {}
