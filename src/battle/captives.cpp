#include "battle/captives.h"

bool DisposeCaptive(int, int, int) { return false; }
