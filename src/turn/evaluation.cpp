#include "turn/evaluation.h"

void CalcGunArmyPower(int) {}
