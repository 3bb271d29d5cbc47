/*
 * Answers a policy council request by returning the player to the prompt.
 */
#include "turn/councils.h"

#include "turn/turns.h"

void ExecWanderResponse() {}
void HoldPolicyCouncil() { PromptPlayerAction(); }
void HoldWanderCouncil(int) {}
void DrawMdlCouncil(int) {}
