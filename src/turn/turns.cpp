#include "turn/turns.h"

void RunPlayerTurn() {}
bool RunAiTurn() { return false; }
