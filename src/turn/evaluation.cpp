#include "turn/evaluation.h"

RangedArray<std::int16_t, 0, TosiLast> TosiArmyPower{};
RangedArray<std::int16_t, 0, TosiLast> TosiDefPower{};
RangedArray<std::int16_t, 0, TosiLast> TosiAtkScore{};
RangedArray<std::int16_t, 0, TosiLast> TosiThreat{};

void CalcGunArmyPower(int) {}
void CalcTosiPower() {}
void CalcAttackScores(int) {}
bool DecideAiAttack() { return false; }
bool DecideAiWander() { return false; }
