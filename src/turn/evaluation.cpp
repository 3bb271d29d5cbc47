#include "turn/evaluation.h"

void CalcGunArmyPower(int) {}
void CalcTosiPower() {}
void CalcAttackScores(int) {}
bool DecideAiAttack() { return false; }
bool DecideAiWander() { return false; }
