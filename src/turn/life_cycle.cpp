#include "turn/life_cycle.h"

bool CheckChancellor(int) { return false; }
