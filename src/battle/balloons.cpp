#include "battle/balloons.h"

void DrawBtlSideMsg(bool, int, int, int) {}

void DrawBtlMsg(int, int, int) {}
