#include "turn/talent_stars.h"

void MoveSyouStars() {}
void ReportSyouStars() {}
void FindSyouStar(int) {}
void RecommendSyouStar(int) {}
void RecruitSyouStar(int, int) {}
void InitSyouStats(int) {}
