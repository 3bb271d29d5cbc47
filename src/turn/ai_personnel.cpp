/*
 * Empty bodies that change no state; the two decisions answer 0.
 */
#include "turn/ai_personnel.h"

void RunAiRecruit(int) {}
void RunAiInterview() {}
void RunAiPersonnel(int) {}
void ChooseAiPolicy() {}
void ChooseAiWanderPolicy() {}
int DecideAiWanderResponse() { return 0; }
int DecideAiCamp(int, int) { return 0; }
