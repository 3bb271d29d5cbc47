#include "turn/life_cycle.h"

bool CheckChancellor(int) { return false; }
void AddSyouHealth(int, int& d) { d = 0; }
void CheckRevolt() {}
void SetChancellor(int, int) {}
