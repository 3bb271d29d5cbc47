#include "turn/treaty.h"

int GetTreatySeasons(int, int) { return 0; }
