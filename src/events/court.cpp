#include "events/court.h"

bool RunKanDecline() { return false; }
