#include "turn/titles.h"

void SetPlayerCallName() {}
void ResolveTitleCouncil() {}
