#include "turn/talent_stars.h"

void MoveSyouStars() {}
void ReportSyouStars() {}
