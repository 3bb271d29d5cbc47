#include "battle/aftermath.h"

void ResolveTosiFall(int) {}
void EndBtl() {}
