#include "battle/campaign.h"

std::int8_t LastRouteAdvice = 0;

void DecideDefence() {}
