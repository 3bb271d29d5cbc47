/*
 * Empty bodies: no title is conferred and no council opens.
 */
#include "turn/titles.h"

void SetPlayerCallName() {}
void ResolveTitleCouncil() {}
bool HoldTitleCouncil() { return false; }
