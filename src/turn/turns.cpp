#include "turn/turns.h"

void RunPlayerTurn() {}
bool RunAiTurn() { return false; }
void PromptPlayerAction() {}
void FinishPlayerAction(int) {}
void ResumeTurn() {}
