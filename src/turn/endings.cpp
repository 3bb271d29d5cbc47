#include "turn/endings.h"

bool CheckGunDestroyed(int) { return false; }
bool CheckUnification() { return false; }
