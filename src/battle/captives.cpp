#include "battle/captives.h"

int CountFreePosts(int, int) { return 0; }
