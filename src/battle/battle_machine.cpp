/*
 * Gives eight battle entry points empty bodies that change nothing.
 */
#include "battle/battle_machine.h"

void StartBtl() {}
void EngageBtl() {}
void AdvanceBtl() {}
void RetreatBtlSide(int) {}
void StepBtlMarch() {}
void StepBtlClash() {}
void StepBtlPursuit() {}
void StepBtlEnd() {}
