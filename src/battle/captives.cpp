#include "battle/captives.h"

int CountFreePosts(int, int) { return 0; }

void SeizeWeapon(int, int, int) {}
