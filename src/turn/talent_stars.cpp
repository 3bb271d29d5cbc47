#include "turn/talent_stars.h"

void MoveSyouStars() {}
void ReportSyouStars() {}
void FindSyouStar(int) {}
void RecommendSyouStar(int) {}
void RecruitSyouStar(int, int) {}
int FindFreeSeat(int, int) { return -1; }
int CalcRecruitScore(int, int) { return 0; }
