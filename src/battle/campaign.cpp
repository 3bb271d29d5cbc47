#include "battle/campaign.h"

#include "turn/turns.h"

std::int8_t LastRouteAdvice = 0;

void DecideDefence() {}
void InitBtl(int, int, int) {}
void AdviseBtlRoute() {}
void SelectSortieTroops() { PromptPlayerAction(); }
void CounselSortie() {}
void AppointSortieCommander(int) {}
