#include "turn/ai_personnel.h"

void RunAiRecruit(int) {}
